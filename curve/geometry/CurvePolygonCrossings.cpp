#include "curve/geometry/CurvePolygonCrossings.h"

#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/SegmentIndex.h"
#include "curve/geometry/Segment2D.h"

#include <algorithm>
#include <cmath>

namespace curve {

namespace {

// Within the box of the segment's ends, widened by what rounding makes of a computed point.
bool withinEnds(const Segment2D& s, double x, double y)
{
    const double m = 1e-9 * (1 + std::max({std::fabs(s.x1), std::fabs(s.y1), std::fabs(s.x2), std::fabs(s.y2)}));
    return std::min(s.x1, s.x2) - m <= x && x <= std::max(s.x1, s.x2) + m && std::min(s.y1, s.y2) - m <= y &&
           y <= std::max(s.y1, s.y2) + m;
}

// segmentIntersection with its ends taken up to rounding: a crossing at a polygon corner lies
// on both segments that meet there, but its computed point can fall a rounding outside both
// boxes and be lost. Copies found from both sides are the caller's to drop.
bool crossingWithinEnds(const Segment2D& s1, const Segment2D& s2, Vec2& out)
{
    double x = 0, y = 0;
    if (solveLinear(s1.a, s1.b, s1.c, s2.a, s2.b, s2.c, x, y) != 1 || !withinEnds(s1, x, y) || !withinEnds(s2, x, y))
        return false;
    out = {x, y};
    return true;
}

} // namespace

void curvePolygonCrossings(Spline& c1, const PointList& polygon, bool closed, PointList& found)
{
    const int n2 = static_cast<int>(polygon.size());
    const int segments = closed && n2 > 2 ? n2 : n2 - 1;
    if (segments < 1)
        return;
    std::vector<Vec2> corners(static_cast<size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        const Point2D& p = polygon[static_cast<size_t>(k % n2)];
        corners[static_cast<size_t>(k)] = Vec2 {p.x, p.y};
    }
    std::vector<Box2> boxes;
    boxes.reserve(static_cast<size_t>(segments));
    for (size_t k = 0; k < static_cast<size_t>(segments); ++k)
        boxes.push_back(Box2::around(corners[k], corners[k + 1]));
    const SegmentIndex index(std::move(boxes));

    std::vector<int> near;
    forEachChord(c1, 0.025, [&](const Vec2& p, const Vec2& q) {
        const Segment2D chord(p, q);
        index.itemsOverlapping(Box2::around(p, q), near);
        for (int k : near) {
            Vec2 x;
            const size_t i = static_cast<size_t>(k);
            if (crossingWithinEnds(chord, Segment2D(corners[i], corners[i + 1]), x)) {
                Point2D hit;
                hit.x = x.x;
                hit.y = x.y;
                found.push_back(hit);
            }
        }
    });
}

} // namespace curve
