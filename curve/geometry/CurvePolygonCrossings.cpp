#include "curve/geometry/CurvePolygonCrossings.h"

#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/SegmentIndex.h"
#include "curve/geometry/Segment2D.h"

namespace curve {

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
            if (segmentIntersection(chord, Segment2D(corners[i], corners[i + 1]), &x)) {
                Point2D hit;
                hit.x = x.x;
                hit.y = x.y;
                found.push_back(hit);
            }
        }
    });
}

} // namespace curve
