#include "curve/functions/F4CompareCurves.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/PointOrdering.h"
#include "curve/geometry/PolygonArea.h"
#include "curve/geometry/ScanGaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace curve {

bool F4CompareCurves::calculate()
{
    const Dat2dPar& p = par();
    logDebug("in F4CompareCurves nam: %s, curveclosed=%c, plane=%d\nmaterial=%c, external=%d\n"
             "EvaluationPlace=%d, EvaluationDirection=%d",
             p.result.c_str(), p.closed ? 'Y' : 'N', p.plane, p.material, p.external ? 1 : 0, p.evaluationPlace,
             p.evaluationDirection);
    if (p.evaluationPlace != 1 && p.evaluationPlace != 2) {
        logError("EvaluationPlace unknown");
        return false;
    }
    const bool firstEvaluated = p.evaluationPlace == 1;
    const Element* evaluated = requireInput(firstEvaluated ? 0 : 1);
    const Element* reference = requireInput(firstEvaluated ? 1 : 0);
    if (!evaluated || !reference)
        return false;
    int direction = p.evaluationDirection == 2 ? 2 : 1;
    if (!firstEvaluated) {
        if (p.evaluationDirection != 1 && p.evaluationDirection != 2) {
            logError("EvaluationDirection unknown");
            return false;
        }
        direction = p.evaluationDirection == 1 ? 2 : 1;
    }
    // The reference's rows are given back before the evaluated points are made, which then
    // take their place instead of fresh memory.
    if (!curve::inputTo2D(reference_, reference->rows, p.plane))
        return false;
    releaseInputRows(firstEvaluated ? 1 : 0);
    if (!curve::inputTo2D(points_, evaluated->rows, p.plane))
        return false;
    // Output element 1 carries the evaluated rows; the inputs' rows are not read again.
    takeInputRows(firstEvaluated ? 0 : 1, output1().rows);
    if (p.sort) {
        logDebug("sorting the points");
        // Under the closed flag a list is ordered across its seam only where it closes: ordered
        // across the seam, a scan of part of the outline would have its two far ends joined and
        // a stretch of it listed backwards. A list that does not close as given is ordered as an
        // open path, and across its seam too where it closes then.
        std::vector<Row>* rows = outputs().empty() ? nullptr : &output1().rows;
        const auto order = [&p](PointList& list, std::vector<Row>* withRows) {
            if (p.closed && !closingGap(list)) {
                curve::sortPoints(list, withRows, true);
                return;
            }
            curve::sortPoints(list, withRows, false);
            if (p.closed && !closingGap(list))
                curve::sortPoints(list, withRows, true);
        };
        order(points_, rows);
        order(reference_, nullptr);
    }
    deleteDuplicates();
    deleteLocalDuplicates(reference_);
    // A list under the closed flag whose last point lies far from its first (a scan of part of
    // a closed nominal) is open there: joined up, its closing piece would stand for a part of
    // the contour nobody measured. Its normals are taken as an open curve's and turned as a
    // closed one's.
    const bool evaluatedClosed = p.closed && !closingGap(points_);
    const bool referenceClosed = p.closed && !closingGap(reference_);
    for (const auto& [closed, which] : {std::pair {evaluatedClosed, "evaluated"}, std::pair {referenceClosed, "reference"}})
        if (p.closed && !closed)
            logNote("The %s curve is not closed (its last point lies far from its first): it is compared as an open "
                    "curve",
                    which);
    // A measured reference with gaps is compared as separate runs: no point takes a crossing
    // on the chord bridging a gap.
    const ScanGaps gaps = firstEvaluated ? ScanGaps(reference_, referenceClosed) : ScanGaps();
    if (!gaps.empty())
        logNote("The measured curve has %d gaps (consecutive points far farther apart than its spacing around "
                "them): it is compared as %d separate runs",
                static_cast<int>(gaps.count()), static_cast<int>(gaps.count() + (referenceClosed ? 0 : 1)));
    if (!calcVectors(evaluatedClosed))
        return false;
    // A part of a closed outline takes its side once the reference is at hand (below).
    const bool partOfOutline = p.closed && !evaluatedClosed;
    if (!partOfOutline)
        orientNormals();

    ParamCurve curve;
    if (!curve.init(reference_, referenceClosed)) {
        logError("The reference curve cannot carry a spline");
        return false;
    }
    // The reference's spikes and dents, marked once: the side of its material and the
    // crossings on their flanks both read the run under them.
    const RaisedSamples raised(curve);
    OwnWall wall(points_, evaluatedClosed, curve, raised);
    if (partOfOutline && turnPartNormals(points_, reference_, referenceClosed, wall.referenceSense(), p.external)) {
        flipNormals(points_);
        wall.normalsTurned();
    }
    logDebug("the reference's material side against the evaluated normals: %d", wall.referenceSense());
    // The spline holds the reference from here on: its list is given back, and the searches'
    // indexes take its place instead of fresh memory.
    PointList().swap(reference_);
    std::vector<int> noResult;
    const size_t compared = points_.size();
    const NoCounterpart none = direction == 2 ? deviationsToClosest(points_, curve, raised, wall, gaps, noResult)
                                              : deviationsAlongNormals(points_, curve, raised, wall, gaps, noResult);
    if (none.total() > 0)
        logNote("%d of %d points were dropped: no counterpart on the reference curve (%s)",
                static_cast<int>(none.total()), static_cast<int>(compared), none.reasons().c_str());
    removePoints(noResult);
    if (wall.senseDoubt() == ReferenceSense::Doubt::againstTheWayRound && !points_.empty())
        logNote("The side of the reference was told from where it lies nearest the evaluated points, though the "
                "way the two lie round the outline tells the other side: if they are two faces of the part, the "
                "deviations read across it");
    if (wall.senseDoubt() == ReferenceSense::Doubt::pairsAlone && !points_.empty())
        logNote("The side of the reference was told only from where it lies nearest the evaluated points, %.4g "
                "apart, nothing else in the input telling it: if they are two faces of the part, the deviations "
                "read across it", wall.sensePairsApart());
    if (const size_t out = dropOutOfTolerance())
        logNote("%d of %d points were dropped: their deviation reaches the tolerance %g", static_cast<int>(out),
                static_cast<int>(compared), std::fabs(p.nomtol));
    flipNormals(points_);
    if (firstEvaluated)
        negateValues();
    storeOutput();
    return true;
}

