// Writing the engine's input file of a curve of 2x10^6 points, as the first write of a fresh
// process (the way a user meets it: one large calculation after opening a document), against
// the floor of the same rows written with std::to_chars: the input of named elements that the
// engine call writes, and the current element written as one block through the element file.
#include <benchmark/benchmark.h>

#include "bench/FreshProcess.h"
#include "bench/NumberFloors.h"
#include "bench/QtBenchMain.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/modCurveIFC_elementfile.h"
#include "tests/core/MainWindowStub.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kRows = 2000000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The document of one curve of kRows points named "Scan".
MainWindowStub& document()
{
    static std::unique_ptr<MainWindowStub> w;
    if (!w) {
        w = std::make_unique<MainWindowStub>();
        AtQtBenchEnd([] { w.reset(); });
        w->draw.InitPSeq();
        for (int i = 0; i < kRows; ++i)
            w->draw.LoadLine(i * 0.001, std::sin(i * 0.001), 0, 0, 1, 0, 0.001, 0.02, -0.02);
        w->draw.SavePseq(QStringLiteral("Scan"));
    }
    return *w;
}

// The same rows in the engine's field order (x, y, z, UT, U, V, W, D, LT).
std::vector<double> floorValues()
{
    std::vector<double> values;
    values.reserve(size_t(kRows) * 9);
    for (int i = 0; i < kRows; ++i)
        values.insert(values.end(), {i * 0.001, std::sin(i * 0.001), 0, 0.02, 0, 1, 0, 0.001, -0.02});
    return values;
}

// Times `write` (the file `file` of the benchmark folder) and notes the size of the file.
void timeWrite(benchmark::State& state, const QString& file, const engine::InputWriter& write)
{
    const QString path = folder().filePath(file);
    QString error;
    for (auto _ : state)
        if (!write(path, error))
            state.SkipWithError(qPrintable(error));
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

// The input of named elements the engine call writes.
void BM_EngineInputHere(benchmark::State& state)
{
    timeWrite(state, QStringLiteral("input.txt"), engine::ElementsInput(document().draw, {QStringLiteral("Scan")}));
}
BENCHMARK(BM_EngineInputHere)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EngineInputFloorHere(benchmark::State& state)
{
    const std::vector<double> values = floorValues();
    timeWrite(state, QStringLiteral("floor.txt"), [&values](const QString& path, QString&) {
        return benchfloor::WriteNumbers(path, values, 9, 5);
    });
}
BENCHMARK(BM_EngineInputFloorHere)->Iterations(1)->Unit(benchmark::kMillisecond);

// The other writer of an engine input block: the current element as one block named "A" (the
// circle centring writes its curve so).
void BM_EngineBlockFileHere(benchmark::State& state)
{
    MainWindowStub& w = document();
    w.draw.LoadPseqName(QStringLiteral("Scan"));
    timeWrite(state, QStringLiteral("block.txt"), [&w](const QString& path, QString& error) {
        return modCurveIFC::WriteElementFile(w.draw, path, modCurveIFC::LayoutEngineBlock, QStringLiteral("A"), true, &error);
    });
}
BENCHMARK(BM_EngineBlockFileHere)->Iterations(1)->Unit(benchmark::kMillisecond);

// A write after others in the same process, for comparison with the first.
void BM_EngineInputAgain(benchmark::State& state)
{
    timeWrite(state, QStringLiteral("again.txt"), engine::ElementsInput(document().draw, {QStringLiteral("Scan")}));
}
BENCHMARK(BM_EngineInputAgain)->Unit(benchmark::kMillisecond);

void BM_EngineInputInFreshProcess(benchmark::State& state) { benchfresh::RunFresh(state, "BM_EngineInputHere"); }
BENCHMARK(BM_EngineInputInFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_EngineBlockFileInFreshProcess(benchmark::State& state) { benchfresh::RunFresh(state, "BM_EngineBlockFileHere"); }
BENCHMARK(BM_EngineBlockFileInFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_EngineInputFloorInFreshProcess(benchmark::State& state)
{
    benchfresh::RunFresh(state, "BM_EngineInputFloorHere");
}
BENCHMARK(BM_EngineInputFloorInFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
