#include "profile/BladeJoin.h"

#include "airfoil/AirfoilGeometry.h"
#include "airfoil/AirfoilMeasure.h"
#include "profile/BladePlane.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/frmCalcVectors.h"
#include "engine/modCurveIFC_parameters.h"

#include <optional>

namespace blade {

namespace {

// The working copies of the two scans, under names no element of the document has.
struct JoinCopies {
    QString first, second;
};

// The first and second work-plane coordinate of a point.
airfoil::PlanePoint joinPlanePoint(const QString& wpl, double x, double y, double z)
{
    if (wpl == QLatin1String("YZ"))
        return {y, z};
    if (wpl == QLatin1String("ZX"))
        return {z, x};
    return {x, y};
}

// Each end point moved away from its neighbour by F times their distance: the end segments
// become F + 1 times as long. Only the two plane coordinates of the two ends change.
void joinExtendEnds(plotwerk::Draw2D& store, const QString& name, int F, const QString& wpl)
{
    if (!store.LoadPseqName(name))
        return;
    std::vector<plotwerk::Point>& pts = store.GetPSeq()->points();
    if (pts.size() < 2)
        return;
    const auto push = [&](plotwerk::Point& end, const plotwerk::Point& next) {
        const airfoil::PlanePoint e = joinPlanePoint(wpl, end.x, end.y, end.z);
        const airfoil::PlanePoint n = joinPlanePoint(wpl, next.x, next.y, next.z);
        SetPlaneCoordinates(end, wpl, {e.a + F * (e.a - n.a), e.b + F * (e.b - n.b)});
    };
    push(pts.front(), pts[1]);
    push(pts.back(), pts[pts.size() - 2]);
}

bool joinSortAndExtend(const QString& name, double threshold, int F, const QString& wpl)
{
    if (!frmCalcVectors::Calc2D(name, name, QStringLiteral("1"), threshold, 0, QStringLiteral("Y"), QStringLiteral("1"),
                                QStringLiteral("L"), 0))
        return false;
    joinExtendEnds(core::mainWindow()->Draw2D1(), name, F, wpl);
    return true;
}

struct JoinCrossings {
    airfoil::PlanePoint first, last;
};

// The lowest and the highest crossing along the plane's first axis (the engine lists them in
// that order); none when the run fails or finds fewer than two distinct crossings.
std::optional<JoinCrossings> joinCrossings(plotwerk::Draw2D& store, const JoinCopies& copies, const QString& wpl)
{
    const auto closed = [&store](const QString& name) {
        const auto e = store.PeekPseqName(name);
        return e && e->Closed ? QStringLiteral("Y") : QStringLiteral("N");
    };
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveIntersectCurve(wpl, closed(copies.first), closed(copies.second)), {copies.first, copies.second});
    if (!run.ok || run.result.blocks.empty() || run.result.blocks.front().rows.size() < 2)
        return std::nullopt;
    const auto& rows = run.result.blocks.front().rows;
    const auto at = [&](const engine::ResultRow& r) {
        return joinPlanePoint(wpl, r[engine::ColX], r[engine::ColY], r[engine::ColZ]);
    };
    const JoinCrossings c{at(rows.front()), at(rows.back())};
    if (c.first.a == c.last.a && c.first.b == c.last.b)
        return std::nullopt;
    return c;
}

// The piece of the curve strictly between its points nearest to the two crossings; false when
// nothing is left between them.
bool joinTrim(plotwerk::Draw2D& store, const QString& name, const JoinCrossings& c, const QString& wpl)
{
    if (!store.LoadPseqName(name))
        return false;
    std::vector<plotwerk::Point>& pts = store.GetPSeq()->points();
    const airfoil::PlanePoints plane = airfoil::ElementPlanePoints(*store.GetPSeq(), wpl);
    const std::ptrdiff_t i1 = airfoil::NearestPointIndex(plane, c.first);
    const std::ptrdiff_t i2 = airfoil::NearestPointIndex(plane, c.last);
    const std::ptrdiff_t lo = std::min(i1, i2), hi = std::max(i1, i2);
    if (lo < 0 || hi - lo < 2)
        return false;
    std::vector<plotwerk::Point> piece(pts.begin() + lo + 1, pts.begin() + hi);
    pts = std::move(piece);
    return true;
}

bool joinRefuse(plotwerk::Draw2D& store, const JoinCopies& copies, const QString& text)
{
    store.DeletePseqName(copies.first);
    store.DeletePseqName(copies.second);
    engine::ReportFailure(text);
    return false;
}

} // namespace

