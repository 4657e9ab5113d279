// The harmonic filter of a 10^6-point closed curve as the dialog and the macro player run it:
// the element file written, the engine run, the result read and stored under a new name.
#include <benchmark/benchmark.h>

#include "bench/EngineBenchDocument.h"
#include "curveops/CurveFilter.h"

#include <cmath>

namespace {

constexpr int kFilterBenchPoints = 1000000;

void filterBenchDocument()
{
    EngineBenchDocument([](plotwerk::Draw2D& d) {
        d.InitPSeq();
        for (int k = 0; k < kFilterBenchPoints; ++k) {
            const double t = 2 * M_PI * k / kFilterBenchPoints;
            const double dev = 0.02 + 0.1 * std::cos(3 * t) + 0.05 * std::cos(20 * t) + 0.003 * std::sin(997 * t);
            d.LoadLine(50 * std::cos(t), 50 * std::sin(t), 0, std::cos(t), std::sin(t), 0, dev, 0.05, -0.05);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(QStringLiteral("PROF"));
    });
}

// Low pass 50 (type "0"), high pass 10 (type "1"), band 5 to 50 (type "2").
void BM_CurveFilterWhole(benchmark::State& state)
{
    filterBenchDocument();
    const QString type = QString::number(state.range(0));
    const QString upper = state.range(0) == 1 ? QString() : (state.range(0) == 0 ? QStringLiteral("50") : QStringLiteral("5"));
    const QString lower = state.range(0) == 0 ? QString() : (state.range(0) == 1 ? QStringLiteral("10") : QStringLiteral("50"));
    for (auto _ : state) {
        if (!curveops::CurveFFilter(QStringLiteral("PROF"), QStringLiteral("PROF-F"), QStringLiteral("Y"),
                                    QStringLiteral("polar"), type, upper, lower))
            state.SkipWithError("the filter run failed");
    }
    state.SetItemsProcessed(state.iterations() * kFilterBenchPoints);
}
BENCHMARK(BM_CurveFilterWhole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
