// The default polar lines pattern (180 lines, 0 to 179 degrees) intersected with a closed
// circle curve of 10^5 points: the curve goes to the engine input once, then 180 engine runs.
#include <benchmark/benchmark.h>

#include "AutoConstructBenchDocument.h"

#include "autoconstruct/LinesPattern.h"
#include "drawcontrol/Draw2D.h"

#include <cmath>

namespace {

void BM_PolarLinesCrossing100k(benchmark::State& state)
{
    MainWindowStub& w = AutoConstructBenchDocument();
    const int n = 100000;
    w.draw.InitPSeq();
    for (int k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n;
        w.draw.LoadLine(10 * std::cos(a), 10 * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
    }
    w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    w.draw.SetBoolProp(QStringLiteral("Closed"), true);
    w.draw.SavePseq(QStringLiteral("RING100K"));
    autoconstruct::LinesPatternFields f;
    f.intersect = true;
    f.intersectName = QStringLiteral("RING100K");
    for (auto _ : state) {
        if (!autoconstruct::BuildLinesPattern(f))
            state.SkipWithError("the pattern failed");
    }
    state.SetItemsProcessed(state.iterations() * 180);
}
BENCHMARK(BM_PolarLinesCrossing100k)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
