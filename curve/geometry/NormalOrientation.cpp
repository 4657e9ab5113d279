#include "curve/geometry/NormalOrientation.h"

#include "curve/Logger.h"
#include "curve/geometry/Polygon2D.h"

namespace curve {

void flipNormals(PointList& points)
{
    for (Point2D& p : points) {
        p.u = -p.u;
        p.v = -p.v;
    }
}

void negateValues(PointList& points)
{
    for (Point2D& p : points)
        p.a = -p.a;
}

void correctMaterialSide(PointList& points, char material, bool closed)
{
    if (closed || points.size() < 2)
        return;
    const Point2D& p0 = points[0];
    const Point2D& p1 = points[1];
    const Vec2 d {p1.x - p0.x, p1.y - p0.y};
    const Vec2 tip {d.x + p1.u, d.y + p1.v};
    const Vec2 rightish = d.rotate(-0.01);
    const Vec2 leftish = d.rotate(0.01);
    const double g = pointDistance(tip, rightish);
    const double h = pointDistance(tip, leftish);
    if (g == h) {
        logError("Equal distances in correctMaterialSide. Should not occur.");
        return;
    }
    // g < h: the normal points to the right of travel.
    if ((g < h && material == 'R') || (g > h && material == 'L'))
        flipNormals(points);
}

void correctClosedSide(PointList& points, bool closed, bool external)
{
    if (!closed || points.empty())
        return;
    const Polygon2D polygon = Polygon2D::fromPoints(points);
    const Point2D& first = points[0];
    const bool inside = polygon.isInside(first.x + 0.01 * first.u, first.y + 0.01 * first.v);
    if (inside == external)
        flipNormals(points);
}

} // namespace curve
