#include "curve/geometry/Segment2D.h"

namespace curve {

Segment2D::Segment2D(double X1, double Y1, double X2, double Y2) : x1(X1), y1(Y1), x2(X2), y2(Y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0)
        return; // a point: its line stays zero and meets nothing
    a = dy / len;
    b = -dx / len;
    c = (y1 * dx - x1 * dy) / len;
}

bool Segment2D::containsBox(double x, double y) const
{
    return inRange(x, x1, x2) && inRange(y, y1, y2);
}

Line2D Segment2D::bisector() const
{
    const Vec2 mid {(x1 + x2) * 0.5, (y1 + y2) * 0.5};
    return Line2D::fromPoints(mid, Vec2 {x1, y1}.rotateAbout(mid, kHalfPi));
}

bool segmentIntersection(const Segment2D& s1, const Segment2D& s2, Vec2* out)
{
    double x, y;
    if (solveLinear(s1.a, s1.b, s1.c, s2.a, s2.b, s2.c, x, y) != 1)
        return false;
    if (!s1.containsBox(x, y) || !s2.containsBox(x, y))
        return false;
    if (out)
        *out = {x, y};
    return true;
}

} // namespace curve