bool F4CompareCurves::turnPartNormals(const PointList& evaluated, const PointList& reference, bool referenceClosed,
                                      int sense, bool external)
{
    // The evaluated normals lie on the left of its travel. They point out of the outline
    // where the outline runs the other way round than the evaluated points: the reference's
    // way round (from its own area's sign) carried over by the side its material lies on
    // (sense: +1 when the evaluated normals match the reference's right-hand ones), when the
    // reference is the whole outline or, open, encloses more with its chord than the evaluated
    // points do; else the evaluated points' own way round, closed by their chord.
    const double own = signedPolygonArea(evaluated), other = signedPolygonArea(reference);
    bool outwards = own < 0;
    if (sense != 0 && (referenceClosed || std::fabs(other) > std::fabs(own)) && other != 0)
        outwards = sense * other > 0;
    return outwards != external;
}

std::string F4CompareCurves::NoCounterpart::reasons() const
{
    std::string why;
    const auto add = [&why](size_t count, const char* text) {
        if (count > 0)
            why += (why.empty() ? "" : "; ") + std::to_string(count) + text;
    };
    add(missed, " of them missed it along their normals");
    add(beyondEnd, " of them crossed it only far beyond their distance from it");
    add(beyondSpan, " of them lie beyond its ends");
    add(facing, " of them meet it only on another wall of the part");
    add(closestBeyond, " of them lie beyond an end of it");
    add(gap, " of them face a gap in it, where nothing was measured");
    add(undecided, " of them cannot tell their own wall: the input does not show which side of the reference its "
                   "material lies on");
    return why;
}

