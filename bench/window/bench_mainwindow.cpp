// The main window's redraw and tree on large documents: one curve of a million points, and a
// thousand elements of every type.
#include <benchmark/benchmark.h>

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "window/frmMain.h"

#include <QApplication>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<frmMain> openWindow()
{
    core::ResetProgramValues();
    core::AppSettings = core::AppSettingsRecord::Defaults();
    auto w = std::make_unique<frmMain>();
    w->resize(1400, 900);
    w->show();
    QApplication::processEvents();
    return w;
}

void curve(plotwerk::Draw2D& d, const QString& name, int points, double y0)
{
    d.InitPSeq();
    for (int i = 0; i < points; ++i) {
        const double t = 6.283185307 * i / points;
        d.LoadLine(100 * std::cos(t), y0 + 60 * std::sin(t), 0, std::cos(t), std::sin(t), 0, 0.01 * std::sin(9 * t),
                   0.02, -0.02);
    }
    d.SetStringProp("EleType", "CRV");
    d.SetBoolProp("Visible", true);
    d.SetBoolProp("ConnectPoints", true);
    d.SetBoolProp("ShowDev", true);
    d.SetDoubleProp("Amp", 100);
    d.SavePseq(name);
}

void element(plotwerk::Draw2D& d, const QString& name, const char* type, double x, double y)
{
    d.InitPSeq();
    d.SetStringProp("EleType", type);
    d.SetDoubleProp("X", x);
    d.SetDoubleProp("Y", y);
    d.SetDoubleProp("A", 4);
    d.SetDoubleProp("U", 1);
    d.SetDoubleProp("W", 1);
    d.SetStringProp("Rif", name);
    d.SetBoolProp("Visible", true);
    d.SavePseq(name);
}

void thousandElements(frmMain& w)
{
    const char* types[] = {"CRV", "PNT", "CIR", "LIN", "TXT"};
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("E%1").arg(i);
        const char* type = types[i % 5];
        if (type[0] == 'C' && type[1] == 'R')
            curve(w.Draw2D1(), name, 100, i);
        else
            element(w.Draw2D1(), name, type, i % 100, i / 10);
    }
}

void BM_RedrawMillionPointCurve(benchmark::State& state)
{
    auto w = openWindow();
    curve(w->Draw2D1(), QStringLiteral("C1"), 1000000, 0);
    w->ActiveName() = QStringLiteral("C1");
    w->DrawP(true);
    for (auto _ : state)
        w->DrawP(false);
}
BENCHMARK(BM_RedrawMillionPointCurve)->Unit(benchmark::kMillisecond);

void BM_ZoomExtentsMillionPointCurve(benchmark::State& state)
{
    auto w = openWindow();
    curve(w->Draw2D1(), QStringLiteral("C1"), 1000000, 0);
    for (auto _ : state)
        w->DrawP(true);
}
BENCHMARK(BM_ZoomExtentsMillionPointCurve)->Unit(benchmark::kMillisecond);

void BM_PanStepMillionPointCurve(benchmark::State& state)
{
    auto w = openWindow();
    curve(w->Draw2D1(), QStringLiteral("C1"), 1000000, 0);
    w->DrawP(true);
    w->Draw2D1_MouseDown1(2, 1, 0, 0);
    double x = 0;
    for (auto _ : state) {
        x += 0.5;
        w->Draw2D1_MouseMove1(2, 1, x, 0);
        w->Draw2D1_MouseUp1(2, 1, x, 0); // the release draws what the moves asked for
        w->Draw2D1_MouseDown1(2, 1, x, 0);
    }
}
BENCHMARK(BM_PanStepMillionPointCurve)->Unit(benchmark::kMillisecond);

void BM_RedrawThousandElements(benchmark::State& state)
{
    auto w = openWindow();
    thousandElements(*w);
    w->ActiveName() = QStringLiteral("E500");
    w->DrawP(true);
    for (auto _ : state)
        w->DrawP(false);
}
BENCHMARK(BM_RedrawThousandElements)->Unit(benchmark::kMillisecond);

void BM_TreeRebuildThousandElements(benchmark::State& state)
{
    auto w = openWindow();
    thousandElements(*w);
    w->ActiveName() = QStringLiteral("E500");
    for (auto _ : state)
        w->List_UpDate();
}
BENCHMARK(BM_TreeRebuildThousandElements)->Unit(benchmark::kMillisecond);

} // namespace
