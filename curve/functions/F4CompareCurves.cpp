#include "curve/functions/F4CompareCurves.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/PlaneMapping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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
        sortPoints();
        sortPoints(reference_);
    }
    deleteDuplicates();
    deleteLocalDuplicates(reference_);
    if (!calcVectors(p.closed))
        return false;
    orientNormals();

    ParamCurve curve;
    if (!curve.init(reference_, p.closed)) {
        logError("The reference curve cannot carry a spline");
        return false;
    }
    // The spline holds the reference from here on.
    PointList().swap(reference_);
    std::vector<int> noResult;
    const size_t compared = points_.size();
    if (direction == 2) {
        deviationsToClosest(points_, curve, noResult);
        if (!noResult.empty())
            logNote("%d of %d points were dropped: no counterpart on the reference curve (%d of them lie beyond an "
                    "end of it)",
                    static_cast<int>(noResult.size()), static_cast<int>(compared), static_cast<int>(noResult.size()));
    } else {
        const NoCounterpart none = deviationsAlongNormals(points_, curve, noResult);
        if (none.total() > 0) {
            std::string why;
            if (none.missed > 0)
                why = std::to_string(none.missed) + " of them missed it along their normals";
            if (none.beyondEnd > 0)
                why += (why.empty() ? "" : "; ") + std::to_string(none.beyondEnd)
                    + " of them crossed it only far beyond their distance from it";
            if (none.beyondSpan > 0)
                why += (why.empty() ? "" : "; ") + std::to_string(none.beyondSpan) + " of them lie beyond its ends";
            if (none.facing > 0)
                why += (why.empty() ? "" : "; ") + std::to_string(none.facing)
                    + " of them meet it only where it faces another part of this curve";
            logNote("%d of %d points were dropped: no counterpart on the reference curve (%s)",
                    static_cast<int>(none.total()), static_cast<int>(compared), why.c_str());
        }
    }
    removePoints(noResult);
    if (const size_t out = dropOutOfTolerance())
        logNote("%d of %d points were dropped: their deviation reaches the tolerance %g", static_cast<int>(out),
                static_cast<int>(compared), std::fabs(p.nomtol));
    flipNormals(points_);
    if (firstEvaluated)
        negateValues();
    storeOutput();
    return true;
}