F4CompareCurves::Reason F4CompareCurves::crossingOf(size_t i, const Vec2& n, int side, double past,
                                                    const CurveLineCrossings& crossings, const RaisedSamples& raised,
                                                    CurveLineCrossings::Search& search, const OwnWall& wall,
                                                    OwnWall::Scratch& scratch, const std::vector<ReferenceEnd>& ends,
                                                    const ScanGaps& gaps, double margin, Point2D& nearest, double& best,
                                                    int flankDepth)
{
    const Point2D& p = wall.evaluated()[i];
    const Vec2 at {p.x, p.y};
    search.side = side;
    search.beyond = past;
    const bool found = crossings.findNearestBetweenPoints(n.x, n.y, p.x, p.y, nearest, best, search);
    search.side = 0;
    search.beyond = 0;
    if (!found)
        return Reason::Missed;
    // A crossing on a chord bridging a gap stands for nothing measured: the point faces the
    // gap, unless the samples themselves cross its line as near (a list whose order jumps
    // along a stretch it holds elsewhere).
    if (gaps.isBridge(search.lastItem)) {
        Point2D measured;
        double distance = 0;
        search.skip = &gaps;
        search.side = side;
        search.beyond = past;
        const bool again = crossings.findNearestBetweenPoints(n.x, n.y, p.x, p.y, measured, distance, search);
        search.skip = nullptr;
        search.side = 0;
        search.beyond = 0;
        if (!again || !(distance <= best + 1e-3 * (1 + best)))
            return Reason::Gap;
        nearest = measured;
        best = distance;
    }
    // A flank of a spike or dent measures the run it stands on: not a wall past the run's end
    // nor another wall of the part. The point's own wall may lie past it along the line (a
    // dent through a thin part, beside the face it dents): up to a few flanks are passed.
    if (const Reason flank = flankOfRaisedSamples(i, n, search.lastItem, Vec2 {nearest.x, nearest.y}, crossings,
                                                  raised, wall, scratch, ends, margin);
        flank != Reason::None) {
        // On the point's other side first (where none was asked for), then past the flank.
        const int towards = (nearest.x - p.x) * n.x + (nearest.y - p.y) * n.y > 0 ? 1 : -1;
        for (const auto& [sideNow, pastNow] : {std::pair {-towards, 0.0}, std::pair {towards, best}}) {
            if (flankDepth >= kFlanksPassed || (side != 0 && sideNow != side))
                continue;
            Point2D further;
            double distance = 0;
            if (crossingOf(i, n, sideNow, pastNow, crossings, raised, search, wall, scratch, ends, gaps, margin,
                           further, distance, flankDepth + 1)
                == Reason::None) {
                nearest = further;
                best = distance;
                return Reason::None;
            }
        }
        return flank;
    }
    // Where the input does not tell which side of the reference is its material, no crossing
    // off the point is known to be its own wall.
    if (best > CurveLineCrossings::kOnLine && wall.referenceSense() == 0)
        return Reason::Undecided;
    if (passesAnEnd(ends, at, n, best, margin))
        return Reason::BeyondEnd;
    // A point lying on the reference is its own crossing; any other crossing counts only on
    // the point's own wall. The reference's direction there is taken over chords reaching a
    // quarter of the crossing's distance (up to 8 of them), so that rounding of dense points
    // does not turn it, nor a narrow feature sampled by a few points; where the chord of the
    // crossing's own interval faces the point's way clearly (OwnWall::kClearlyFacing), that
    // chord tells as much.
    Vec2 along;
    if (best > CurveLineCrossings::kOnLine) {
        along = crossings.chordAtLast(search);
        if (!(wall.referenceFacing(n, along) > OwnWall::kClearlyFacing)) {
            const std::array<Vec2, 2> d = crossings.directionsAtLast(search, best / 4);
            along = Vec2 {d[0].x + d[1].x, d[0].y + d[1].y};
        }
        if (!wall.holds(i, n, Vec2 {nearest.x, nearest.y}, along, scratch)
            || facesAwayOverReach(n, best, crossings, raised, search, wall))
            return liesBeyondAnEnd(ends, at, best, margin) ? Reason::BeyondSpan : Reason::Facing;
        if (glancesPastTheRun(ends, at, best, margin, wall.referenceFacing(n, along)))
            return Reason::BeyondSpan;
    }
    // A point past the run's end reads none of the end samples' chords.
    if (pastTheRunAtItsEnd(ends, search.lastItem, at, n))
        return Reason::BeyondSpan;
    // A crossing looked for past another wall measures the point's own wall only where the
    // reference there faces the point's way clearly and, of the evaluated points facing that
    // way, the point's own stretch lies nearest to it.
    if ((side != 0 || past > 0)
        && !(best > CurveLineCrossings::kOnLine && wall.referenceFacing(n, along) > OwnWall::kClearlyFacing
             && wall.measuresOwnStretch(i, n, Vec2 {nearest.x, nearest.y})))
        return Reason::Facing;
    // Past another wall on the same side, the crossing measures the point's wall moved through
    // a thin part only where no part of the evaluated curve facing across or away lies nearer
    // to it than the point does: the far flank of a bump on the wall across the part is that
    // wall's.
    if (past > 0 && wall.anotherPartNear(at, n, Vec2 {nearest.x, nearest.y}, best))
        return Reason::Facing;
    return Reason::None;
}

