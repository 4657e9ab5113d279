#include "curve/geometry/CurveLineCrossings.h"

#include "curve/geometry/CurveIntersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {
// A scanned sample this near the line counts as a crossing (see scanLineSegment).
constexpr double kOnLine = 1e-6;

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
    ends_.resize(count);
    std::vector<Vec2> tangents(count);
    std::vector<double> knots(count);
    bool tangentsOk = true;
    for (int i = 0; i <= last; ++i) {
        curve.evalPoint(i, ends_[static_cast<size_t>(i)]);
        tangentsOk = curve.evalTangent(i, tangents[static_cast<size_t>(i)]) && tangentsOk;
        knots[static_cast<size_t>(i)] = curve.paramToKnot(i);
    }
    reach_.assign(count, 0.0);
    margin_.assign(count, 0.0);
    inner_.assign(2 * count, Vec2 {});
    std::vector<Box2> boxes;
    boxes.reserve(static_cast<size_t>(last));
    for (size_t i = 1; i < count; ++i) {
        const Vec2 &a = ends_[i - 1], &b = ends_[i];
        reach_[i] = 4 * pointDistance(b, a);
        // The cubic of the interval as a Bezier curve: its control points are the ends and the
        // ends moved a third of the interval along their tangents.
        const double h = (knots[i] - knots[i - 1]) / 3;
        const Vec2 c1 {a.x + h * tangents[i - 1].x, a.y + h * tangents[i - 1].y};
        const Vec2 c2 {b.x - h * tangents[i].x, b.y - h * tangents[i].y};
        inner_[2 * i] = c1;
        inner_[2 * i + 1] = c2;
        Box2 box = Box2::around(a, b);
        box.extend(Box2::around(c1, c2));
        const double size = std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin),
                                      std::fabs(box.ymax)});
        const double span = (box.xmax - box.xmin) + (box.ymax - box.ymin);
        // Far more than rounding of the fit and of evaluation can move a point.
        double margin = 1e-9 * (1 + size) + 1e-6 * span;
        if (!tangentsOk || !std::isfinite(margin))
            margin = std::numeric_limits<double>::infinity();
        margin_[i] = margin;
        // A sample within kOnLine of the line counts, so the box reaches that far out too.
        const double out = margin + kOnLine;
        boxes.push_back(Box2 {box.xmin - out, box.ymin - out, box.xmax + out, box.ymax + out});
    }
    index_.build(std::move(boxes));
    double length = 0;
    for (double r : reach_)
        length += r / 4;
    typicalChord_ = length / static_cast<double>(last);
}

bool CurveLineCrossings::mayCross(size_t i, const Line2D& line) const
{
    if (!(std::fabs(line.signedDistance(ends_[i].x, ends_[i].y)) < reach_[i]))
        return false;
    const double f[4] = {line.signedDistance(ends_[i - 1].x, ends_[i - 1].y),
                         line.signedDistance(inner_[2 * i].x, inner_[2 * i].y),
                         line.signedDistance(inner_[2 * i + 1].x, inner_[2 * i + 1].y),
                         line.signedDistance(ends_[i].x, ends_[i].y)};
    const double slack = kOnLine + margin_[i];
    return *std::min_element(f, f + 4) <= slack && *std::max_element(f, f + 4) >= -slack;
}

bool CurveLineCrossings::find(double ux, double uy, double px, double py, PointList& found)
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    index_.itemsMeeting(line, candidates_);
    const size_t before = found.size();
    for (int item : candidates_) {
        const size_t i = static_cast<size_t>(item) + 1;
        if (mayCross(i, line)
            && !scanLineSegment(static_cast<double>(i) - 1, static_cast<double>(i), line, found, curve_))
            return false;
    }
    dropRepeatedNodeCrossings(found, before, curve_.isClosed());
    return !found.empty();
}

int CurveLineCrossings::nearestAmongCandidates(const Line2D& line, const Vec2& p, Point2D& nearest,
                                               double& distance)
{
    nearFirst_.clear();
    for (int item : candidates_)
        if (mayCross(static_cast<size_t>(item) + 1, line))
            nearFirst_.emplace_back(boxDistance(index_.box(item), p.x, p.y), item);
    std::sort(nearFirst_.begin(), nearFirst_.end());
    double best = std::numeric_limits<double>::infinity();
    int bestItem = -1;
    for (const auto& [lowest, item] : nearFirst_) {
        // No crossing of this interval or any after it can be nearer than the best one.
        if (lowest > best)
            break;
        found_.clear();
        const size_t i = static_cast<size_t>(item) + 1;
        if (!scanLineSegment(static_cast<double>(i) - 1, static_cast<double>(i), line, found_, curve_))
            return -1;
        // The earlier interval wins a tie, as it comes first in find()'s order.
        for (const Point2D& q : found_) {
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

bool CurveLineCrossings::findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance)
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    const Vec2 p {px, py};
    // Every crossing within `half` of the point lies in an interval whose box overlaps the
    // square, so the nearest one found there, when it lies within `half`, is the nearest of all.
    double half = (lastDistance_ >= 0 ? 2 * lastDistance_ : 0) + 8 * typicalChord_;
    int result = 0;
    for (int round = 0; round < 4 && half > 0 && std::isfinite(half); ++round, half *= 8) {
        index_.itemsMeetingWithin(line, Box2::around(p, half), candidates_);
        result = nearestAmongCandidates(line, p, nearest, distance);
        if (result < 0 || (result > 0 && distance <= half))
            break;
        result = 0;
    }
    if (result == 0) {
        index_.itemsMeeting(line, candidates_);
        result = nearestAmongCandidates(line, p, nearest, distance);
    }
    if (result < 0) {
        // A crossing that cannot be refined ends the full search early: take its answer.
        found_.clear();
        find(ux, uy, px, py, found_);
        result = found_.empty() ? 0 : 1;
        double best = std::numeric_limits<double>::infinity();
        for (const Point2D& q : found_) {
            const double d = pointDistance(p, q);
            if (d < best) {
                best = d;
                nearest = q;
            }
        }
        distance = best;
    }
    lastDistance_ = result > 0 ? distance : -1;
    return result > 0;
}

} // namespace curve
