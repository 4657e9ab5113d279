// Redrawing a measured curve on the screen field: a closed profile of 10^4 to 10^6 points with
// its tolerance band, amplified deviations coloured by band position, their links, the point
// links, numbers and worst-point labels; the whole curve in the window, and zoomed into 1 % of
// its width. A second set switches on everything a curve can show, numbering every point. A third
// draws the band as tolerance circles. A fourth redraws the form tables of a measured curve,
// alone, as a drawing with several does between edits of other elements.
#include <benchmark/benchmark.h>

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawField.h"

#include <cmath>

namespace {

// A wavy ring of radius about 100 with outward normals; deviations wander through and beyond
// the band of +-0.02.
void loadProfile(plotwerk::Draw2D& d, int n, bool everything)
{
    d.InitPSeq();
    const double pi = 3.141592653589793;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * i / n;
        const double r = 100 + 2 * std::sin(7 * a);
        const double dev = 0.025 * std::sin(31 * a) + 0.004 * std::sin(i * 0.7);
        d.LoadLine(r * std::cos(a), r * std::sin(a), 0, std::cos(a), std::sin(a), 0, dev, 0.02, -0.02);
    }
    plotwerk::PSeq& c = *d.GetPSeq();
    c.EleType = "CRV";
    c.Visible = true;
    c.Amp = 200;
    c.Color = 0;
    c.ShowTols = c.ShowDev = c.ConnectDev = c.HighlightOut = c.ConnectPoints = c.Closed = true;
    c.Numbering = true;
    c.NumberingShowEach = everything ? 1 : n / 100;
    if (everything) {
        c.ShowPoints = c.ShowVectors = true;
        c.a = 2; // the value of every point as well
    }
    d.SavePseq("profile");
    d.LoadPseqName("profile");
}

void prepare(plotwerk::Draw2D& d, double zoomPercent)
{
    d.resize(1600, 1000);
    d.SetDev("TT");
    d.SetBgrC(0xFFFFFF);
    d.SetColorSchema(0);
    d.DFNPDF1("A");
    d.USEPDF("A");
    // The whole ring, or a window 1 % as wide centred on its right-hand edge.
    const double half = 110 * zoomPercent / 100;
    const double cx = zoomPercent < 100 ? 100 : 0;
    d.SETPSC1(cx - half, cx + half, -half, half);
}

void redraw(benchmark::State& state, bool everything)
{
    plotwerk::Draw2D d;
    const int n = static_cast<int>(state.range(0));
    prepare(d, static_cast<double>(state.range(1)));
    loadProfile(d, n, everything);
    for (auto _ : state) {
        d.CLSDRAW();
        d.DrawPSEQ("XY");
        benchmark::DoNotOptimize(d.drawField()->picture().constBits());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

// Arguments: points, window width in percent of the whole curve.
static void BM_DrawCurveWithDeviations(benchmark::State& state) { redraw(state, false); }
BENCHMARK(BM_DrawCurveWithDeviations)
    ->ArgsProduct({{10000, 100000, 1000000}, {100, 1}})
    ->Unit(benchmark::kMillisecond);

static void BM_DrawCurveShowingEverything(benchmark::State& state) { redraw(state, true); }
BENCHMARK(BM_DrawCurveShowingEverything)
    ->ArgsProduct({{10000, 100000, 1000000}, {100, 1}})
    ->Unit(benchmark::kMillisecond);

// Arguments: points, vertical amplification. The tolerance band as a circle about every point,
// true circles with the amplification 1 and polygons of chords with 2; the whole curve in view.
static void BM_DrawCurveToleranceCircles(benchmark::State& state)
{
    plotwerk::Draw2D d;
    const int n = static_cast<int>(state.range(0));
    prepare(d, 100);
    d.SetYAmp(static_cast<double>(state.range(1)));
    loadProfile(d, n, false);
    d.GetPSeq()->C = 1;
    for (auto _ : state) {
        d.CLSDRAW();
        d.DrawPSEQ("XY");
        benchmark::DoNotOptimize(d.drawField()->picture().constBits());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DrawCurveToleranceCircles)->ArgsProduct({{100000, 1000000}, {1, 2}})->Unit(benchmark::kMillisecond);

// Arguments: points of the measured curve. Eight form tables on the one curve, values stored.
static void BM_RedrawFormDimensions(benchmark::State& state)
{
    plotwerk::Draw2D d;
    const int n = static_cast<int>(state.range(0));
    prepare(d, 100);
    loadProfile(d, n, false);
    for (int i = 0; i < 8; ++i) {
        d.InitPSeq();
        for (int row = 0; row < 7; ++row)
            d.LoadLine(1, 0, 0, 0, 0, 0, 0, 0.02, -0.02);
        plotwerk::PSeq& e = *d.GetPSeq();
        e.EleType = "DIM";
        e.Visible = true;
        e.ConnectPoints = true;
        e.a = 20;
        e.Rif = "profile";
        e.x = -100 + 25 * i;
        e.y = 50;
        d.SavePseq(QStringLiteral("F%1").arg(i));
    }
    for (auto _ : state) {
        d.CLSDRAW();
        for (int i = 0; i < 8; ++i) {
            d.LoadPseqName(QStringLiteral("F%1").arg(i));
            d.DrawPSEQ_DIM("XY", true);
        }
        benchmark::DoNotOptimize(d.drawField()->picture().constBits());
    }
}
BENCHMARK(BM_RedrawFormDimensions)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