bool F4CompareCurves::facesAwayOverReach(const Vec2& n, double best, const CurveLineCrossings& crossings,
                                         const RaisedSamples& raised, const CurveLineCrossings::Search& search,
                                         const OwnWall& wall)
{
    // The chords within a few of the crossing see only what stands there: a bump or hollow
    // wider than a spike, on the wall across the part, turns its flanks any way. Over a quarter
    // of the crossing's distance (from where the reference lies about that far from it, either way)
    // it shows the wall it stands on; where that wall faces away from the point, the crossing
    // is on another wall. Where the two ways differ by more than 120 degrees (round a tip
    // within reach) they tell no wall; where the reference ends within reach on one side, the
    // other tells. A reach of up to 8 of the curve's usual chords sees no farther than the
    // directions at the crossing do (and no foot of a bump wider than a spike): nothing to add.
    if (!(best / 4 > 8 * crossings.typicalChord()))
        return false;
    const std::array<Vec2, 2> d = crossings.directionsOverLength(search, best / 4, raised);
    const Vec2 wide {d[0].x + d[1].x, d[0].y + d[1].y};
    const bool bothSides = (d[0].x != 0 || d[0].y != 0) && (d[1].x != 0 || d[1].y != 0);
    if (bothSides ? !(wide.x * wide.x + wide.y * wide.y > 1) : !(wide.x * wide.x + wide.y * wide.y > 0))
        return false;
    return wall.referenceFacing(n, wide) < -OwnWall::kFacingAway;
}

void F4CompareCurves::NoCounterpart::count(Reason why)
{
    switch (why) {
    case Reason::Missed: ++missed; break;
    case Reason::BeyondEnd: ++beyondEnd; break;
    case Reason::BeyondSpan: ++beyondSpan; break;
    case Reason::Facing: ++facing; break;
    case Reason::ClosestBeyond: ++closestBeyond; break;
    case Reason::Gap: ++gap; break;
    case Reason::Undecided: ++undecided; break;
    case Reason::None: break;
    }
}

