// The segment circle fit of every point of a 10^5- and a 10^6-point curve as OK runs it
// (selection in the point list, engine input, engine, result reading, storing), and a window
// pick over all rows of a 10^6-point curve with the marks of the selected points.
#include <benchmark/benchmark.h>

#include "core/PointNumberList.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "fit/SegmentFit.h"
#include "fit/frmBLDCIR_L.h"
#include "tests/core/MainWindowStub.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

MainWindowStub& document()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        for (int n : {100000, 1000000}) {
            w.draw.InitPSeq();
            for (int k = 0; k < n; ++k) {
                const double a = 2 * M_PI * k / n;
                const double r = 25 + 0.01 * std::sin(7 * a); // a small form error
                w.draw.LoadLine(3 + r * std::cos(a), -2 + r * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
            }
            w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            w.draw.SetBoolProp(QStringLiteral("Visible"), true);
            w.draw.SavePseq(QStringLiteral("M%1").arg(n));
        }
        return true;
    }();
    (void)filled;
    return w;
}

void BM_SegmentCircleFitAllPoints(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    document();
    core::PointNumberList list;
    list.setPointCount(n);
    for (auto _ : state) {
        list.clearSelectionOfAll();
        list.selectPoints(1, n);
        fit::CircleFitRequest r;
        r.curve = QStringLiteral("M%1").arg(n);
        r.points = list.selectedPoints();
        r.circleName = QStringLiteral("CIR_1");
        if (!fit::FitCircleToPoints(r))
            state.SkipWithError("the fit failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SegmentCircleFitAllPoints)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_WindowPickOfAMillionRows(benchmark::State& state)
{
    MainWindowStub& w = document();
    w.draw.LoadPseqName(QStringLiteral("M1000000"));
    frmBLDCIR_L dialog;
    for (auto _ : state) {
        // Corners at the first and the last point: every row selected and marked.
        dialog.butSel_ClickMacro(28, -2, 0, 28, -2.0001, 0);
        if (dialog.List1->selectedCount() != 1000000)
            state.SkipWithError("not every row was selected");
        state.PauseTiming();
        dialog.DeselectMacro();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_WindowPickOfAMillionRows)->Unit(benchmark::kMillisecond);

} // namespace
