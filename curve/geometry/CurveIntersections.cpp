#include "curve/geometry/CurveIntersections.h"

#include "curve/Logger.h"
#include "curve/geometry/CrossingBisection.h"

#include <algorithm>
#include <cmath>

namespace curve {

static Point2D foundPoint(const Vec2& p)
{
    Point2D q;
    q.x = p.x;
    q.y = p.y;
    return q;
}

static double circleValue(Spline& curve, double s, double cx, double cy, double r2)
{
    Vec2 p;
    curve.evalPoint(s, p);
    return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) - r2;
}

bool findIntersection(double lo, double hi, double cx, double cy, double r2, PointList& found, Spline& curve)
{
    return bisectCrossing(lo, hi, 1000, "WRONG LOOP in findIntersection, will fail",
                          [&](double s, Vec2& p) { return curve.evalPoint(s, p); }, found,
                          [&](double s) { return circleValue(curve, s, cx, cy, r2); });
}

bool circleIntersections(Spline& curve, double diameter, double cx, double cy, PointList& found)
{
    const double r2 = (diameter / 2) * (diameter / 2);
    // The samples end on the last point (back on the first when closed): the added steps drift
    // by roundings, so the bound lies half a step beyond, where a sample a step further (the
    // start of a closed curve again, found twice) cannot slip in.
    const double end = curve.pointCount() - 1 + 0.05 + (curve.isClosed() ? 1 : 0);
    found.clear();
    // A sample on the circle is the crossing, as on a line: a crossing exactly on a sample
    // changes no sign, and the sign change just after a sample on it is not a second one.
    const auto onCircle = [&](double s, double& f) {
        if (std::fabs(f) >= 1e-6)
            return false;
        Vec2 p;
        curve.evalPoint(s, p);
        found.push_back(foundPoint(p));
        f = 0;
        return true;
    };
    double prev = circleValue(curve, 0, cx, cy, r2);
    onCircle(0, prev);
    for (double s = 0.1; s < end; s += 0.1) {
        double cur = circleValue(curve, s, cx, cy, r2);
        if (!onCircle(s, cur) && cur * prev < 0 && !findIntersection(s - 0.1, s, cx, cy, r2, found, curve))
            return false;
        prev = cur;
    }
    return true;
}

bool circleIntersectionsByRadius(Spline& curve, double cx, double cy, double radius, PointList& found)
{
    return circleIntersections(curve, 2 * radius, cx, cy, found);
}

namespace {

// Points of the curve through its own look-up hints, or through a thread's cursor.
struct CrossingOwnHints {
    Spline& curve;
    bool operator()(double s, Vec2& p) const { return curve.evalPoint(s, p); }
};
struct CrossingCursorHints {
    const Spline& curve;
    SplineCursor& cursor;
    bool operator()(double s, Vec2& p) const { return curve.evalPoint(s, p, cursor); }
};

template <class PointAt>
bool lineValue(const PointAt& point, double s, const Line2D& line, double& value, Vec2& p)
{
    if (!point(s, p))
        return false;
    value = line.signedDistance(p.x, p.y);
    return true;
}

template <class PointAt>
bool bisectLineWith(double lo, double hi, PointList& found, const PointAt& point, const Line2D& line)
{
    return bisectCrossing(lo, hi, 1001, "WRONG LOOP, will exit", point, found, [&](double s) {
        double value = 0;
        Vec2 p;
        lineValue(point, s, line, value, p);
        return value;
    });
}

template <class PointAt>
bool scanLineSegmentWith(double s0, double s1, const Line2D& line, PointList& found, const PointAt& point)
{
    double prev = 0;
    Vec2 p;
    lineValue(point, s0, line, prev, p);
    // A sample on the line is the crossing: the sign change just after it is not a second one.
    if (std::fabs(prev) < 1e-6) {
        found.push_back(foundPoint(p));
        prev = 0;
    }
    const long first = std::lround(10 * s0) + 1, last = std::lround(10 * s1);
    for (long k = first; k <= last; ++k) {
        const double s = k * 0.1;
        double f = 0;
        if (!lineValue(point, s, line, f, p))
            continue;
        if (std::fabs(f) < 1e-6) {
            found.push_back(foundPoint(p));
            f = 0;
        } else if (f * prev < 0 && !bisectLineWith(s - 0.1, s, found, point, line)) {
            return false;
        }
        prev = f;
    }
    return true;
}

} // namespace

