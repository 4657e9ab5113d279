// The linear graph: the whole-profile comparison developed along the first plane axis, with
// lines and labels at the edges and sides, saved as the view "GlobalLinear_" + N.
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"

namespace airfoil {

namespace {

// The point of `result` that stands where point `index` of the nominal `nominal` does: the
// comparison keeps the nominal's points, less those its tolerance left out.
int linearResultIndex(plotwerk::Draw2D& store, const QString& nominal, const QString& result, int index,
                      const QString& wpl)
{
    const auto nom = store.PeekPseqName(nominal);
    if (!nom || index < 1 || index > nom->Count())
        return index;
    const plotwerk::Point& p = nom->Item(index);
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wpl);
    if (!ax)
        ax = &plotwerk::kPlaneXY;
    if (!store.LoadPseqName(result))
        return index;
    return store.FindNearestTo(p.*(ax->p), p.*(ax->q), wpl);
}

// Sets the in-plane coordinate `axis` (0 first, 1 second) of the current element.
void linearSetCoord(plotwerk::PSeq& e, const QString& wpl, int axis, double v)
{
    const QChar c = wpl.at(axis);
    (c == QLatin1Char('X') ? e.x : c == QLatin1Char('Y') ? e.y : e.z) = v;
}

void linearMarker(plotwerk::Draw2D& store, const QString& name, const QString& wpl, bool line, double along,
                  double across, const QString& text)
{
    store.DeletePseqName(name);
    store.InitPSeq();
    plotwerk::PSeq& e = *store.GetPSeq();
    linearSetCoord(e, wpl, 0, along);
    if (line) {
        e.EleType = QStringLiteral("LIN");
        // The direction along the plane's second axis.
        if (wpl == QLatin1String("YZ"))
            e.w = 1;
        else if (wpl == QLatin1String("ZX"))
            e.U = 1;
        else
            e.V = 1;
    } else {
        e.EleType = QStringLiteral("TXT");
        e.Rif = text;
        linearSetCoord(e, wpl, 1, across);
        // The plane's normal.
        if (wpl == QLatin1String("YZ"))
            e.U = 1;
        else if (wpl == QLatin1String("ZX"))
            e.V = 1;
        else
            e.w = 1;
    }
    e.Visible = true;
    store.SavePseq(name);
}

} // namespace

RunAxisSettings DevelopLinearCurve(const QString& source, const QString& linear, const QString& wpl, double P,
                                   double amp)
{
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    core::MainWindowLink& main = *core::mainWindow();
    CopyRunElement(source, linear);
    store.LoadPseqName(linear);
    double half = P / 2;
    store.LinearizeCurve(wpl, half);
    store.LoadPseqName(linear);
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("UseGenTols"), false);
    store.SetDoubleProp(QStringLiteral("Amp"), 3 * amp);
    for (const char* off : {"ShowDev", "Closed", "ShowPoints", "ConnectPoints"})
        store.SetBoolProp(QLatin1String(off), false);
    main.ZoomToElement(linear);
    main.ZoomToElement(linear);
    const RunAxisSettings kept = RunAxisSettings::Current();
    RunAxisSettings noAxes = kept;
    noAxes.ShowAxis = noAxes.AutoAxis = false;
    noAxes.Apply();
    return kept;
}

void BuildLinearGraph(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Linear Graph..."));
    const QString n = ctx.s.N, full = QStringLiteral("GlobalFull_") + n, linear = QStringLiteral("GlobalLinear_") + n;
    if (!ctx.inputsPresent({full}, QStringLiteral("Linear Graph")))
        return;
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    const QString& wpl = ctx.s.wpl;
    HideAllElements();
    store.LoadPseqName(full);
    const int count = store.GetPSeq()->Count();
    const double P = store.Perimeter(true);
    if (count < 2 || P <= 0) {
        ctx.log(QStringLiteral(" Linear Graph skipped: \"%1\" has too few points").arg(full));
        return;
    }
    const double step = P / 2 / count;
    // The markers are made with the axes off, as the view keeps them.
    const RunAxisSettings kept = DevelopLinearCurve(full, linear, wpl, P, ctx.ampG);
    const int le = linearResultIndex(store, n, full, ctx.nominalLEIndex, wpl);
    const int te = linearResultIndex(store, n, full, ctx.nominalTEIndex, wpl);
    const double across = -0.04 * P;
    linearMarker(store, QStringLiteral("LE_LIN"), wpl, true, step * le, 0, {});
    linearMarker(store, QStringLiteral("TE_LIN"), wpl, true, step * te, 0, {});
    linearMarker(store, QStringLiteral("CC_TXT"), wpl, false, step * (le + te) * 0.5, across, ctx.s.concaveLabel);
    linearMarker(store, QStringLiteral("CV_TXT"), wpl, false, 0, across, ctx.s.convexLabel);
    linearMarker(store, QStringLiteral("LE_TXT"), wpl, false, step * le, across, QStringLiteral("LE"));
    linearMarker(store, QStringLiteral("TE_TXT"), wpl, false, step * te, across, QStringLiteral("TE"));
    store.LoadPseqName(linear);
    SaveRunView(linear, RunAxisSettings::Current(), false);
    kept.Apply();
}

} // namespace airfoil
