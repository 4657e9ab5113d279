// The ASCII column import of a circle of n points (lines "x;y;z" after a header), through the
// dialog as a user drives it: listing the file, Interpret, Accept; beside the floor of parsing
// the same file.
#include <benchmark/benchmark.h>

#include "bench/NumberFloors.h"
#include "bench/ProcessMemory.h"
#include "document/frmLoadAscii.h"
#include "bench/document/EmptyDocument.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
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

// Interpret's memory: the peak resident size the run adds over the size before it (the file
// listed, nothing interpreted), beside the file's size; what the dialog still holds with the
// points in its grid, and what is left once it is closed and gone (the window is a local of its
// menu command), after the first run (the first worker thread's own memory stays with the
// process) and after the last. Memory an earlier benchmark gave back may be reused without
// showing: run it alone (--benchmark_filter=Memory) for the figures.
void BM_AsciiInterpretMemory(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    const double fileBytes = static_cast<double>(QFileInfo(path).size());
    double peak = 0, held = 0, left = 0, leftFirst = -1;
    for (auto _ : state) {
        auto* dlg = new document::frmLoadAscii;
        setInterpretation(*dlg);
        dlg->Text1->setText(path);
        const double before = benchmemory::StatusBytes("VmRSS");
        benchmemory::ResetPeak();
        dlg->Command1_Click_Macro();
        peak = benchmemory::StatusBytes("VmHWM") - before;
        held = benchmemory::StatusBytes("VmRSS") - before;
        dlg->accept(); // Close, without storing the settings
        delete dlg;
        left = benchmemory::StatusBytes("VmRSS") - before;
        if (leftFirst < 0)
            leftFirst = left;
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_file"] = peak / fileBytes;
    state.counters["held_MB"] = held / 1e6;
    state.counters["after_close_MB"] = left / 1e6;
    state.counters["after_first_close_MB"] = leftFirst / 1e6;
}
BENCHMARK(BM_AsciiInterpretMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AsciiFloorFromChars(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(path));
}
BENCHMARK(BM_AsciiFloorFromChars)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
