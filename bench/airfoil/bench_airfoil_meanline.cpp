// The mean line constructions of a 10^5-point blade section as the main program runs them
// (element file, engine function 18, result file, storing every result).
#include <benchmark/benchmark.h>

#include "bench/EngineBenchDocument.h"
#include "NacaSection.h"
#include "airfoil/MeanLine.h"

namespace {

constexpr int kSidePoints = 50000;

void bladeDocument()
{
    EngineBenchDocument([](plotwerk::Draw2D& d) {
        d.InitPSeq();
        for (const curve::Point2D& p : NacaSection::fromDigits(2412, 100).points(kSidePoints))
            d.LoadLine(p.x, p.y, 0, 0, 0, 0, 0, 0.02, -0.02);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Closed"), true);
        d.SavePseq(QStringLiteral("S"));
    });
}

void BM_CalcMeanLineAllResults(benchmark::State& state)
{
    bladeDocument();
    for (auto _ : state) {
        if (!airfoil::CalcMeanLine(QStringLiteral("S"), QStringLiteral("XY"), 0, QStringLiteral("S"),
                                   airfoil::MeanLineChoice::All(), QStringLiteral("5"), QStringLiteral("5"))
                 .ok)
            state.SkipWithError("the construction failed");
    }
    state.SetItemsProcessed(state.iterations() * (2 * kSidePoints + 1));
}
BENCHMARK(BM_CalcMeanLineAllResults)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