F4CompareCurves::NoCounterpart F4CompareCurves::deviationsAlongNormals(PointList& evaluated, Spline& reference,
                                                                      const RaisedSamples& raised, const OwnWall& wall,
                                                                      const ScanGaps& gaps, std::vector<int>& noResult)
{
    const CurveLineCrossings crossings(reference);
    const double margin = farMargin(reference);
    const std::vector<ReferenceEnd> ends = referenceEnds(reference, raised);
    // Each point's search is its own: the points are cut into pieces searched side by side,
    // each piece listing its points without a counterpart, joined in order afterwards.
    constexpr size_t kPointsPerPiece = 4096;
    const size_t pieces = pieceCount(evaluated.size(), kPointsPerPiece);
    std::vector<std::vector<int>> missing(pieces);
    std::vector<NoCounterpart> counts(pieces);
    forEachPiece(evaluated.size(), kPointsPerPiece, [&](size_t chunk, size_t begin, size_t end) {
        CurveLineCrossings::Search search;
        OwnWall::Scratch scratch;
        for (size_t i = begin; i < end; ++i) {
            Point2D& p = evaluated[i];
            const Vec2 n {p.u, p.v};
            // The nearest crossing; where it lies on another wall, the nearest one on the
            // point's other side may be its own (beside a thin part's edge moved across, the
            // far face passes nearer behind the point than its own face does before it).
            Point2D nearest;
            double best = 0;
            Reason why = crossingOf(i, n, 0, 0, crossings, raised, search, wall, scratch, ends, gaps, margin, nearest,
                                    best);
            if (why == Reason::Facing) {
                // On the point's other side first, then past that crossing on its side (a thin
                // part moved by more than its thickness: its near face lies between).
                const int side = (nearest.x - p.x) * n.x + (nearest.y - p.y) * n.y > 0 ? 1 : -1;
                for (const auto& [towards, past] : {std::pair {-side, 0.0}, std::pair {side, best}}) {
                    Point2D other;
                    double distance = 0;
                    if (crossingOf(i, n, towards, past, crossings, raised, search, wall, scratch, ends, gaps, margin,
                                   other, distance)
                        == Reason::None) {
                        why = Reason::None;
                        nearest = other;
                        best = distance;
                        break;
                    }
                }
            }
            if (why != Reason::None) {
                missing[chunk].push_back(static_cast<int>(i));
                counts[chunk].count(why);
                continue;
            }
            p.a = best;
            const Vec2 ahead {p.x + 0.001 * p.u, p.y + 0.001 * p.v};
            const Vec2 behind {p.x - 0.001 * p.u, p.y - 0.001 * p.v};
            if (pointDistance(behind, nearest) < pointDistance(ahead, nearest))
                p.a = -p.a;
        }
    });
    NoCounterpart total;
    for (size_t k = 0; k < pieces; ++k) {
        noResult.insert(noResult.end(), missing[k].begin(), missing[k].end());
        total.missed += counts[k].missed;
        total.beyondEnd += counts[k].beyondEnd;
        total.beyondSpan += counts[k].beyondSpan;
        total.facing += counts[k].facing;
        total.gap += counts[k].gap;
        total.undecided += counts[k].undecided;
    }
    return total;
}

