// Drawing into the screen field: a million clipped line segments, and a redraw of a window
// full of axes, ticks and grid.
#include <benchmark/benchmark.h>

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawField.h"

#include <cmath>
#include <vector>

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

void prepare(plotwerk::Draw2D& d)
{
    d.resize(1600, 1000);
    d.SetDev("TT");
    d.SetBgrC(0xFFFFFF);
    d.DFNPDF1("A");
    d.USEPDF("A");
    d.SETPSC1(0.0, 1000.0, 0.0, 600.0);
}

} // namespace

// A curve of a million points that wanders in and out of the window, as a zoomed drawing does.
static void BM_MillionClippedLines(benchmark::State& state)
{
    plotwerk::Draw2D d;
    prepare(d);
    std::vector<Segment> segments(static_cast<size_t>(state.range(0)));
    double x = 500, y = 300;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double a = i * 0.0137, r = 650 + 250 * std::sin(i * 0.00031);
        const double nx = 500 + r * std::cos(a), ny = 300 + r * 0.8 * std::sin(a * 1.07);
        segments[i] = {x, y, nx, ny};
        x = nx;
        y = ny;
    }
    for (auto _ : state) {
        for (const Segment& s : segments)
            d.DRAWLINE(s.x1, s.y1, s.x2, s.y2, 255);
        benchmark::DoNotOptimize(d.drawField()->picture().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MillionClippedLines)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Clear and draw axes with a label every 10 units and a grid line every 5 in both directions.
static void BM_RedrawAxesAndGrid(benchmark::State& state)
{
    plotwerk::Draw2D d;
    prepare(d);
    for (auto _ : state) {
        d.CLSDRAW();
        d.DRAWAXIS(-1e6, -1e6, 10, 10, 0.01, true, "XY");
        d.DRAWAXIS(500, 300, 50, 50, 0.02, false, "XY");
        benchmark::DoNotOptimize(d.drawField()->picture().constBits());
    }
}
BENCHMARK(BM_RedrawAxesAndGrid)->Unit(benchmark::kMillisecond);
