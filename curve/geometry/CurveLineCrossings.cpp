#include "curve/geometry/CurveLineCrossings.h"

#include "curve/geometry/CurveIntersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {
// A scanned sample this near the line counts as a crossing (see scanLineSegment).
constexpr double kOnLine = 1e-6;
// The box of an interval that every line may cross.
constexpr double kHuge = std::numeric_limits<double>::infinity();

double boxDistance(const Box2& b, double x, double y)
{
    const double dx = std::max({b.xmin - x, 0.0, x - b.xmax});
    const double dy = std::max({b.ymin - y, 0.0, y - b.ymax});
    return std::hypot(dx, dy);
}
} // namespace

CurveLineCrossings::CurveLineCrossings(Spline& curve) : curve_(curve)
{
    const int last = curve.pointCount() - 1 + (curve.isClosed() ? 1 : 0);
    if (last < 1)
        return;
    const size_t count = static_cast<size_t>(last) + 1;
    std::vector<Box2> boxes;
    boxes.reserve(static_cast<size_t>(last));
    // The tangents and knots of an interval's ends are the ones of the interval before and its own end.
    Vec2 tangentBefore, tangent;
    tangentsOk_ = curve.evalTangent(0, tangentBefore);
    double knotBefore = curve.paramToKnot(0);
    Vec2 before, end;
    curve.evalPoint(0, before);
    double length = 0;
    for (size_t i = 1; i < count; ++i) {
        curve.evalPoint(static_cast<double>(i), end);
        tangentsOk_ = curve.evalTangent(static_cast<double>(i), tangent) && tangentsOk_;
        const double knot = curve.paramToKnot(static_cast<double>(i));
        length += pointDistance(end, before);
        boxes.push_back(hullBox(controlsFrom(before, end, tangentBefore, tangent, knot - knotBefore)));
        tangentBefore = tangent;
        knotBefore = knot;
        before = end;
    }
    // A tangent that failed anywhere leaves no hull to trust: every interval may cross.
    if (!tangentsOk_)
        for (Box2& box : boxes)
            box = Box2 {-kHuge, -kHuge, kHuge, kHuge};
    index_.build(std::move(boxes));
    typicalChord_ = length / static_cast<double>(last);
}

CurveLineCrossings::Controls CurveLineCrossings::controlsFrom(const Vec2& a, const Vec2& b, const Vec2& ta,
                                                              const Vec2& tb, double knotStep)
{
    // The cubic of the interval as a Bezier curve: its control points are the ends and the
    // ends moved a third of the interval along their tangents.
    const double h = knotStep / 3;
    return Controls {a, Vec2 {a.x + h * ta.x, a.y + h * ta.y}, Vec2 {b.x - h * tb.x, b.y - h * tb.y}, b};
}

CurveLineCrossings::Controls CurveLineCrossings::controls(size_t i, SplineCursor& cursor) const
{
    // Evaluated again as the constructor evaluated them (the same bits): keeping them for every
    // interval would cost more memory than the curve itself.
    Vec2 a, b, ta, tb;
    curve_.evalPoint(static_cast<double>(i) - 1, a, cursor);
    curve_.evalPoint(static_cast<double>(i), b, cursor);
    curve_.evalTangent(static_cast<double>(i) - 1, ta, cursor);
    curve_.evalTangent(static_cast<double>(i), tb, cursor);
    return controlsFrom(a, b, ta, tb,
                        curve_.paramToKnot(static_cast<double>(i)) - curve_.paramToKnot(static_cast<double>(i) - 1));
}

Box2 CurveLineCrossings::Controls::box() const
{
    Box2 box = Box2::around(p[0], p[3]);
    box.extend(Box2::around(p[1], p[2]));
    return box;
}

double CurveLineCrossings::margin(const Box2& box) const
{
    const double size = std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin), std::fabs(box.ymax)});
    const double span = (box.xmax - box.xmin) + (box.ymax - box.ymin);
    // Far more than rounding of the fit and of evaluation can move a point.
    const double margin = 1e-9 * (1 + size) + 1e-6 * span;
    if (!tangentsOk_ || !std::isfinite(margin))
        return std::numeric_limits<double>::infinity();
    return margin;
}

