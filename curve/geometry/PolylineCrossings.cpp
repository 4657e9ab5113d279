#include "curve/geometry/PolylineCrossings.h"

#include "curve/ParallelChunks.h"

#include <algorithm>
#include <cmath>

namespace curve {

PolylineCrossings::PolylineCrossings(const PointList& points, bool closed) : points_(points)
{
    const size_t n = points.size();
    const size_t segments = n < 2 ? 0 : (closed && n > 2 ? n : n - 1);
    std::vector<Box2> boxes;
    boxes.reserve(segments);
    touchRoom(boxes.data(), boxes.capacity() * sizeof(Box2));
    boxes.resize(segments);
    forEachPiece(segments, 65536, [&](size_t, size_t begin, size_t end) {
        for (size_t k = begin; k < end; ++k) {
            const Point2D& a = points[k];
            const Point2D& b = points[(k + 1) % n];
            const Box2 box = Box2::around(Vec2 {a.x, a.y}, Vec2 {b.x, b.y});
            // Grown a little: a line through a point where the polyline runs across it touches
            // the boxes of both segments only at their corners, where rounding could pass it by.
            const double size =
                std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin), std::fabs(box.ymax)});
            const double out = 1e-9 * (1 + size + (box.xmax - box.xmin) + (box.ymax - box.ymin));
            boxes[k] = Box2 {box.xmin - out, box.ymin - out, box.xmax + out, box.ymax + out};
        }
    });
    index_.buildAlongOrder(std::move(boxes));
}

void PolylineCrossings::find(const Line2D& line, const Box2& within, std::vector<Vec2>& found) const
{
    found.clear();
    std::vector<int> candidates;
    index_.itemsMeetingWithin(line, within, candidates);
    const size_t n = points_.size();
    for (const int k : candidates) {
        const Point2D& a = points_[static_cast<size_t>(k)];
        const Point2D& b = points_[(static_cast<size_t>(k) + 1) % n];
        const double da = line.signedDistance(a.x, a.y), db = line.signedDistance(b.x, b.y);
        if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db)
            continue;
        const double t = da / (da - db);
        found.push_back(Vec2 {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
}

} // namespace curve
