#include "curve/geometry/Polygon2D.h"

#include "curve/Logger.h"

#include <algorithm>

namespace curve {

Polygon2D Polygon2D::fromPoints(const PointList& points)
{
    std::vector<Vec2> v;
    v.reserve(points.size());
    for (const Point2D& p : points)
        v.push_back({p.x, p.y});
    return Polygon2D(std::move(v));
}

Segment2D Polygon2D::getSegment(size_t k) const
{
    const size_t next = k + 1 < vertices_.size() ? k + 1 : 0;
    return Segment2D(vertices_[k], vertices_[next]);
}

void Polygon2D::boundingBox(Vec2& minCorner, Vec2& maxCorner) const
{
    if (vertices_.empty()) {
        minCorner = maxCorner = {};
        return;
    }
    minCorner = maxCorner = vertices_.front();
    for (const Vec2& v : vertices_) {
        minCorner.x = std::min(minCorner.x, v.x);
        minCorner.y = std::min(minCorner.y, v.y);
        maxCorner.x = std::max(maxCorner.x, v.x);
        maxCorner.y = std::max(maxCorner.y, v.y);
    }
}

bool Polygon2D::hasVertexOnLine(const Line2D& line) const
{
    for (const Vec2& v : vertices_)
        if (std::fabs(line.signedDistance(v.x, v.y)) < kGeomTolerance)
            return true;
    return false;
}

// The half-open range test of an edge; an edge parallel to an axis spans a single value
// there, which a computed crossing meets only up to rounding.
static bool withinEdge(double v, double s, double e)
{
    if (s == e)
        return std::fabs(v - s) <= 1e-9 * (1.0 + std::fabs(s));
    return inRangeHalfOpen(v, s, e);
}

bool Polygon2D::isInside(double x, double y) const
{
    Vec2 lo, hi;
    boundingBox(lo, hi);
    int i = 1;
    Segment2D test;
    for (;; ++i) {
        if (i > 99) {
            logError("Test Segment not found. Will return inside=true");
            return true;
        }
        test = Segment2D(x, y, lo.x - i, lo.y - 1);
        if (!hasVertexOnLine(test.line()))
            break;
        logDebug("Test %d cross point, will try next", i);
    }
    int crossings = 0;
    for (size_t k = 0; k < vertices_.size(); ++k) {
        const Segment2D edge = getSegment(k);
        double cx, cy;
        switch (solveLinear(test.a, test.b, test.c, edge.a, edge.b, edge.c, cx, cy)) {
        case 1:
            if (withinEdge(cx, edge.x1, edge.x2) && withinEdge(cy, edge.y1, edge.y2)
                && inRangeHalfOpen(cx, x, lo.x - i) && inRangeHalfOpen(cy, y, lo.y - 1))
                ++crossings;
            break;
        case 2:
            logError("solveLinear many solutions, should not happen");
            break;
        default:
            logDebug("solveLinear no solutions, should not happen often.");
            break;
        }
    }
    return crossings % 2 == 1;
}

bool pointInPolygon(const PointList& points, double x, double y)
{
    bool inside = false;
    if (points.empty())
        return false;
    size_t j = points.size() - 1;
    for (size_t i = 0; i < points.size(); j = i++) {
        const Point2D& pi = points[i];
        const Point2D& pj = points[j];
        if (((pi.y < y && y <= pj.y) || (pj.y < y && y <= pi.y))
            && pi.x + (y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x) < x)
            inside = !inside;
    }
    return inside;
}

} // namespace curve