F4CompareCurves::NoCounterpart F4CompareCurves::deviationsAlongNormals(PointList& evaluated, Spline& reference,
                                                                      std::vector<int>& noResult)
{
    const CurveLineCrossings crossings(reference);
    const double margin = farMargin(reference);
    const std::vector<ReferenceEnd> ends = referenceEnds(reference);
    // Against an open reference, whether a point's own curve faces its crossing: the polyline
    // through the evaluated points, only read while the points are searched.
    std::optional<PolylineCrossings> own;
    if (!ends.empty())
        own.emplace(evaluated, false);
    // Each point's search is its own: the points are cut into pieces searched side by side,
    // each piece listing its points without a counterpart, joined in order afterwards.
    constexpr size_t kPointsPerPiece = 4096;
    const size_t pieces = pieceCount(evaluated.size(), kPointsPerPiece);
    std::vector<std::vector<int>> missing(pieces);
    std::vector<NoCounterpart> counts(pieces);
    forEachPiece(evaluated.size(), kPointsPerPiece, [&](size_t chunk, size_t begin, size_t end) {
        CurveLineCrossings::Search search;
        PolylineCrossings::Scratch scratch;
        for (size_t i = begin; i < end; ++i) {
            Point2D& p = evaluated[i];
            Point2D nearest;
            double best = 0;
            if (!crossings.findNearestBetweenPoints(p.u, p.v, p.x, p.y, nearest, best, search)) {
                missing[chunk].push_back(static_cast<int>(i));
                ++counts[chunk].missed;
                continue;
            }
            if (passesAnEnd(ends, Vec2 {p.x, p.y}, Vec2 {p.u, p.v}, best, margin)) {
                missing[chunk].push_back(static_cast<int>(i));
                ++counts[chunk].beyondEnd;
                continue;
            }
            // A crossing facing another part of the point's own curve is that part's, unless the
            // reference passes by the point itself nearer than by that part (the point's own part
            // was measured: a tilted normal near a corner) and the point does not lie beyond an
            // end of it. A point lying on the reference is its own crossing: at that distance
            // the own curve's crossing near it is the point's own, within rounding.
            double gap = 0;
            if (own && best > CurveLineCrossings::kOnLine
                && ownCurveFaces(*own, Vec2 {p.x, p.y}, Vec2 {p.u, p.v}, Vec2 {nearest.x, nearest.y},
                                 crossings, search, scratch, gap)) {
                const bool beyond = liesBeyondAnEnd(ends, Vec2 {p.x, p.y}, best, margin);
                if (beyond || !crossings.passesWithin(Vec2 {p.x, p.y}, gap, search)) {
                    missing[chunk].push_back(static_cast<int>(i));
                    ++(beyond ? counts[chunk].beyondSpan : counts[chunk].facing);
                    continue;
                }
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
    }
    return total;
}

std::vector<F4CompareCurves::ReferenceEnd> F4CompareCurves::referenceEnds(const Spline& reference)
{
    std::vector<ReferenceEnd> ends;
    const int last = reference.pointCount() - 1;
    if (reference.isClosed() || last < 1)
        return ends;
    SplineCursor cursor;
    for (const int at : {0, last}) {
        ReferenceEnd end;
        Vec2 inner, tangent;
        reference.evalPoint(at, end.point, cursor);
        reference.evalPoint(at == 0 ? 1 : last - 1, inner, cursor);
        // The spline's own tangent, turned to point away from the curve; the chord to the
        // neighbouring point where there is none.
        if (!reference.evalTangent(at, tangent, cursor) || !(std::hypot(tangent.x, tangent.y) > 0))
            tangent = {end.point.x - inner.x, end.point.y - inner.y};
        else if (at == 0)
            tangent = {-tangent.x, -tangent.y};
        const double length = std::hypot(tangent.x, tangent.y);
        if (!(length > 0))
            continue;
        end.outward = {tangent.x / length, tangent.y / length};
        ends.push_back(end);
    }
    return ends;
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

bool F4CompareCurves::ownCurveFaces(const PolylineCrossings& own, const Vec2& p, const Vec2& n, const Vec2& crossing,
                                    const CurveLineCrossings& reference, CurveLineCrossings::Search& search,
                                    PolylineCrossings::Scratch& scratch, double& gap)
{
    const double half = pointDistance(p, crossing) / 2;
    own.find(Line2D::fromPoints(p, Vec2 {p.x + n.x, p.y + n.y}), Box2::around(crossing, half), half, scratch);
    gap = half;
    std::array<Vec2, 2> directions {};
    bool known = false;
    for (const PolylineCrossings::Crossing& q : scratch.found) {
        const double apart = pointDistance(q.at, crossing);
        if (!(apart < gap))
            continue;
        if (!known) {
            directions = reference.directionsAtLast(search, half / 2);
            known = true;
        }
        if (runAlongside(directions, own.directionsAt(q, half / 2)))
            gap = apart;
    }
    return gap < half;
}

bool F4CompareCurves::runAlongside(const std::array<Vec2, 2>& a, const std::array<Vec2, 2>& b)
{
    // Unknown directions tell nothing against it.
    for (const Vec2& d : a)
        if (d.x == 0 && d.y == 0)
            return true;
    const auto sine = [](const Vec2& u, const Vec2& v) { return std::fabs(u.x * v.y - u.y * v.x); };
    // Either way round: the lists may run opposite ways.
    const double same = std::max(sine(a[0], b[0]), sine(a[1], b[1]));
    const double crossed = std::max(sine(a[0], b[1]), sine(a[1], b[0]));
    return std::min(same, crossed) <= kAlongsideAtMost;
}

void F4CompareCurves::deviationsToClosest(PointList& evaluated, Spline& reference, std::vector<int>& noResult)
{
    calcCurveDeviations(evaluated, reference, &noResult);
    logDebug("Deleted points= %d", static_cast<int>(noResult.size()));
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
