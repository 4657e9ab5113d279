// The first three stages of the airfoil run: both sections get their mean line construction and
// are joined again from their four segments in one running order; the measured section is
// worked on as the copy "_" + M, cleaned up first when asked.
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/MeanLine.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "core/ExpressionEval.h"

namespace airfoil {

namespace {

plotwerk::Draw2D& prepareStore() { return core::mainWindow()->Draw2D1(); }

// Segments in join order: the convex side first, then by the nominal's orientation.
QStringList joinOrder(const QString& base, bool orientation)
{
    const QStringList tail = orientation ? QStringList{"_Segm_LE", "_Segm_CC", "_Segm_TE"}
                                         : QStringList{"_Segm_TE", "_Segm_CC", "_Segm_LE"};
    QStringList names{QString(), base + "_Segm_CV"};   // entry 0 stays empty: entry 1 gives the properties
    for (const QString& s : tail)
        names << base + s;
    return names;
}

// The mean line construction with every result; false (the run stops) when it failed.
bool prepareMeanLine(AirfoilRunContext& ctx, const QString& name)
{
    const MeanLineOutcome made =
        CalcMeanLine(name, ctx.s.wpl, ctx.s.LEDir, name, MeanLineChoice::All(), ctx.s.lePerc, ctx.s.tePerc);
    if (made.ok)
        return true;
    ctx.stopped = true;
    return false;
}

double prepareValue(const QString& text)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    return v.isError() ? 0.0 : v.toDouble();
}

} // namespace

void PrepareNominalSection(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Nominals airfoil calculation..."));
    const QString& N = ctx.s.N;
    if (!ctx.inputsPresent({N}, QStringLiteral("Nominal section")) || !prepareMeanLine(ctx, N)) {
        ctx.stopped = true;
        if (ctx.failure.isEmpty() && !prepareStore().HasPseqName(N))
            ctx.failure = QStringLiteral("\"%1\" is not in the document.").arg(N);
        return;
    }
    plotwerk::Draw2D& store = prepareStore();
    ctx.segmentOrientation = modOthers::StartIsNearerToNext(N + "_Segm_CV", N + "_Segm_TE");
    modOthers::MergeElements(store, QStringLiteral("_") + N, joinOrder(N, ctx.segmentOrientation));
    const auto mcl = store.PeekPseqName(N + kSuffixMCL);
    const auto section = store.PeekPseqName(N);
    if (mcl && section && mcl->Count() > 0) {
        const PlanePoints pts = ElementPlanePoints(*section, ctx.s.wpl);
        const PlanePoints line = ElementPlanePoints(*mcl, ctx.s.wpl);
        ctx.nominalTEIndex = static_cast<int>(std::max<std::ptrdiff_t>(0, NearestPointIndex(pts, line.front()))) + 1;
        ctx.nominalLEIndex = static_cast<int>(std::max<std::ptrdiff_t>(0, NearestPointIndex(pts, line.back()))) + 1;
    }
}

void PrepareMeasuredData(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Measured data pre-processing start"));
    plotwerk::Draw2D& store = prepareStore();
    core::MainWindowLink* main = core::mainWindow();
    const QString work = ctx.measured();
    if (!store.LoadPseqName(ctx.s.M)) {
        ctx.stopped = true;
        ctx.failure = QStringLiteral("\"%1\" is not in the document.").arg(ctx.s.M);
        return;
    }
    main->CopyObject(work, true);
    main->ActiveName() = work;
    store.LoadPseqName(work);
    if (!ctx.s.pre)
        return;
    const QString sortWord = ctx.s.reOrder ? QStringLiteral("Y") : QStringLiteral("N");
    if (ctx.s.reOrder || ctx.s.removeEqual) {
        if (frmCalcVectors::Calc2D(work, work, QStringLiteral("Y"), prepareValue(ctx.s.removeEqualLimit), 0, sortWord,
                                   QStringLiteral("Y"), QStringLiteral("L"), 0)
            && store.LoadPseqName(work))
            store.SetBoolProp(QStringLiteral("ShowVectors"), false);
    }
    if (ctx.s.radCor) {
        if (frmRCOR2D::RadCor2D(work, work, QStringLiteral("Y"), sortWord, prepareValue(ctx.s.radCorRadius),
                                QStringLiteral("N"), QStringLiteral("L"))
            && store.LoadPseqName(work))
            store.SetBoolProp(QStringLiteral("ShowVectors"), false);
    }
    store.LoadPseqName(work);
}

void PrepareMeasuredSection(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Measured airfoil calculation start..."));
    const QString work = ctx.measured();
    if (!ctx.inputsPresent({work}, QStringLiteral("Measured section")) || !prepareMeanLine(ctx, work))
        return;
    modOthers::MergeElements(prepareStore(), work, joinOrder(work, ctx.segmentOrientation));
}

} // namespace airfoil
