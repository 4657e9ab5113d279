// The edge radius search of the airfoil run on a 2,001-point NACA 4412 of chord 80 in four
// placings (as it lies, turned 7, 90 and 213 degrees, each moved), at the edge points the
// engine's mean line gives. Only the search is timed; the mean line is made once per placing.
// The counters report the radius found, so every placing can be compared at a glance.
#include <benchmark/benchmark.h>

#include "bench/EngineBenchDocument.h"
#include "NacaSection.h"
#include "airfoil/AirfoilGeometry.h"
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/MeanLine.h"

#include <cmath>

namespace {

constexpr int kEdgeSidePoints = 1000;
struct EdgePlacing {
    const char* name;
    double degrees, dx, dy;
};
constexpr EdgePlacing kEdgePlacings[] = {
    {"S0", 0, 0, 0}, {"S7", 7, 12.5, -3.25}, {"S90", 90, -40, 61}, {"S213", 213, 1e3, 250}};

void edgeDocument()
{
    EngineBenchDocument([](plotwerk::Draw2D& d) {
        for (const EdgePlacing& at : kEdgePlacings) {
            const double c = std::cos(at.degrees * M_PI / 180), s = std::sin(at.degrees * M_PI / 180);
            d.InitPSeq();
            for (const curve::Point2D& p : NacaSection::fromDigits(4412, 80).points(kEdgeSidePoints))
                d.LoadLine(c * p.x - s * p.y + at.dx, s * p.x + c * p.y + at.dy, 0, 0, 0, 0, 0, 0.02, -0.02);
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            d.SetBoolProp(QStringLiteral("Closed"), true);
            d.SavePseq(QString::fromLatin1(at.name));
            airfoil::CalcMeanLine(QString::fromLatin1(at.name), QStringLiteral("XY"), 0, QString::fromLatin1(at.name),
                                  airfoil::MeanLineChoice::All(), QStringLiteral("5"), QStringLiteral("5"));
        }
    });
}

// state.range(0): the placing; state.range(1): 0 the trailing edge, 1 the leading edge.
void BM_EdgeRadiusSearch(benchmark::State& state)
{
    edgeDocument();
    plotwerk::Draw2D& d = EngineBenchDocument({}).draw;
    const QString name = QString::fromLatin1(kEdgePlacings[state.range(0)].name);
    const auto section = d.PeekPseqName(name);
    const auto edge = d.PeekPseqName(name + (state.range(1) ? airfoil::kSuffixLE : airfoil::kSuffixTE));
    if (!section || !edge) {
        state.SkipWithError("the mean line gave no edge point");
        return;
    }
    const airfoil::PlanePoints points = airfoil::ElementPlanePoints(*section, QStringLiteral("XY"));
    const airfoil::PlanePoint at = airfoil::ElementPlanePosition(*edge, QStringLiteral("XY"));
    airfoil::EdgeRadius found;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = airfoil::SearchEdgeRadius(points, at, 120));
    state.counters["measured"] = found.measured ? 1 : 0;
    state.counters["radius"] = found.radius;
    state.counters["searchRadius"] = found.searchRadius;
}
BENCHMARK(BM_EdgeRadiusSearch)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"placing", "LE"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
