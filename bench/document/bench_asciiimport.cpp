// The ASCII column import of a circle of n points (lines "x;y;z" after a header), through the
// dialog as a user drives it: listing the file, Interpret, Accept; beside the floor of parsing
// the same file.
#include <benchmark/benchmark.h>

#include "bench/NumberFloors.h"
#include "document/frmLoadAscii.h"
#include "bench/document/EmptyDocument.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The circle file of n points, written once per size.
QString circleFile(int n)
{
    static std::map<int, QString> made;
    if (const auto it = made.find(n); it != made.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("circle%1.txt").arg(n));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray text = "x;y;z\r\n";
    text.reserve(n * 32);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        text += QByteArray::number(50 * std::cos(a), 'f', 6) + ';' + QByteArray::number(50 * std::sin(a), 'f', 6) + ";0.5\r\n";
    }
    f.write(text);
    return made[n] = path;
}

void setInterpretation(document::frmLoadAscii& dlg)
{
    dlg.Combo3->setCurrentText(QStringLiteral("1,2,3"));
    dlg.Combo4->setCurrentText(QStringLiteral("X,Y,Z"));
    dlg.Combo1->setCurrentText(QStringLiteral("."));
    dlg.Combo2->setCurrentText(QStringLiteral(";"));
}

void BM_AsciiListing(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    document::frmLoadAscii dlg;
    for (auto _ : state) {
        dlg.Text1->setText(QString());
        dlg.Text1->setText(path);
    }
}
BENCHMARK(BM_AsciiListing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsciiInterpret(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    document::frmLoadAscii dlg;
    setInterpretation(dlg);
    dlg.Text1->setText(path);
    for (auto _ : state)
        dlg.Command1_Click_Macro();
}
BENCHMARK(BM_AsciiInterpret)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsciiAccept(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    emptyDocument();
    document::frmLoadAscii dlg;
    setInterpretation(dlg);
    dlg.Text1->setText(path);
    dlg.txtName->setText(QStringLiteral("Circle"));
    for (auto _ : state) {
        state.PauseTiming();
        dlg.Command1_Click_Macro();
        state.ResumeTiming();
        dlg.butAccept_Click_macro();
    }
}
BENCHMARK(BM_AsciiAccept)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsciiFloorFromChars(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(path));
}
BENCHMARK(BM_AsciiFloorFromChars)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