bool bisectLine(double lo, double hi, PointList& found, Spline& curve, const Line2D& line)
{
    return bisectLineWith(lo, hi, found, CrossingOwnHints {curve}, line);
}

void dropRepeatedNodeCrossings(PointList& found, size_t from, bool closed)
{
    const auto sameCrossing = [](const Point2D& a, const Point2D& b) { return pointDistance(a, b) < 1e-6; };
    found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(from), found.end(), sameCrossing), found.end());
    if (closed && found.size() > from + 1 && sameCrossing(found[from], found.back()))
        found.pop_back();
}

bool scanLineSegment(double s0, double s1, const Line2D& line, PointList& found, Spline& curve)
{
    return scanLineSegmentWith(s0, s1, line, found, CrossingOwnHints {curve});
}

bool scanLineSegment(double s0, double s1, const Line2D& line, PointList& found, const Spline& curve,
                     SplineCursor& cursor)
{
    return scanLineSegmentWith(s0, s1, line, found, CrossingCursorHints {curve, cursor});
}

namespace mu {

bool lineIntersections(Spline& curve, double ux, double uy, double px, double py, PointList& found)
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    const int last = curve.pointCount() - 1 + (curve.isClosed() ? 1 : 0);
    Vec2 prev;
    curve.evalPoint(0, prev);
    const size_t before = found.size();
    for (int i = 1; i <= last; ++i) {
        Vec2 p;
        curve.evalPoint(i, p);
        // Only intervals that can reach the line are scanned closely.
        if (std::fabs(line.signedDistance(p.x, p.y)) < 4 * pointDistance(p, prev)
            && !scanLineSegment(i - 1, i, line, found, curve))
            return false;
        prev = p;
    }
    dropRepeatedNodeCrossings(found, before, curve.isClosed());
    return !found.empty();
}

bool lineIntersections(Spline& curve, const Line2D& line, PointList& found)
{
    double px, py, ux, uy;
    line.toPointDirection(px, py, ux, uy);
    return lineIntersections(curve, ux, uy, px, py, found);
}

} // namespace mu

bool probeCurveChord(const Vec2& p, Spline& c2, PointList& found, const Segment2D& chord)
{
    double d2 = 0;
    const int k = c2.nearestKnot(p.x, p.y, d2);
    if (k < 0)
        return false;
    bool hit = false;
    Vec2 a, b, x;
    if (c2.isClosed() || k < c2.pointCount() - 1) {
        if (!c2.evalPoint(k, a) || !c2.evalPoint(k + 1, b))
            return false;
        if (segmentIntersection(chord, Segment2D(a, b), &x)) {
            found.push_back(foundPoint(x));
            hit = true;
        }
    }
    if (!c2.isClosed() && k <= 0)
        return hit;
    if (!c2.evalPoint(k, a) || !c2.evalPoint(k - 1, b))
        return false;
    if (segmentIntersection(chord, Segment2D(a, b), &x)) {
        found.push_back(foundPoint(x));
        return true;
    }
    return hit;
}

void forEachChord(Spline& c1, double step, const std::function<void(const Vec2& p, const Vec2& q)>& chord)
{
    const double last = c1.pointCount() - 1 + (c1.isClosed() ? 1 : 0);
    for (double s = 0; s < last; s += step) {
        Vec2 p, q;
        if (!c1.evalPoint(s, p)) {
            logError("Unexpected 1");
            continue;
        }
        if (!c1.evalPoint(s + step, q)) {
            logError("Unexpected 2");
            continue;
        }
        chord(p, q);
    }
}

bool curveIntersections(Spline& c1, Spline& c2, PointList& found)
{
    forEachChord(c1, 0.025, [&](const Vec2& p, const Vec2& q) {
        const Segment2D chord(p, q);
        const size_t before = found.size();
        probeCurveChord(p, c2, found, chord);
        if (found.size() == before)
            probeCurveChord(q, c2, found, chord);
    });
    return true;
}

} // namespace curve
