// Blade sections (function 18) of 10^3 to 10^5 points and the split of profiles into lines and
// arcs (function 16) of 10^4 points, called directly. The engine log goes to a folder of the run.
#include <benchmark/benchmark.h>

#include "BenchCurves.h"
#include "NacaSection.h"

#include <cmath>
#include <random>

using namespace curve;

namespace {

const double kPi = 3.141592653589793;

Element elementOf(const PointList& pts)
{
    Element e {"CRV", "APT", "X,Y,Z", {}, 9};
    e.rows.reserve(pts.size());
    for (const Point2D& p : pts)
        e.addRow(Row {p.x, p.y, 5, 0.02, 0, 0, 0, 0, -0.02});
    return e;
}

// A NACA 6409 section of 50 mm chord, measured: radial noise of a micrometre.
void BM_F18BladeSection(benchmark::State& state)
{
    PointList pts = NacaSection::fromDigits(6409, 50).points(static_cast<int>(state.range(0) / 2));
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 0.001);
    for (Point2D& p : pts) {
        p.x += noise(random);
        p.y += noise(random);
    }
    Dat2dPar par;
    par.functionNumber = 18;
    par.plane = PlaneXY;
    par.lePerc = 5;
    par.tePerc = 5;
    benchcurves::runFunctionBenchmark(state, 18, {elementOf(pts)}, par);
}

// A rounded rectangle 100 x 60 with corners of radius 10 (four lines, four quarter arcs), `n`
// points evenly spaced along it, scattered by up to `noise`.
PointList roundedRectangle(int n, double noise)
{
    struct Piece {
        double length;
        double x0, y0, ux, uy; // a line: start and direction
        double cx, cy, a0;     // an arc of radius 10: centre and start angle
        bool arc;
    };
    const double r = 10, quarter = kPi / 2 * r;
    const Piece pieces[8] = {
        {80, -40, -30, 1, 0, 0, 0, 0, false},   {quarter, 0, 0, 0, 0, 40, -20, -kPi / 2, true},
        {40, 50, -20, 0, 1, 0, 0, 0, false},    {quarter, 0, 0, 0, 0, 40, 20, 0, true},
        {80, 40, 30, -1, 0, 0, 0, 0, false},    {quarter, 0, 0, 0, 0, -40, 20, kPi / 2, true},
        {40, -50, 20, 0, -1, 0, 0, 0, false},   {quarter, 0, 0, 0, 0, -40, -20, kPi, true},
    };
    const double perimeter = 2 * (80 + 40) + 4 * quarter;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> scatter(-noise, noise);
    PointList pts;
    for (int i = 0; i < n; ++i) {
        double s = perimeter * i / n;
        size_t k = 0;
        while (k < 7 && s >= pieces[k].length)
            s -= pieces[k++].length;
        const Piece& piece = pieces[k];
        Point2D p;
        if (piece.arc) {
            p.x = piece.cx + r * std::cos(piece.a0 + s / r);
            p.y = piece.cy + r * std::sin(piece.a0 + s / r);
        } else {
            p.x = piece.x0 + s * piece.ux;
            p.y = piece.y0 + s * piece.uy;
        }
        p.x += scatter(random);
        p.y += scatter(random);
        pts.push_back(p);
    }
    return pts;
}

Dat2dPar splitParameters()
{
    Dat2dPar par;
    par.functionNumber = 16;
    par.plane = PlaneXY;
    par.splitAlgorithm = 1;
    par.maxFormError = 0.01;
    par.maxCircleRadius = 50;
    return par;
}

void BM_F16SplitRoundedRectangle(benchmark::State& state)
{
    benchcurves::runFunctionBenchmark(state, 16, {elementOf(roundedRectangle(static_cast<int>(state.range(0)), 0.002))},
                                      splitParameters());
}

// The costliest profile for the greedy growth: one arc that takes every point.
void BM_F16SplitOneArc(benchmark::State& state)
{
    PointList pts;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const double a = 1.9 * kPi * i / n;
        Point2D p;
        p.x = 40 * std::cos(a);
        p.y = 40 * std::sin(a);
        pts.push_back(p);
    }
    benchcurves::runFunctionBenchmark(state, 16, {elementOf(pts)}, splitParameters());
}

} // namespace

BENCHMARK(BM_F18BladeSection)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F16SplitRoundedRectangle)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F16SplitOneArc)->Arg(10000)->Unit(benchmark::kMillisecond);
