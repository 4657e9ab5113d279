// The ASCII column import of a circle of n points (lines "x;y;z" after a header), through the
// dialog as a user drives it: listing the file, Interpret, Accept; beside the floor of parsing
// the same file. Then a file with one line of 10^7 to 10^9 characters.
#include <benchmark/benchmark.h>

#include "bench/NumberFloors.h"
#include "bench/ProcessMemory.h"
#include "document/AsciiPointGrid.h"
#include "document/frmLoadAscii.h"
#include "bench/document/EmptyDocument.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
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

// A file of three rows and one line of n characters that is no row of numbers (one run of
// digits without a separator), written once per size in pieces; empty when the disk refused it.
QString longLineFile(qint64 n)
{
    static std::map<qint64, QString> made;
    if (const auto it = made.find(n); it != made.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("longline%1.txt").arg(n));
    QFile f(path);
    bool ok = f.open(QIODevice::WriteOnly) && f.write("x;y;z\r\n1;2;3\r\n") > 0;
    const QByteArray piece = QByteArray("1234567890").repeated(100000);
    for (qint64 left = n; ok && left > 0; left -= piece.size())
        ok = f.write(piece.constData(), std::min<qint64>(left, piece.size())) > 0;
    ok = ok && f.write("\r\n4;5;6\r\n7;8;9\r\n") > 0;
    f.close();
    if (!ok)
        QFile::remove(path);
    return made[n] = ok ? path : QString();
}

// The long line through the dialog as a replay drives it: listing the file, Interpret, Accept;
// the peak resident size the run adds, beside the file's size. 10^9 needs a gigabyte of disk.
void BM_AsciiLongLine(benchmark::State& state)
{
    const QString path = longLineFile(state.range(0));
    if (path.isEmpty()) {
        state.SkipWithError("no room on the disk for the file");
        return;
    }
    emptyDocument();
    double peak = 0;
    int rows = 0;
    for (auto _ : state) {
        document::frmLoadAscii dlg;
        setInterpretation(dlg);
        dlg.txtName->setText(QStringLiteral("Long"));
        const double before = benchmemory::StatusBytes("VmRSS");
        benchmemory::ResetPeak();
        dlg.Text1->setText(path);
        dlg.Command1_Click_Macro();
        rows = dlg.MSFlexGrid1->rowCount();
        dlg.butAccept_Click_macro();
        peak = benchmemory::StatusBytes("VmHWM") - before;
    }
    state.counters["rows"] = rows;
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
}
BENCHMARK(BM_AsciiLongLine)->Arg(10'000'000)->Arg(100'000'000)->Arg(1'000'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsciiFloorFromChars(benchmark::State& state)
{
    const QString path = circleFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(path));
}
BENCHMARK(BM_AsciiFloorFromChars)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
