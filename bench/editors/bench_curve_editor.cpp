// The curve editor on a curve of a million points: opening it (grid filled, window shown) and
// storing it back with OK.
#include <benchmark/benchmark.h>

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "editors/PointGridModel.h"
#include "editors/PointGridPanel.h"
#include "editors/frmEditCRV.h"
#include "window/frmMain.h"

#include <QApplication>

#include <cmath>
#include <memory>

namespace {

void addMillionPointCurve(frmMain& w)
{
    plotwerk::Draw2D& d = w.Draw2D1();
    d.InitPSeq();
    const int points = 1000000;
    for (int i = 0; i < points; ++i) {
        const double t = 6.283185307 * i / points;
        d.LoadLine(100 * std::cos(t), 60 * std::sin(t), 0, std::cos(t), std::sin(t), 0, 0.01 * std::sin(9 * t), 0.02,
                   -0.02);
    }
    d.SetStringProp("EleType", "CRV");
    d.SetBoolProp("Visible", true);
    d.SavePseq("BIG");
    w.ActiveName() = "BIG";
}

void BM_CurveEditorOpenAndStore(benchmark::State& state)
{
    core::ResetProgramValues();
    core::AppSettings = core::AppSettingsRecord::Defaults();
    frmMain w;
    addMillionPointCurve(w);
    for (auto _ : state) {
        frmEditCRV dlg;
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.grid->model().Points());
        if (!dlg.butOK_Click())
            state.SkipWithError("OK refused");
    }
}
BENCHMARK(BM_CurveEditorOpenAndStore)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
