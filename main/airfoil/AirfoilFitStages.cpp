// The fit of the measured section onto the nominal, the stack and twist record and the
// comparison of the moved section with the nominal: sides (with their form dimensions) and the
// whole profile in the way the window chose.
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/BestFitElement.h"
#include "engine/frmACNO.h"
#include "engine/frmBFIT2D.h"
#include "engine/NominalSide.h"
#include "generate/TransformWorkers.h"
#include "common/geometry/DegMath.h"

#include <cmath>

namespace airfoil {

namespace {

plotwerk::Draw2D& fitStore() { return core::mainWindow()->Draw2D1(); }

// The three segments from one side round the leading edge into the other, in the order they
// follow each other along the section.
QStringList fitSidesAndLeadingEdge(const QString& prefix, bool orientation)
{
    const QString cv = prefix + QStringLiteral("_Segm_CV"), cc = prefix + QStringLiteral("_Segm_CC");
    const QString le = prefix + QStringLiteral("_Segm_LE");
    return orientation ? QStringList{cv, le, cc} : QStringList{cc, le, cv};
}

void fitMerge(const QString& result, const QStringList& names)
{
    plotwerk::Draw2D& store = fitStore();
    store.DeletePseqName(result);
    modOthers::MergeElements(store, result, names);
}

// A new current dimension element of `kind` (an element `name` is deleted first): position 0,
// the work plane's normal as its direction.
plotwerk::PSeq& fitNewDimension(plotwerk::Draw2D& store, const QString& name, double kind, const QString& wpl)
{
    store.DeletePseqName(name);
    store.InitPSeq();
    plotwerk::PSeq& e = *store.GetPSeq();
    e.EleType = QStringLiteral("DIM");
    e.a = kind;
    e.x = e.y = e.z = 0;
    e.U = wpl == QLatin1String("YZ") ? 1 : 0;
    e.V = wpl == QLatin1String("ZX") ? 1 : 0;
    e.w = wpl == QLatin1String("XY") ? 1 : 0;
    return e;
}

QChar fitAxisLetter(const QString& wpl, int axis) { return wpl.at(axis); }

QString fitNumber(double v)
{
    const int decimals = std::max(0, core::AppSettings.Decimals);
    const double scale = std::pow(10.0, decimals);
    if (std::round(v * scale) == 0)
        v = 0;   // no "-0.000"
    return QString::number(v, 'f', decimals);
}

} // namespace

void InsertFormDimension(const QString& wpl, const QString& name, const QString& rif, double family)
{
    plotwerk::Draw2D& store = fitStore();
    plotwerk::PSeq& e = fitNewDimension(store, name, 20, wpl);
    for (double shown : {1, 0, 1, 1, 0, 1, 1})
        store.LoadLine(shown, 0, 0, 0, 0, 0, 0, 0, 0);
    e.Rif = rif;
    e.Visible = true;
    e.C = family;
    store.SavePseq(name);
    store.LoadPseqName(name);
    store.DrawPSEQ_DIM(wpl, true);
}

namespace {

// "Amp" (the absolute value; a negative one hides the deviations) and "UseGenTols" off.
void fitSetAmplification(const AirfoilRunContext& ctx, const QString& name)
{
    plotwerk::Draw2D& store = fitStore();
    if (!store.LoadPseqName(name))
        return;
    core::mainWindow()->ActiveName() = name;
    ShowAmplified(store, ctx.ampG);
    store.SetBoolProp(QStringLiteral("UseGenTols"), false);
}

void fitCompare(AirfoilRunContext& ctx, const QString& nom, const QString& mea, const QString& res, int closed)
{
    CompareForRun(ctx, nom, mea, res, closed, 2.0);
}

} // namespace

int CompareForRun(AirfoilRunContext& ctx, const QString& nom, const QString& mea, const QString& res, int closed,
                  double nomTol)
{
    const auto nominal = fitStore().PeekPseqName(nom);
    const int before = nominal ? nominal->Count() : 0;
    // A closed section has its material inside; an open part of it (a side, an edge, the sides
    // with the leading edge) takes the side of its travel where the nominal section's inside
    // lies, whichever way its points run.
    int materialLeft = 1;
    if (closed == 0 && nominal) {
        const auto section = fitStore().PeekPseqName(ctx.s.N);
        const engine::MaterialSide side = section
            ? engine::MaterialInsideOutline(nominal->points(), section->points(), ctx.s.wpl)
            : engine::MaterialSide::Unknown;
        if (side == engine::MaterialSide::Right)
            materialLeft = 0;
    }
    if (!frmACNO::Comp2D(nom, mea, res, closed, 1, materialLeft, 1, 1, nomTol)) {
        if (ctx.view)
            ctx.view->AddProgressLine(QStringLiteral(" Comparison \"%1\" failed").arg(res));
        return -1;
    }
    const int left = before - fitStore().PeekPseqName(res)->Count();
    if (left > 0) {
        ctx.leftOut << QStringLiteral("%1: %2 points left out").arg(res).arg(left);
        ctx.log(QLatin1Char(' ') + ctx.leftOut.back());
    }
    return left;
}

void PrepareBestFitCurves(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Prepare for best-fit..."));
    const QString n = ctx.s.N, m = ctx.measured();
    const QString nomFit = QStringLiteral("_") + n + QStringLiteral("_forBF"), meaFit = m + QStringLiteral("_forBF");
    switch (ctx.s.wholeBF) {
    case 2:
        fitMerge(nomFit, {n + QStringLiteral("_Segm_CV"), n + QStringLiteral("_Segm_CC")});
        fitMerge(meaFit, {m + QStringLiteral("_Segm_CV"), m + QStringLiteral("_Segm_CC")});
        break;
    case 3:
        fitMerge(nomFit, fitSidesAndLeadingEdge(n, ctx.segmentOrientation));
        fitMerge(meaFit, fitSidesAndLeadingEdge(m, ctx.measuredSegmentOrientation));
        break;
    case 4:
        CopyRunElement(n + QStringLiteral("_MCL"), nomFit);
        CopyRunElement(m + QStringLiteral("_MCL"), meaFit);
        break;
    default:
        CopyRunElement(n, nomFit);
        CopyRunElement(m, meaFit);
        break;
    }
}

void FitMeasuredSection(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Best-fit..."));
    ctx.fitDescription = QStringLiteral("Global Fit : No Fit");
    ctx.bestFitValues.clear();
    const bool fit = ctx.s.wholeBF >= 1 && ctx.s.wholeBF <= 4;
    if (fit)
        ctx.fitDescription = QStringLiteral("Global Fit : %1 / %2").arg(ctx.s.wholeBFText, ctx.s.bfTypeText);
    int xshift = 0, yshift = 0, rot = 0;
    if (fit) {
        xshift = yshift = ctx.s.bfType == 2 ? 0 : 1;
        rot = ctx.s.bfType == 1 ? 0 : 1;
    }
    const QString meaFit = ctx.measured() + QStringLiteral("_forBF");
    const QString nomFit = QStringLiteral("_") + ctx.s.N + QStringLiteral("_forBF");
    if (!ctx.inputsPresent({nomFit, meaFit}, QStringLiteral("Best-fit")))
        return;
    // The sides, the sides with the leading edge and the mean lines are open; the sections closed.
    const int closed = ctx.s.wholeBF >= 2 && ctx.s.wholeBF <= 4 ? 0 : 1;
    engine::ResultFile fitResult;
    if (!frmBFIT2D::BestFit(meaFit, nomFit, meaFit, closed, xshift, yshift, rot, 0, nullptr, &fitResult)) {
        if (ctx.view)
            ctx.view->AddProgressLine(QStringLiteral(" Best-fit failed"));
        return;
    }
    if (!fit)
        return;
    // Both direction components: a turn beyond +-90 degrees comes back as it was.
    engine::BestFitMove move;
    if (!engine::ReadBestFitElement(fitStore(), meaFit + QStringLiteral("_BF"), ctx.s.wpl, move))
        return;
    ctx.bestFitShiftA = move.A;
    ctx.bestFitShiftB = move.B;
    ctx.bestFitRotation = move.C;
    // A rotation the data leave open (the engine fitted by the shift alone) is said, not shown.
    engine::BestFitMove engineMove;
    const bool rotationOpen = engine::BestFitOf(fitResult, engineMove) && !engineMove.rotationDetermined;
    ctx.bestFitValues = QStringLiteral("Bestfit : %1:%2, %3:%4, Rot:%5")
                            .arg(fitAxisLetter(ctx.s.wpl, 0))
                            .arg(fitNumber(move.A))
                            .arg(fitAxisLetter(ctx.s.wpl, 1))
                            .arg(fitNumber(move.B))
                            .arg(rotationOpen ? QStringLiteral("not determined") : fitNumber(move.C));
}

void CreateStackTwistDim(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Stack/Twist..."));
    const auto& rows = ctx.s.rows;
    if (!rows[11].Enabled && !rows[12].Enabled && !rows[13].Enabled)
        return;
    InsertFitDataDimension(ctx.s.wpl, ctx.s.N + QStringLiteral("_Best-fit_Data"), {rows[11], rows[12], rows[13]},
                           {ctx.bestFitShiftA, ctx.bestFitShiftB, ctx.bestFitRotation},
                           ctx.measured() + QStringLiteral("_forBF_BF"), ctx.measured() + QStringLiteral("_forBF"));
}

void InsertFitDataDimension(const QString& wpl, const QString& name, const std::array<AirfoilParameterRow, 3>& rows,
                            const std::array<double, 3>& actual, const QString& fitElement, const QString& fitted)
{
    plotwerk::Draw2D& store = fitStore();
    plotwerk::PSeq& e = fitNewDimension(store, name, 19, wpl);
    for (size_t k = 0; k < 3; ++k)
        store.LoadLine(rows[k].Enabled ? 1 : 0, rows[k].Nominal, 0, 0, 0, actual[k], 0, rows[k].UT, rows[k].LT);
    e.Visible = true;
    e.Rif = fitElement;
    e.Rif1 = fitted;
    e.C = 9;
    store.SavePseq(name);
}

void PrepareComparison(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Prepare for comparison..."));
    const QString m = ctx.measured(), bf = m + QStringLiteral("_forBF_BF");
    if (!ctx.inputsPresent({bf}, QStringLiteral("Prepare for comparison")))
        return;
    for (const char* suffix : {"", "_Segm_CV", "_Segm_CC", "_Segm_LE", "_Segm_TE", "_MCL", "_CntctL_CRV"}) {
        const QString element = m + QLatin1String(suffix);
        if (!fitStore().HasPseqName(element))
            continue;
        generate::ShiftCurves2(ctx.s.wpl, bf, element, false, false);
        generate::RotateCurves2(ctx.s.wpl, bf, element, false, false);
    }
    engine::BestFitMove move;
    move.A = ctx.bestFitShiftA, move.B = ctx.bestFitShiftB, move.C = ctx.bestFitRotation;
    const QString circle = m + QStringLiteral("_MaxDia");
    engine::MoveByBestFit(fitStore(), circle, ctx.s.wpl, move);
    // A circle is its centre: the two parameters named by the plane's letters move the same way.
    plotwerk::Draw2D& store = fitStore();
    if (!store.LoadPseqName(circle))
        return;
    const QString first = ctx.s.wpl.left(1), second = ctx.s.wpl.mid(1, 1);
    double a = store.GetDoubleProp(first), b = store.GetDoubleProp(second), u = 0, v = 1;
    if (geom::Rot2D(a, b, 0, 1, a, b, u, v, move.A, move.B, move.C)) {
        store.SetDoubleProp(first, a);
        store.SetDoubleProp(second, b);
    }
}

void CompareSections(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Compare..."));
    const QString n = ctx.s.N, m = ctx.measured();
    const QString cvRes = QStringLiteral("GlobalCV_") + n, ccRes = QStringLiteral("GlobalCC_") + n;
    const QString whole = QStringLiteral("Global_") + n, full = QStringLiteral("GlobalFull_") + n;
    const modOthers::ExpressionValue amp = modOthers::EvaluateExpression(ctx.s.ampG);
    if (amp.isError()) {
        ctx.log(QStringLiteral(" Amplification \"%1\" is not a number: 1 is used").arg(ctx.s.ampG));
        ctx.ampG = 1;
    } else
        ctx.ampG = amp.toDouble();
    fitCompare(ctx, n + QStringLiteral("_Segm_CV"), m + QStringLiteral("_Segm_CV"), cvRes, 0);
    fitCompare(ctx, n + QStringLiteral("_Segm_CC"), m + QStringLiteral("_Segm_CC"), ccRes, 0);
    if (fitStore().HasPseqName(cvRes))
        InsertFormDimension(ctx.s.wpl, n + QStringLiteral("_Convex_Form"), cvRes, 8);
    if (fitStore().HasPseqName(ccRes))
        InsertFormDimension(ctx.s.wpl, n + QStringLiteral("_Concav_Form"), ccRes, 7);
    switch (ctx.s.wholeShow) {
    case 1:
        fitSetAmplification(ctx, cvRes);
        fitSetAmplification(ctx, ccRes);
        fitCompare(ctx, n, m, full, 1);
        fitSetAmplification(ctx, full);
        break;
    case 2: {
        const QString nomFit = QStringLiteral("_") + n + QStringLiteral("_forBF");
        fitMerge(nomFit, fitSidesAndLeadingEdge(n, ctx.segmentOrientation));
        fitCompare(ctx, nomFit, m, whole, 0);
        fitSetAmplification(ctx, whole);
        fitCompare(ctx, n, m, full, 1);
        fitSetAmplification(ctx, full);
        break;
    }
    default:
        fitCompare(ctx, n, m, whole, 1);
        fitSetAmplification(ctx, whole);
        CopyRunElement(whole, full);
        break;
    }
}

} // namespace airfoil
