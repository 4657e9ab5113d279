// Sorting about a centre, sorting by angle, a polar selection and a field expression on a
// curve of 10^6 points, as the dialogs and the macro player run them.
#include <benchmark/benchmark.h>

#include "curveops/PointSelection.h"
#include "curveops/PointSorting.h"
#include "curveops/PointTransform.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <cmath>

namespace {

constexpr int kCurveOpsPoints = 1000000;

// The document with a lobed curve "BIG" whose points run round in a scrambled order.
MainWindowStub& curveOpsDocument()
{
    static MainWindowStub w;
    w.draw.InitPSeq();
    for (int k = 0; k < kCurveOpsPoints; ++k) {
        const double a = 2 * M_PI * ((k * 7919LL) % kCurveOpsPoints) / kCurveOpsPoints;
        const double r = 10 + 0.05 * std::sin(5 * a);
        w.draw.LoadLine(r * std::cos(a), r * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
    }
    w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    w.draw.SavePseq(QStringLiteral("BIG"));
    return w;
}

void BM_SortToAngle(benchmark::State& state)
{
    curveOpsDocument();
    for (auto _ : state)
        curveops::SortToAngle(QStringLiteral("XY"), QStringLiteral("0"), QStringLiteral("0.1"), QStringLiteral("0"),
                              QStringLiteral("BIG"));
}
BENCHMARK(BM_SortToAngle)->Unit(benchmark::kMillisecond);

void BM_SortAng(benchmark::State& state)
{
    MainWindowStub& w = curveOpsDocument();
    for (auto _ : state) {
        w.draw.LoadPseqName(QStringLiteral("BIG"));
        curveops::SortAng(90, true, QStringLiteral("SORTED"));
    }
}
BENCHMARK(BM_SortAng)->Unit(benchmark::kMillisecond);

void BM_PolarSelection(benchmark::State& state)
{
    MainWindowStub& w = curveOpsDocument();
    for (auto _ : state) {
        w.draw.LoadPseqName(QStringLiteral("BIG"));
        curveops::SLCPTS2(QStringLiteral("SEL"), QStringLiteral("9.99"), QStringLiteral("11"), QStringLiteral("-45"),
                          QStringLiteral("45"));
    }
}
BENCHMARK(BM_PolarSelection)->Unit(benchmark::kMillisecond);

void BM_GenPts(benchmark::State& state)
{
    MainWindowStub& w = curveOpsDocument();
    for (auto _ : state) {
        w.draw.LoadPseqName(QStringLiteral("BIG"));
        curveops::GenPts(6, QStringLiteral("sqr(X*X+Y*Y)-10"));
    }
}
BENCHMARK(BM_GenPts)->Unit(benchmark::kMillisecond);

} // namespace
