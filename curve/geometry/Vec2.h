#pragma once
// A point or a vector in the plane.
#include "curve/geometry/PlaneGeometry.h"

namespace curve {

struct Vec2 {
    double x = 0, y = 0;

    Vec2 rotate(double phi) const
    {
        const double c = std::cos(phi), s = std::sin(phi);
        return {x * c - y * s, x * s + y * c};
    }
    Vec2 rotateAbout(const Vec2& centre, double phi) const
    {
        const Vec2 turned = Vec2 {x - centre.x, y - centre.y}.rotate(phi);
        return {turned.x + centre.x, turned.y + centre.y};
    }
    // Both coordinates within 1e-6.
    bool equals(const Vec2& o) const
    {
        return std::fabs(x - o.x) < kGeomTolerance && std::fabs(y - o.y) < kGeomTolerance;
    }
};

} // namespace curve