bool CleanBlade(const QString& C1, const QString& c2, const QString& ResName, int Sort, const QString& sThreshold)
{
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    const QString wpl = core::CurrentWorkPlane;
    for (const QString& name : {C1, c2}) {
        const auto e = store.PeekPseqName(name);
        if (!e || e->EleType != QLatin1String("CRV")) {
            engine::ReportFailure(QStringLiteral("The curve \"%1\" is not in the document.").arg(name));
            return false;
        }
    }
    if (C1 == c2) {
        engine::ReportFailure(QStringLiteral("You must select different curves !"), 48);
        return false;
    }
    if (ResName.trimmed().isEmpty() || ResName == C1 || ResName == c2) {
        engine::ReportFailure(QStringLiteral("The joined curve cannot be named \"%1\".").arg(ResName), 48);
        return false;
    }
    const modOthers::ExpressionValue limit = modOthers::EvaluateExpression(sThreshold);
    const bool sorting = Sort != 0 && !limit.isError();

    // Copies of both scans: the user's curves stay as they are until the join is sure.
    JoinCopies copies;
    copies.first = engine::FreeElementName(store, QStringLiteral("_Dummy1"), {ResName});
    copies.second = engine::FreeElementName(store, QStringLiteral("_Dummy2"), {ResName, copies.first});
    for (const auto& [source, copy] : {std::pair{C1, copies.first}, std::pair{c2, copies.second}}) {
        store.AdoptPSeq(plotwerk::PSeq(*store.PeekPseqName(source)));
        store.SavePseq(copy);
    }
    const auto sortBoth = [&](int F) {
        return joinSortAndExtend(copies.first, limit.toDouble(), F, wpl)
            && joinSortAndExtend(copies.second, limit.toDouble(), F, wpl);
    };
    const QString notJoined = QStringLiteral("The curves \"%1\" and \"%2\" do not cross each other twice: nothing was "
                                             "joined.")
                                  .arg(C1, c2);
    if (sorting && !sortBoth(10))
        return joinRefuse(store, copies, QStringLiteral("The curves could not be sorted: nothing was joined."));
    std::optional<JoinCrossings> crossings = joinCrossings(store, copies, wpl);
    if (!crossings) {
        if (sorting && !sortBoth(30))
            return joinRefuse(store, copies, QStringLiteral("The curves could not be sorted: nothing was joined."));
        crossings = joinCrossings(store, copies, wpl);
    }
    if (!crossings)
        return joinRefuse(store, copies, notJoined);
    if (!joinTrim(store, copies.first, *crossings, wpl) || !joinTrim(store, copies.second, *crossings, wpl))
        return joinRefuse(store, copies, QStringLiteral("The curves \"%1\" and \"%2\" keep no points between their crossings: "
                                                "nothing was joined.")
                                     .arg(C1, c2));

    store.DeletePseqName(ResName);
    modOthers::MergeElements(store, ResName, {copies.first, copies.second});
    store.DeletePseqName(copies.first);
    store.DeletePseqName(copies.second);
    if (sorting) {
        if (frmCalcVectors::Calc2D(ResName, ResName, QStringLiteral("1"), limit.toDouble(), 0, QStringLiteral("Y"),
                                   QStringLiteral("1"), QStringLiteral("L"), 0)
            && store.LoadPseqName(ResName))
            store.SetBoolProp(QStringLiteral("ShowVectors"), false);
    }
    store.DeletePseqName(C1);
    store.DeletePseqName(c2);
    store.LoadPseqName(ResName);
    store.SetBoolProp(QStringLiteral("Closed"), true);
    core::mainWindow()->ActiveName() = ResName;
    return true;
}

} // namespace blade
