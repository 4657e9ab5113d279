#include "curve/geometry/Line2D.h"

#include "curve/geometry/Ray2D.h"

namespace curve {

Line2D Line2D::fromPoints(const Vec2& p1, const Vec2& p2)
{
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0)
        return {};
    return {dy / len, -dx / len, (dx * p1.y - p1.x * dy) / len};
}

Line2D Line2D::fromPointAngle(const Vec2& p, double theta)
{
    if (std::fabs(theta) > kTwoPi)
        theta -= kTwoPi * std::trunc(theta * 0.15915494309189535);
    if (theta < 0)
        theta += kTwoPi;
    double a, b, c;
    if (std::fabs(theta - kHalfPi) < kGeomTolerance || std::fabs(theta - kThreeHalfPi) < kGeomTolerance) {
        a = 1;
        b = 0;
        c = -p.x;
    } else {
        const double t = std::tan(theta);
        a = -t;
        b = 1;
        c = t * p.x - p.y;
    }
    const double s = 1.0 / std::sqrt(a * a + b * b);
    return {a * s, b * s, c * s};
}

void Line2D::toPointDirection(double& px, double& py, double& ux, double& uy) const
{
    if (std::fabs(a) < kGeomTolerance) {
        px = 0;
        py = -c / b;
        ux = 1;
        uy = 0;
    } else if (std::fabs(b) < kGeomTolerance) {
        px = -c / a;
        py = 0;
        ux = 0;
        uy = 1;
    } else {
        const double phi = std::atan(-a / b);
        px = 0;
        py = -c / b;
        ux = std::cos(phi);
        uy = std::sin(phi);
    }
}

Ray2D Line2D::toRay() const
{
    Ray2D r;
    toPointDirection(r.x, r.y, r.ux, r.uy);
    return r;
}

bool Line2D::intersect(const Line2D& o, Vec2* out) const
{
    const double e = a * o.b - o.a * b;
    if (!out || std::fabs(e) < kGeomTolerance)
        return false;
    if (std::fabs(a) < kGeomTolerance) {
        out->y = -c / b;
        out->x = (-o.c - o.b * out->y) / o.a;
    } else {
        out->y = (o.a * c - a * o.c) / e;
        out->x = (-c - b * out->y) / a;
    }
    return true;
}

bool Line2D::perpendicularFoot(const Vec2& p, Vec2* out) const
{
    if (!out)
        return false;
    const double angle = std::fabs(b) < kGeomTolerance ? kHalfPi : std::atan(-a / b);
    return fromPointAngle(p, angle + kHalfPi).intersect(*this, out);
}

} // namespace curve
