// Shift and rotate Apply on a curve of a million points, the main window's redraw included, and
// the generation of a million-point arc and of a million-point parametric curve through their
// dialogs.
#include <benchmark/benchmark.h>

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "generate/frmGenCir.h"
#include "generate/frmGenPar.h"
#include "generate/frmRotate.h"
#include "generate/frmShift.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<frmMain> windowWithCurve(int points)
{
    core::ResetProgramValues();
    core::AppSettings = core::AppSettingsRecord::Defaults();
    auto w = std::make_unique<frmMain>();
    w->resize(1400, 900);
    w->show();
    QApplication::processEvents();
    plotwerk::Draw2D& d = w->Draw2D1();
    d.InitPSeq();
    for (int i = 0; i < points; ++i) {
        const double t = 6.283185307 * i / points;
        d.LoadLine(100 * std::cos(t), 60 * std::sin(t), 0, std::cos(t), std::sin(t), 0, 0, 0.02, -0.02);
    }
    d.SetStringProp("EleType", "CRV");
    d.SetBoolProp("Visible", true);
    d.SetBoolProp("ConnectPoints", true);
    d.SavePseq(QStringLiteral("C1"));
    d.LoadPseqName(QStringLiteral("C1"));
    w->ActiveName() = QStringLiteral("C1");
    w->DrawP(true);
    return w;
}

void BM_ShiftApplyMillionPoints(benchmark::State& state)
{
    auto w = windowWithCurve(1000000);
    frmShift dialog(w.get());
    dialog.ObjList->item(0)->setSelected(true);
    dialog.txtShiftX->setText(QStringLiteral("0.5"));
    for (auto _ : state)
        dialog.cmdApply_Click();
    core::PickDialogOpenFlag = false;
}
BENCHMARK(BM_ShiftApplyMillionPoints)->Unit(benchmark::kMillisecond);

void BM_RotateApplyMillionPoints(benchmark::State& state)
{
    auto w = windowWithCurve(1000000);
    frmRotate dialog(w.get());
    dialog.ObjList->item(0)->setSelected(true);
    dialog.txtRotAng->setText(QStringLiteral("1"));
    for (auto _ : state)
        dialog.cmdApply_Click();
}
BENCHMARK(BM_RotateApplyMillionPoints)->Unit(benchmark::kMillisecond);

void BM_GenerateMillionPointArc(benchmark::State& state)
{
    auto w = windowWithCurve(10);
    frmGenCir dialog(w.get());
    dialog.Combo5->setCurrentIndex(1);
    dialog.txtPD->setText(QStringLiteral("1000000"));
    for (auto _ : state) {
        dialog.Combo2->setEditText(QStringLiteral("ARC"));
        dialog.OKButton_Click_Macro();
        state.PauseTiming();
        w->Draw2D1().DeletePseqName(QStringLiteral("ARC"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateMillionPointArc)->Unit(benchmark::kMillisecond);

void BM_GenerateMillionPointParametricCurve(benchmark::State& state)
{
    auto w = windowWithCurve(10);
    frmGenPar dialog(w.get());
    dialog.ComboLib_Click(7);
    dialog.Text1->setText(QStringLiteral("11"));
    dialog.Text2->setText(QStringLiteral("0.7"));
    dialog.Command1_Click();
    dialog.txtStepI->setText(QStringLiteral("0.00036"));
    for (auto _ : state) {
        dialog.Combo2->setEditText(QStringLiteral("PAR"));
        dialog.OK_Bitton_click_macro();
        state.PauseTiming();
        w->Draw2D1().DeletePseqName(QStringLiteral("PAR"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateMillionPointParametricCurve)->Unit(benchmark::kMillisecond);

} // namespace
