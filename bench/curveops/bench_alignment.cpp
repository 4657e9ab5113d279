// Aligning a document that holds a curve of 10^6 points and a few hundred other elements, as
// Apply of the alignment dialog runs it.
#include <benchmark/benchmark.h>

#include "curveops/AlignmentMotion.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <cmath>

namespace {

MainWindowStub& alignmentBenchDocument()
{
    static MainWindowStub w;
    w.draw.InitPSeq();
    for (int k = 0; k < 1000000; ++k) {
        const double a = 2 * M_PI * k / 1000000;
        w.draw.LoadLine(10 * std::cos(a), 10 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0.02, -0.02);
    }
    w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    w.draw.SavePseq(QStringLiteral("BIG"));
    for (int k = 0; k < 500; ++k) {
        w.draw.InitPSeq();
        w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        w.draw.SetDoubleProp(QStringLiteral("X"), k);
        w.draw.SavePseq(QStringLiteral("P%1").arg(k));
    }
    return w;
}

void BM_AlignAllElements(benchmark::State& state)
{
    MainWindowStub& w = alignmentBenchDocument();
    const curveops::AlignmentMotion motion{12.5, -3, 4};
    for (auto _ : state)
        curveops::AlignAllElements(w.draw, QStringLiteral("XY"), motion);
}
BENCHMARK(BM_AlignAllElements)->Unit(benchmark::kMillisecond);

} // namespace