F4CompareCurves::Reason F4CompareCurves::flankOfRaisedSamples(size_t i, const Vec2& n, int item, const Vec2& crossing,
                                                              const CurveLineCrossings& crossings,
                                                              const RaisedSamples& raised, const OwnWall& wall,
                                                              OwnWall::Scratch& scratch,
                                                              const std::vector<ReferenceEnd>& ends, double margin)
{
    const Point2D& point = wall.evaluated()[i];
    const Vec2 p {point.x, point.y};
    // The run's line, and the stretch of it under the spike or dent (from `from` along it): at
    // an end, from the run's end a few samples in to the farthest end sample, half a chord on.
    RaisedSamples::Run run;
    const ReferenceEnd* end = nullptr;
    double lowest = 0, highest = 0;
    if (raised.runUnder(item, run)) {
        lowest = -run.spacing;
        highest = run.length + run.spacing;
    } else {
        for (const ReferenceEnd& e : ends)
            if (e.raised && item >= e.first && item < e.first + e.items)
                end = &e;
        if (!end)
            return Reason::None;
        // In the curve's order the run leads out of the last end and into the first one.
        const double sense = end->first == 0 ? -1 : 1;
        run.from = end->base;
        run.along = Vec2 {sense * end->run.x, sense * end->run.y};
        run.spacing = end->chord;
        lowest = sense > 0 ? -end->chord : -(end->reach + 0.5 * end->chord);
        highest = sense > 0 ? end->reach + 0.5 * end->chord : end->chord;
    }
    // The spline loops round a narrow spike or dent: a crossing farther than a spacing from
    // the chord it lies in is such a loop, where nothing was measured.
    const Spline& curve = crossings.curve();
    const Vec2 a = curve.pointAt(item), b = curve.pointAt((item + 1) % curve.pointCount());
    const Vec2 chord {b.x - a.x, b.y - a.y};
    const double share = std::clamp(((crossing.x - a.x) * chord.x + (crossing.y - a.y) * chord.y)
                                        / std::max(chord.x * chord.x + chord.y * chord.y, 1e-300),
                                    0.0, 1.0);
    const bool loop = pointDistance(crossing, Vec2 {a.x + share * chord.x, a.y + share * chord.y}) > run.spacing;
    const auto along = [&run](const Vec2& q) {
        return (q.x - run.from.x) * run.along.x + (q.y - run.from.y) * run.along.y;
    };
    // A point past the run's end reads no flank of its end samples.
    if (end && end->liesPast(p))
        return Reason::BeyondSpan;
    if (loop)
        return end ? Reason::BeyondSpan : Reason::Facing;
    // Where the point's line meets the run's line: p + t n = from + s along. A line running
    // along the run, or meeting it away from the spike or dent, reads the flank from aside.
    const double across = n.x * run.along.y - n.y * run.along.x;
    if (!(std::fabs(across) > OwnWall::kFacingAway))
        return end ? Reason::BeyondSpan : Reason::Facing;
    const double t = ((run.from.x - p.x) * run.along.y - (run.from.y - p.y) * run.along.x) / across;
    const Vec2 onRun {p.x + t * n.x, p.y + t * n.y};
    const double at = along(onRun);
    if (end && (end->first == 0 ? at < lowest : at > highest))
        return Reason::BeyondSpan;
    if (!(at >= lowest && at <= highest))
        return Reason::Facing;
    // There the run must be the point's own wall.
    if (wall.referenceSense() != 0 && !wall.holds(i, n, onRun, run.along, scratch))
        return liesBeyondAnEnd(ends, p, std::fabs(t), margin) ? Reason::BeyondSpan : Reason::Facing;
    return Reason::None;
}

bool F4CompareCurves::passesAnEnd(const std::vector<ReferenceEnd>& ends, const Vec2& p, const Vec2& n, double crossing,
                                  double margin)
{
    for (const ReferenceEnd& e : ends) {
        const Vec2 fromEnd {p.x - e.point.x, p.y - e.point.y};
        if (!isFarCrossing(crossing, std::hypot(fromEnd.x, fromEnd.y), margin))
            continue;
        // Where the line meets the end's tangent, E + s T: s = cross(p - E, n) / cross(T, n).
        const double across = e.outward.x * n.y - e.outward.y * n.x;
        if (std::fabs(across) < 1e-12) {
            // Along the tangent: the line runs past the end when the point lies beyond it.
            if (fromEnd.x * e.outward.x + fromEnd.y * e.outward.y > 0)
                return true;
            continue;
        }
        const double s = (fromEnd.x * n.y - fromEnd.y * n.x) / across;
        const Vec2 meets {e.point.x + s * e.outward.x, e.point.y + s * e.outward.y};
        if (s > 0 && pointDistance(meets, p) < crossing)
            return true;
    }
    return false;
}

bool F4CompareCurves::glancesPastTheRun(const std::vector<ReferenceEnd>& ends, const Vec2& p, double crossing,
                                         double margin, double facing)
{
    if (!(facing < OwnWall::kFacingAway))
        return false;
    for (const ReferenceEnd& e : ends)
        if (e.liesPast(p) && crossing > pointDistance(p, e.point) + margin)
            return true;
    return false;
}

