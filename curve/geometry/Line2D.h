#pragma once
// The line a x + b y + c = 0 with a^2 + b^2 = 1, so a x + b y + c is the signed distance of a
// point: positive on the right of the direction of travel from the first point to the second.
#include "curve/geometry/Vec2.h"

namespace curve {

struct Ray2D;

struct Line2D {
    double a = 0, b = 0, c = 0;

    // Through p1 and p2; two equal points give the zero line (it meets nothing).
    static Line2D fromPoints(const Vec2& p1, const Vec2& p2);
    // Through p with the direction angle theta (radians from the first axis).
    static Line2D fromPointAngle(const Vec2& p, double theta);

    double signedDistance(double x, double y) const { return a * x + b * y + c; }

    // A point of the line and a unit direction whose x component is not negative.
    void toPointDirection(double& px, double& py, double& ux, double& uy) const;
    Ray2D toRay() const;
    // False when the lines are parallel within 1e-6 or `out` is absent.
    bool intersect(const Line2D& other, Vec2* out) const;
    // Foot of the perpendicular from p; false when `out` is absent or nothing meets.
    bool perpendicularFoot(const Vec2& p, Vec2* out) const;
};

} // namespace curve
