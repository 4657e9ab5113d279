// Point fields from a formula over a curve of a million points.
#include <benchmark/benchmark.h>

#include "ElementStore.h"

#include <cmath>

using plotwerk::ElementStore;

namespace {

constexpr int kPoints = 1000000;

ElementStore& curve()
{
    static ElementStore store;
    static const bool filled = [] {
        store.InitPSeq();
        for (int i = 0; i < kPoints; ++i) {
            const double a = i * 0.000731;
            store.LoadLine(120.0 * std::cos(a), 80.0 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0.02, -0.02);
        }
        store.SavePseq(QStringLiteral("C"));
        return true;
    }();
    (void)filled;
    store.LoadPseqName(QStringLiteral("C"));
    return store;
}

} // namespace

// A deviation from the point's own fields and number, as the formula tool writes it.
static void BM_GenPtsDeviation(benchmark::State& state)
{
    ElementStore& store = curve();
    const QString formula = QStringLiteral("0.01*sin(N/1000)+(X*I+Y*J)/1000-UT/10");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GENPTS(6, formula));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_GenPtsDeviation)->Unit(benchmark::kMillisecond);

// A plain coordinate transform: the least work per point.
static void BM_GenPtsShiftZ(benchmark::State& state)
{
    ElementStore& store = curve();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GENPTS(2, QStringLiteral("Z+0.5")));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_GenPtsShiftZ)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
