// The two segmentations as the main program runs them: the growing ranges of a replayed block
// on 10^3 points (about two engine runs a point) and the engine segmentation of 10^5 points
// from the dialog's worker. The curve: straight runs joined by quarter arcs of radius 10.
#include <benchmark/benchmark.h>

#include "AutoConstructBenchDocument.h"

#include "autoconstruct/EngineSegmentation.h"
#include "autoconstruct/GrowingSegmentation.h"
#include "drawcontrol/Draw2D.h"

#include <cmath>

namespace {

// `n` points: a straight run of 50 units and a quarter arc of radius 10, repeated, turning left.
void addSteppedCurve(MainWindowStub& w, const QString& name, int n)
{
    w.draw.InitPSeq();
    const double step = (50 + 5 * M_PI) / 100;   // 100 points per run and arc
    double x = 0, y = 0, heading = 0;
    for (int k = 0; k < n; ++k) {
        w.draw.LoadLine(x, y, 0, 0, 0, 0, 0, 0.02, -0.02);
        const double along = std::fmod(k * step, 50 + 5 * M_PI);
        if (along < 50) {
            x += step * std::cos(heading);
            y += step * std::sin(heading);
        } else {
            const double turn = step / 10;
            x += 10 * (std::sin(heading + turn) - std::sin(heading));
            y -= 10 * (std::cos(heading + turn) - std::cos(heading));
            heading += turn;
        }
    }
    w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    w.draw.SavePseq(name);
}

void BM_GrowingRangesReplay1000(benchmark::State& state)
{
    MainWindowStub& w = AutoConstructBenchDocument();
    addSteppedCurve(w, QStringLiteral("SRC1K"), 1000);
    for (auto _ : state) {
        if (!autoconstruct::AutoSearch(QStringLiteral("SRC1K"), 0, 0.01, 20, QStringLiteral("G")))
            state.SkipWithError("the segmentation failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GrowingRangesReplay1000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_EngineSegmentation100k(benchmark::State& state)
{
    MainWindowStub& w = AutoConstructBenchDocument();
    addSteppedCurve(w, QStringLiteral("SRC100K"), 100000);
    for (auto _ : state) {
        if (!autoconstruct::AutoSearchCRV(QStringLiteral("SRC100K"), 0.01, 20, QStringLiteral("E"), QString()))
            state.SkipWithError("the segmentation failed");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_EngineSegmentation100k)->Unit(benchmark::kMillisecond);

} // namespace
