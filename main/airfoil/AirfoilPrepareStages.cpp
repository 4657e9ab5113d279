// The first three stages of the airfoil run: both sections get their mean line construction and
// are joined again from their four segments in one running order; the measured section is
// worked on as the copy "_" + M, cleaned up first when asked. Each section is joined in the
// order its own segments run, and the measured sides take the nominal's names by where they lie
// round the section, so the sides compared are the same sides whatever either section's camber.
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/MeanLine.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "core/ExpressionEval.h"

#include <optional>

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

// Whether the convex segment of the section `base` runs counter-clockwise from its trailing to
// its leading edge (SideRunsCounterClockwise); nothing when a segment or an edge point is missing
// or empty.
std::optional<bool> prepareConvexCounterClockwise(const AirfoilRunContext& ctx, const QString& base)
{
    plotwerk::Draw2D& store = prepareStore();
    const auto cv = store.PeekPseqName(base + "_Segm_CV"), cc = store.PeekPseqName(base + "_Segm_CC");
    const auto te = store.PeekPseqName(base + kSuffixTE), le = store.PeekPseqName(base + kSuffixLE);
    if (!cv || !cc || !te || !le || cv->Count() == 0 || cc->Count() == 0)
        return std::nullopt;
    return SideRunsCounterClockwise(ElementPlanePoints(*cv, ctx.s.wpl), ElementPlanePoints(*cc, ctx.s.wpl),
                                    ElementPlanePosition(*te, ctx.s.wpl), ElementPlanePosition(*le, ctx.s.wpl));
}

// The engine calls the side facing the centre of its fan of cutting lines concave; on a
// symmetric or all but symmetric section which side that is, is a matter of chance. The measured
// side that lies where the nominal's convex side lies, round the section, is the measured convex
// side: the two segments change their points (they are copies of one element otherwise).
void pairMeasuredSides(const AirfoilRunContext& ctx)
{
    const QString work = ctx.measured();
    const std::optional<bool> nominal = prepareConvexCounterClockwise(ctx, ctx.s.N);
    const std::optional<bool> measured = prepareConvexCounterClockwise(ctx, work);
    if (!nominal || !measured || *nominal == *measured)
        return;
    plotwerk::Draw2D& store = prepareStore();
    store.LoadPseqName(work + "_Segm_CV");
    const std::shared_ptr<plotwerk::PSeq> cv = store.GetPSeq();
    store.LoadPseqName(work + "_Segm_CC");
    const std::shared_ptr<plotwerk::PSeq> cc = store.GetPSeq();
    std::swap(cv->points(), cc->points());
    ctx.log(QStringLiteral(" Measured sides paired with the nominal's: convex and concave exchanged"));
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
    pairMeasuredSides(ctx);
    ctx.measuredSegmentOrientation = modOthers::StartIsNearerToNext(work + "_Segm_CV", work + "_Segm_TE");
    modOthers::MergeElements(prepareStore(), work, joinOrder(work, ctx.measuredSegmentOrientation));
}

} // namespace airfoil