Box2 CurveLineCrossings::hullBox(const Controls& c) const
{
    // A sample within kOnLine of the line counts, so the box reaches that far out too.
    const Box2 box = c.box();
    const double out = margin(box) + kOnLine;
    return Box2 {box.xmin - out, box.ymin - out, box.xmax + out, box.ymax + out};
}

bool CurveLineCrossings::mayCross(size_t i, const Line2D& line, SplineCursor& cursor) const
{
    Vec2 a, b;
    curve_.evalPoint(static_cast<double>(i) - 1, a, cursor);
    curve_.evalPoint(static_cast<double>(i), b, cursor);
    if (!(std::fabs(line.signedDistance(b.x, b.y)) < 4 * pointDistance(b, a)))
        return false;
    const Controls c = controls(i, cursor);
    double f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = line.signedDistance(c.p[k].x, c.p[k].y);
    const double slack = kOnLine + margin(c.box());
    return *std::min_element(f, f + 4) <= slack && *std::max_element(f, f + 4) >= -slack;
}

bool CurveLineCrossings::find(double ux, double uy, double px, double py, PointList& found, Search& search) const
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    index_.itemsMeeting(line, search.candidates);
    const size_t before = found.size();
    for (int item : search.candidates) {
        const size_t i = static_cast<size_t>(item) + 1;
        if (mayCross(i, line, search.cursor)
            && !scanLineSegment(static_cast<double>(i) - 1, static_cast<double>(i), line, found, curve_,
                                search.cursor))
            return false;
    }
    dropRepeatedNodeCrossings(found, before, curve_.isClosed());
    return !found.empty();
}

int CurveLineCrossings::nearestAmongCandidates(const Line2D& line, const Vec2& p, Point2D& nearest,
                                               double& distance, Search& search) const
{
    auto& nearFirst = search.nearFirst;
    nearFirst.clear();
    for (int item : search.candidates)
        if (mayCross(static_cast<size_t>(item) + 1, line, search.cursor))
            nearFirst.emplace_back(boxDistance(index_.box(item), p.x, p.y), item);
    std::sort(nearFirst.begin(), nearFirst.end());
    double best = std::numeric_limits<double>::infinity();
    int bestItem = -1;
    for (const auto& [lowest, item] : nearFirst) {
        // No crossing of this interval or any after it can be nearer than the best one.
        if (lowest > best)
            break;
        search.found.clear();
        const size_t i = static_cast<size_t>(item) + 1;
        if (!scanLineSegment(static_cast<double>(i) - 1, static_cast<double>(i), line, search.found, curve_,
                             search.cursor))
            return -1;
        // The earlier interval wins a tie, as it comes first in find()'s order.
        for (const Point2D& q : search.found) {
            const double d = pointDistance(p, q);
            if (d < best || (d == best && item < bestItem)) {
                best = d;
                bestItem = item;
                nearest = q;
            }
        }
    }
    if (bestItem < 0)
        return 0;
    distance = best;
    return 1;
}

bool CurveLineCrossings::findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance,
                                     Search& search) const
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    const Vec2 p {px, py};
    // Every crossing within `half` of the point lies in an interval whose box overlaps the
    // square, so the nearest one found there, when it lies within `half`, is the nearest of all.
    double half = (search.lastDistance >= 0 ? 2 * search.lastDistance : 0) + 8 * typicalChord_;
    int result = 0;
    for (int round = 0; round < 4 && half > 0 && std::isfinite(half); ++round, half *= 8) {
        index_.itemsMeetingWithin(line, Box2::around(p, half), search.candidates);
        result = nearestAmongCandidates(line, p, nearest, distance, search);
        if (result < 0 || (result > 0 && distance <= half))
            break;
        result = 0;
    }
    if (result == 0) {
        index_.itemsMeeting(line, search.candidates);
        result = nearestAmongCandidates(line, p, nearest, distance, search);
    }
    if (result < 0) {
        // A crossing that cannot be refined ends the full search early: take its answer.
        search.found.clear();
        find(ux, uy, px, py, search.found, search);
        result = search.found.empty() ? 0 : 1;
        double best = std::numeric_limits<double>::infinity();
        for (const Point2D& q : search.found) {
            const double d = pointDistance(p, q);
            if (d < best) {
                best = d;
                nearest = q;
            }
        }
        distance = best;
    }
    search.lastDistance = result > 0 ? distance : -1;
    return result > 0;
}

} // namespace curve
