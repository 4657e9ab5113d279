// The engine's comparison and fits on closed curves of 10^3 to 10^6 points: function 4 along
// the normals and to the closest point, function 6 (simplex over the curve), function 12
// (Gauss and outscribed circles), and the harmonic filter of function 13 on a prime length.
#include <benchmark/benchmark.h>

#include "BenchCurves.h"
#include "curve/BatchRun.h"
#include "curve/functions/FunctionTable.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveLineCrossings.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/RealFft.h"

#include <cmath>
#include <random>

using namespace curve;
using benchcurves::noisyClosedCurve;
using benchcurves::closedRun;
using benchcurves::runFunctionBenchmark;

namespace {

// The measured curve turned by a degree and moved a little off its nominal.
Element displaced(Element e)
{
    const double a = 3.141592653589793 / 180;
    for (Row& r : e.rows) {
        const double x = r.x + 0.3, y = r.y - 0.2;
        r.x = x * std::cos(a) - y * std::sin(a);
        r.y = x * std::sin(a) + y * std::cos(a);
    }
    return e;
}

void compare(benchmark::State& state, int direction)
{
    const int n = static_cast<int>(state.range(0));
    const ElementList inputs {noisyClosedCurve(n), noisyClosedCurve(n, 0, 7)};
    Dat2dPar par = closedRun(4);
    par.evaluationPlace = 1;
    par.evaluationDirection = direction;
    runFunctionBenchmark(state, 4, inputs, par);
}

void BM_F4AlongNormals(benchmark::State& state) { compare(state, 1); }
void BM_F4ToClosest(benchmark::State& state) { compare(state, 2); }

void BM_F6BestFitCurve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ElementList inputs {displaced(noisyClosedCurve(n)), noisyClosedCurve(n, 0, 7)};
    Dat2dPar par = closedRun(6);
    par.xshift = par.yshift = par.rotation = true;
    par.minimize = true;
    par.method = "curve";
    runFunctionBenchmark(state, 6, inputs, par);
}

void circleFit(benchmark::State& state, const char* algorithm)
{
    const int n = static_cast<int>(state.range(0));
    Element ring {"CIR", "APT", "X,Y,Z", {}, 9};
    std::mt19937 gen(3);
    std::normal_distribution<double> noise(0, 0.01);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n, r = 25 + noise(gen);
        ring.addRow(Row {12 + r * std::cos(a), -7 + r * std::sin(a), 0, 0, 0, 0, 0, 0, 0});
    }
    Dat2dPar par = closedRun(12);
    par.algorithm = algorithm;
    runFunctionBenchmark(state, 12, {ring}, par);
}

void BM_F12GaussCircle(benchmark::State& state) { circleFit(state, "Gauss"); }
void BM_F12OutscribedCircle(benchmark::State& state) { circleFit(state, "Outscribed"); }

void BM_F13LowPass(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Element values = noisyClosedCurve(n);
    for (size_t i = 0; i < values.rows.size(); ++i)
        values.rows[i].a = std::sin(0.01 * static_cast<double>(i)) + 0.1 * std::cos(static_cast<double>(i));
    Dat2dPar par = closedRun(13);
    par.filter = "polar";
    par.filterType = "low_pass";
    par.filterFactor = "50";
    state.SetLabel(RealFft(static_cast<size_t>(n)).usesChirp() ? "chirp" : "mixed radix");
    runFunctionBenchmark(state, 13, {values}, par);
}

// 100 radial lines against a curve of n points: every interval looked at for each line (as
// function 4 would without its index) or only those the box tree hands out.
void lineCrossings(benchmark::State& state, bool indexed)
{
    const int n = static_cast<int>(state.range(0));
    PointList points;
    inputTo2D(points, noisyClosedCurve(n, 0).rows, PlaneXY);
    ParamCurve curve;
    curve.init(points, true);
    CurveLineCrossings index(curve);
    for (auto _ : state) {
        PointList found;
        for (int k = 0; k < 100; ++k) {
            const double a = 0.0628 * k;
            if (indexed)
                index.find(std::cos(a), std::sin(a), 0, 0, found);
            else
                mu::lineIntersections(curve, std::cos(a), std::sin(a), 0, 0, found);
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_LineCrossingsFullScan(benchmark::State& state) { lineCrossings(state, false); }
void BM_LineCrossingsIndexed(benchmark::State& state) { lineCrossings(state, true); }

} // namespace

BENCHMARK(BM_LineCrossingsFullScan)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineCrossingsIndexed)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F4AlongNormals)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F4ToClosest)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
// 3800 points: a long inspection scan.
BENCHMARK(BM_F6BestFitCurve)->RangeMultiplier(10)->Range(1000, 1000000)->Arg(3800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F12GaussCircle)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F12OutscribedCircle)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
// 99991 is prime; 100000 = 2^5 5^5 for comparison.
BENCHMARK(BM_F13LowPass)->Arg(99991)->Arg(100000)->Unit(benchmark::kMillisecond);
