#include "curve/geometry/Ray2D.h"

namespace curve {

bool Ray2D::fromPoints(const Vec2& p, const Vec2& q, Ray2D& out)
{
    double ux, uy;
    if (!unitDirection(p, q, ux, uy))
        return false;
    out = {p.x, p.y, ux, uy};
    return true;
}

Ray2D Ray2D::safe(const Vec2& p, const Vec2& q)
{
    const double len = pointDistance(p, q);
    if (len < kGeomTolerance)
        return {p.x, p.y, 1, 0};
    return {p.x, p.y, (q.x - p.x) / len, (q.y - p.y) / len};
}

} // namespace curve
