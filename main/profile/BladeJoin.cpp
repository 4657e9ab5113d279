#include "profile/BladeJoin.h"

#include "airfoil/AirfoilGeometry.h"
#include "airfoil/AirfoilMeasure.h"
#include "profile/BladeJoinCrossings.h"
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

#include <algorithm>
#include <optional>
#include <vector>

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

bool joinSort(const QString& name, double threshold)
{
    return frmCalcVectors::Calc2D(name, name, QStringLiteral("1"), threshold, 0, QStringLiteral("Y"), QStringLiteral("1"),
                                  QStringLiteral("L"), 0);
}

airfoil::PlanePoints joinPlanePoints(plotwerk::Draw2D& store, const QString& name, const QString& wpl)
{
    const auto e = store.PeekPseqName(name);
    return e ? airfoil::ElementPlanePoints(*e, wpl) : airfoil::PlanePoints{};
}

ScanEnds joinEnds(plotwerk::Draw2D& store, const QString& name, const QString& wpl)
{
    const airfoil::PlanePoints pts = joinPlanePoints(store, name, wpl);
    return pts.empty() ? ScanEnds{} : ScanEnds{pts.front(), pts.back()};
}

// Every crossing the engine's curve intersection finds; none when the run fails.
std::optional<airfoil::PlanePoints> joinCrossings(plotwerk::Draw2D& store, const JoinCopies& copies, const QString& wpl)
{
    const auto closed = [&store](const QString& name) {
        const auto e = store.PeekPseqName(name);
        return e && e->Closed ? QStringLiteral("Y") : QStringLiteral("N");
    };
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveIntersectCurve(wpl, closed(copies.first), closed(copies.second)), {copies.first, copies.second});
    if (!run.ok || run.result.blocks.empty())
        return std::nullopt;
    airfoil::PlanePoints crossings;
    for (const engine::ResultRow& r : run.result.blocks.front().rows)
        crossings.push_back(joinPlanePoint(wpl, r[engine::ColX], r[engine::ColY], r[engine::ColZ]));
    return crossings;
}

// The copies' pieces between the two joints, when both are found.
std::optional<JoinPieces> joinCut(plotwerk::Draw2D& store, const JoinCopies& copies, const ScanEnds& ends1,
                                  const ScanEnds& ends2, const QString& wpl)
{
    const std::optional<airfoil::PlanePoints> crossings = joinCrossings(store, copies, wpl);
    if (!crossings)
        return std::nullopt;
    return JoinCut(joinPlanePoints(store, copies.first, wpl), joinPlanePoints(store, copies.second, wpl), *crossings,
                   ends1, ends2);
}

// The copy keeps only the points of its piece, in the piece's order (read backwards when
// `backwards`).
void joinKeepPiece(plotwerk::Draw2D& store, const QString& name, const ScanPiece& piece, bool backwards)
{
    if (!store.LoadPseqName(name))
        return;
    std::vector<plotwerk::Point>& pts = store.GetPSeq()->points();
    std::vector<plotwerk::Point> kept;
    for (const size_t k : PieceIndexes(piece))
        kept.push_back(pts[k]);
    if (backwards)
        std::reverse(kept.begin(), kept.end());
    pts = std::move(kept);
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
    if (!engine::AcceptNewName(ResName))
        return false;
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
    const QString notSorted = QStringLiteral("The curves could not be sorted: nothing was joined.");
    // Sorted and cleaned, each scan's ends as they are then: crossings on the pieces its ends
    // are lengthened by count only where the scans themselves do not cross.
    if (sorting && !(joinSort(copies.first, limit.toDouble()) && joinSort(copies.second, limit.toDouble())))
        return joinRefuse(store, copies, notSorted);
    const ScanEnds ends1 = joinEnds(store, copies.first, wpl), ends2 = joinEnds(store, copies.second, wpl);
    const auto lengthen = [&](int F) {
        joinExtendEnds(store, copies.first, F, wpl);
        joinExtendEnds(store, copies.second, F, wpl);
    };
    if (sorting)
        lengthen(10);
    std::optional<JoinPieces> pieces = joinCut(store, copies, ends1, ends2, wpl);
    // A second try sorts again and lengthens the ends 30 times; unsorted copies are as they
    // were, and the same search would find the same.
    if (!pieces && sorting) {
        if (!(joinSort(copies.first, limit.toDouble()) && joinSort(copies.second, limit.toDouble())))
            return joinRefuse(store, copies, notSorted);
        lengthen(30);
        pieces = joinCut(store, copies, ends1, ends2, wpl);
    }
    if (!pieces)
        return joinRefuse(store, copies,
                          QStringLiteral("The curves \"%1\" and \"%2\" do not cross each other twice with points of "
                                         "each between the crossings: nothing was joined.")
                              .arg(C1, c2));
    // Sorted, the outline runs counter-clockwise in the work plane, whichever way the scans
    // were listed; otherwise it runs as scan 1 does.
    bool backwards = false;
    if (sorting) {
        airfoil::PlanePoints outline;
        for (const auto& [name, piece] : {std::pair{copies.first, pieces->first}, std::pair{copies.second, pieces->second}}) {
            const airfoil::PlanePoints scan = joinPlanePoints(store, name, wpl);
            for (const size_t k : PieceIndexes(piece))
                outline.push_back(scan[k]);
        }
        backwards = airfoil::TwiceSignedArea(outline) < 0;
    }
    joinKeepPiece(store, copies.first, pieces->first, backwards);
    joinKeepPiece(store, copies.second, pieces->second, backwards);

    store.DeletePseqName(ResName);
    modOthers::MergeElements(store, ResName, {copies.first, copies.second});
    store.DeletePseqName(copies.first);
    store.DeletePseqName(copies.second);
    if (sorting) {
        if (joinSort(ResName, limit.toDouble()) && store.LoadPseqName(ResName))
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