bool F4CompareCurves::liesBeyondAnEnd(const std::vector<ReferenceEnd>& ends, const Vec2& p, double crossing,
                                      double margin)
{
    for (const ReferenceEnd& e : ends) {
        const Vec2 fromEnd {p.x - e.point.x, p.y - e.point.y};
        if (fromEnd.x * e.outward.x + fromEnd.y * e.outward.y >= 0
            && crossing > std::hypot(fromEnd.x, fromEnd.y) + margin)
            return true;
    }
    return false;
}

F4CompareCurves::NoCounterpart F4CompareCurves::deviationsToClosest(PointList& evaluated, Spline& reference,
                                                                   const RaisedSamples& raised, const OwnWall& wall,
                                                                   const ScanGaps& gaps, std::vector<int>& noResult)
{
    // The search turns each normal towards the point's closest point; the own-wall test reads
    // the normals as oriented, which are given back to the points while it runs.
    std::vector<Vec2> normals(evaluated.size());
    for (size_t i = 0; i < evaluated.size(); ++i)
        normals[i] = Vec2 {evaluated[i].u, evaluated[i].v};
    std::vector<double> feet;
    calcCurveDeviations(evaluated, reference, &noResult, &feet);
    for (size_t i = 0; i < evaluated.size(); ++i) {
        std::swap(evaluated[i].u, normals[i].x);
        std::swap(evaluated[i].v, normals[i].y);
    }
    logDebug("Deleted points= %d", static_cast<int>(noResult.size()));
    NoCounterpart none;
    none.closestBeyond = noResult.size();
    const double margin = farMargin(reference);
    const std::vector<ReferenceEnd> ends = referenceEnds(reference, raised);
    OwnWall::Scratch scratch;
    SplineCursor cursor;
    for (size_t i = 0; i < evaluated.size(); ++i) {
        const Point2D& p = evaluated[i];
        // The closest point lies p.a along the turned normal; one on the point is its own.
        if (std::isnan(feet[i]) || !(std::fabs(p.a) > CurveLineCrossings::kOnLine))
            continue;
        // One inside a chord bridging a gap (not on its end points) was not measured.
        const double interval = std::floor(feet[i]);
        if (feet[i] - interval > 1e-9 && gaps.isBridge(static_cast<std::ptrdiff_t>(interval) % reference.pointCount())) {
            noResult.push_back(static_cast<int>(i));
            ++none.gap;
            continue;
        }
        const Vec2 at {p.x, p.y}, closest {p.x + p.a * normals[i].x, p.y + p.a * normals[i].y};
        if (wall.referenceSense() == 0) {
            noResult.push_back(static_cast<int>(i));
            ++none.undecided;
            continue;
        }
        Vec2 along;
        if (!reference.evalTangent(feet[i], along, cursor))
            along = Vec2 {};
        if (!wall.holds(i, Vec2 {p.u, p.v}, closest, along, scratch)) {
            noResult.push_back(static_cast<int>(i));
            ++(liesBeyondAnEnd(ends, at, std::fabs(p.a), margin) ? none.beyondSpan : none.facing);
        } else if (pastTheRunAtItsEnd(ends, static_cast<int>(interval), at, Vec2 {p.u, p.v})) {
            // Nor does one past the run's end take a closest point on the end samples' chords.
            noResult.push_back(static_cast<int>(i));
            ++none.beyondSpan;
        }
    }
    for (size_t i = 0; i < evaluated.size(); ++i) {
        evaluated[i].u = normals[i].x;
        evaluated[i].v = normals[i].y;
    }
    std::sort(noResult.begin(), noResult.end());
    return none;
}

size_t F4CompareCurves::dropOutOfTolerance()
{
    const double limit = std::fabs(par().nomtol);
    if (limit == 0)
        return 0;
    std::vector<int> out;
    for (size_t i = 0; i < points_.size(); ++i)
        if (std::fabs(points_[i].a) >= limit)
            out.push_back(static_cast<int>(i));
    removePoints(out);
    return out.size();
}

} // namespace curve
