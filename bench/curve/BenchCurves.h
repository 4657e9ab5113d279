#pragma once
// Curves the engine benchmarks run on, and the loop that runs a function on them. The curve: a slightly oval closed contour with three lobes, with
// radial noise in proportion to the point spacing.
#include "curve/BatchRun.h"
#include "curve/Element.h"
#include "curve/functions/FunctionTable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace benchcurves {

// n points; noise is the standard deviation of the radius as a fraction of the spacing.
inline curve::Element noisyClosedCurve(int n, double noise = 0.05, unsigned seed = 42)
{
    std::mt19937 gen(seed);
    const double spacing = 2 * 3.141592653589793 * 100 / n;
    std::normal_distribution<double> radial(0, noise * spacing);
    curve::Element e {"CRV", "APT", "X,Y,Z", {}, 9};
    e.rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n;
        const double r = 100 + 3 * std::cos(3 * a) + (noise > 0 ? radial(gen) : 0.0);
        e.addRow(curve::Row {r * std::cos(a), 0.8 * r * std::sin(a), 5, 0.02, 0, 0, 0, 0, -0.02});
    }
    return e;
}

// A run of this function number on closed curves in the plane XY, normals out of the contour.
inline curve::Dat2dPar closedRun(int number)
{
    curve::Dat2dPar par;
    par.functionNumber = number;
    par.result = "INPUTNAME";
    par.plane = curve::PlaneXY;
    par.closed = true;
    par.external = true;
    par.material = 'L';
    return par;
}

// The function of this number on these inputs, called directly, once per iteration.
inline void runFunctionBenchmark(benchmark::State& state, int number, const curve::ElementList& inputs,
                                 const curve::Dat2dPar& par)
{
    for (auto _ : state) {
        curve::ElementList outputs(1);
        auto f = curve::createFunction(number);
        if (!curve::runFunction(outputs, inputs, *f, par))
            state.SkipWithError("the function failed");
        benchmark::DoNotOptimize(outputs.front().rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace benchcurves
