// Opening and saving a document with a curve of a million points, and importing a drawing of
// 10^5 entities into an empty document (no walk of the store per new element).
#include <benchmark/benchmark.h>

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "bench/FreshProcess.h"
#include "bench/NumberFloors.h"
#include "document/DxfReader.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"
#include "tests/document/DocumentHostStub.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

struct Document {
    MainWindowStub main;
    DocumentHostStub host;
    QTemporaryDir dir;

    void clear()
    {
        for (int i = main.draw.CountPSeq(); i >= 1; --i)
            main.draw.DeletePseq(i);
    }
};

Document& doc()
{
    static Document d;
    return d;
}

// The document of one curve of a million points, in the store and saved to `path`.
void makeMillionPointDocument(Document& d, const QString& path)
{
    d.clear();
    d.main.draw.InitPSeq();
    for (int i = 0; i < 1000000; ++i)
        d.main.draw.LoadLine(i * 0.001, std::sin(i * 0.001), 0, 0, 1, 0, 0.001, 0.02, -0.02);
    d.main.draw.SavePseq(QStringLiteral("Scan"));
    document::FileSave(path);
}

void BM_SaveMillionPointCurve(benchmark::State& state)
{
    Document& d = doc();
    const QString path = d.dir.filePath(QStringLiteral("big.crv"));
    makeMillionPointDocument(d, path);
    for (auto _ : state)
        benchmark::DoNotOptimize(document::FileSave(path));
}
BENCHMARK(BM_SaveMillionPointCurve)->Unit(benchmark::kMillisecond);

void BM_OpenMillionPointCurve(benchmark::State& state)
{
    Document& d = doc();
    const QString path = d.dir.filePath(QStringLiteral("big.crv"));
    if (!QFile::exists(path))
        makeMillionPointDocument(d, path);
    for (auto _ : state) {
        d.clear();
        benchmark::DoNotOptimize(document::LoadCRV(path, false));
    }
}
BENCHMARK(BM_OpenMillionPointCurve)->Unit(benchmark::kMillisecond);

// The floors: the numbers of the saved file parsed, and the same nine values a point written.
void BM_OpenFloorFromChars(benchmark::State& state)
{
    Document& d = doc();
    const QString path = d.dir.filePath(QStringLiteral("big.crv"));
    if (!QFile::exists(path))
        makeMillionPointDocument(d, path);
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(path));
}
BENCHMARK(BM_OpenFloorFromChars)->Unit(benchmark::kMillisecond);

void BM_SaveFloorToChars(benchmark::State& state)
{
    std::vector<double> values;
    values.reserve(9000000);
    for (int i = 0; i < 1000000; ++i)
        values.insert(values.end(), {i * 0.001, std::sin(i * 0.001), 0, 0, 1, 0, 0.001, 0.02, -0.02});
    const QString path = doc().dir.filePath(QStringLiteral("floor.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::WriteNumbers(path, values, 9, 5));
}
BENCHMARK(BM_SaveFloorToChars)->Unit(benchmark::kMillisecond);

void BM_ImportDxfOfHundredThousandEntities(benchmark::State& state)
{
    Document& d = doc();
    core::AppSettings = core::AppSettingsRecord::Defaults();
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 100000; ++i) {
        const QByteArray y = QByteArray::number(i);
        if (i % 2)
            text += "0\nLINE\n8\n0\n10\n0.0\n20\n" + y + "\n30\n0.0\n11\n3.0\n21\n" + y + "\n31\n0.0\n";
        else
            text += "0\nPOINT\n8\n0\n10\n1.0\n20\n" + y + "\n30\n0.0\n";
    }
    text += "0\nENDSEC\n0\nEOF\n";
    const QString path = d.dir.filePath(QStringLiteral("big.dxf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    for (auto _ : state) {
        d.clear();
        benchmark::DoNotOptimize(document::LoadDXF(path));
    }
}
BENCHMARK(BM_ImportDxfOfHundredThousandEntities)->Unit(benchmark::kMillisecond);

// The first save of a process, and the floor written once, each timed inside a process of its
// own (this program started again for that one benchmark): a process that has saved before
// has its allocator warmed, which hides a writer that gives its buffer back and grows it again.
void BM_FirstSaveHere(benchmark::State& state)
{
    Document& d = doc();
    const QString path = d.dir.filePath(QStringLiteral("first.crv"));
    d.clear();
    d.main.draw.InitPSeq();
    for (int i = 0; i < 1000000; ++i)
        d.main.draw.LoadLine(i * 0.001, std::sin(i * 0.001), 0, 0, 1, 0, 0.001, 0.02, -0.02);
    d.main.draw.SavePseq(QStringLiteral("Scan"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document::FileSave(path));
}
BENCHMARK(BM_FirstSaveHere)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstFloorHere(benchmark::State& state)
{
    std::vector<double> values;
    values.reserve(9000000);
    for (int i = 0; i < 1000000; ++i)
        values.insert(values.end(), {i * 0.001, std::sin(i * 0.001), 0, 0, 1, 0, 0.001, 0.02, -0.02});
    const QString path = doc().dir.filePath(QStringLiteral("first-floor.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::WriteNumbers(path, values, 9, 5));
}
BENCHMARK(BM_FirstFloorHere)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstSaveInFreshProcess(benchmark::State& state) { benchfresh::RunFresh(state, "BM_FirstSaveHere"); }
BENCHMARK(BM_FirstSaveInFreshProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FirstFloorInFreshProcess(benchmark::State& state) { benchfresh::RunFresh(state, "BM_FirstFloorHere"); }
BENCHMARK(BM_FirstFloorInFreshProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
