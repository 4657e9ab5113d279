#pragma once
// A start point and a direction.
#include "curve/geometry/Vec2.h"

namespace curve {

struct Ray2D {
    double x = 0, y = 0, ux = 0, uy = 0;

    // Start p, unit direction towards q; false when p and q coincide exactly.
    static bool fromPoints(const Vec2& p, const Vec2& q, Ray2D& out);
    // The same, but points closer than 1e-6 give the direction (1, 0).
    static Ray2D safe(const Vec2& p, const Vec2& q);
};

} // namespace curve
