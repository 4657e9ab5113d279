// The form of each edge: the nominal edge segment compared with the measured one (after a local
// fit of the edge when asked), its form dimension and a saved view framed on the edge.
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/TolBandCopy.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/frmBFIT2D.h"

#include <cmath>

namespace airfoil {

namespace {

struct EdgeFormSet {
    const char* tag;        // "LE" or "TE"
    int fit, axisMode;
    QString amp;
    double family;
};

// The straight distance between the first and the last point of the element in the plane.
double edgeFormChord(const plotwerk::Draw2D& store, const QString& name, const QString& wpl)
{
    const auto e = store.PeekPseqName(name);
    if (!e || e->Count() == 0)
        return 0;
    const plotwerk::Point& p = e->Item(1);
    const plotwerk::Point& q = e->Item(e->Count());
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wpl);
    if (!ax)
        ax = &plotwerk::kPlaneXY;
    return std::hypot(p.*(ax->p) - q.*(ax->p), p.*(ax->q) - q.*(ax->q));
}

void evaluateEdgeForm(AirfoilRunContext& ctx, const EdgeFormSet& set, QString& caption)
{
    const QString tag = QLatin1String(set.tag);
    ctx.log(QStringLiteral(" Evaluate Form %1 start...").arg(tag));
    const QString n = ctx.s.N, m = ctx.measured();
    const QString nomSeg = n + QStringLiteral("_Segm_") + tag, meaSeg = m + QStringLiteral("_Segm_") + tag;
    const QString result = tag + QLatin1Char('_') + n;
    if (!ctx.inputsPresent({nomSeg, meaSeg}, QStringLiteral("Evaluate Form ") + tag))
        return;
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    const bool localFit = set.fit == 1;
    if (localFit) {
        // The freedoms are passed as 1: only exactly 1 lets the fit move the segment.
        frmBFIT2D::BestFit(nomSeg, meaSeg, nomSeg, 0, 1, 1, 1, 0);
        curveops::AssignTolBand(n, nomSeg, ctx.s.wpl);
        if (store.LoadPseqName(nomSeg)) {
            store.SetBoolProp(QStringLiteral("UseGenTols"), false);
            store.SetBoolProp(QStringLiteral("ShowTols"), true);
        }
    }
    const double chord = edgeFormChord(store, meaSeg, ctx.s.wpl);
    CompareForRun(ctx, nomSeg, meaSeg, result, 0, 0.8 * chord);
    if (store.HasPseqName(result))
        InsertFormDimension(ctx.s.wpl, n + QLatin1Char('_') + tag + QStringLiteral("_Form"), result, set.family);

    HideAllElements();
    if (ctx.s.showMCL) {
        if (store.LoadPseqName(m + QStringLiteral("_MCL"))) {
            store.SetBoolProp(QStringLiteral("Visible"), true);
            store.SetLongProp(QStringLiteral("Color"), 16711680);
        }
        if (store.LoadPseqName(n + QStringLiteral("_MCL")))
            store.SetBoolProp(QStringLiteral("Visible"), true);
    }
    const QString shown = localFit ? result : QStringLiteral("GlobalFull_") + n;
    const modOthers::ExpressionValue ampValue = modOthers::EvaluateExpression(set.amp);
    const double amp = ampValue.toDouble();
    if (store.LoadPseqName(shown)) {
        core::mainWindow()->ActiveName() = shown;
        store.SetBoolProp(QStringLiteral("Visible"), true);
        store.SetBoolProp(QStringLiteral("UseGenTols"), false);
        ShowAmplified(store, amp);
    }
    core::MainWindowLink& main = *core::mainWindow();
    main.ZoomToElement(nomSeg);
    main.ScaleFac() *= 1.1;
    RunAxisSettings axes = RunViewAxes(RunAxisSettings::Current(), set.axisMode, store.GetXScale(), true);
    if (set.axisMode == 1) {
        axes.XOri = (store.GetXmax().toDouble() + store.GetXmin().toDouble()) / 2;
        axes.YOri = (store.GetYmax().toDouble() + store.GetYmin().toDouble()) / 2;
    }
    SaveRunView(result, axes);
    caption = QStringLiteral("%1 %2 / Error Amp : %3x")
                  .arg(tag, localFit ? QStringLiteral("Local Fit : Yes") : QStringLiteral("Local Fit : No Fit"), set.amp);
}

} // namespace

void EvaluateEdgeForm(AirfoilRunContext& ctx, bool leadingEdge)
{
    const AirfoilRunSettings& s = ctx.s;
    if (leadingEdge)
        evaluateEdgeForm(ctx, {"LE", s.leBF, s.leA, s.ampLE, 6}, ctx.leCaption);
    else
        evaluateEdgeForm(ctx, {"TE", s.teBF, s.teA, s.ampTE, 5}, ctx.teCaption);
}

} // namespace airfoil
