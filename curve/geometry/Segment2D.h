#pragma once
// A segment with its normalised line (same orientation as Line2D).
#include "curve/geometry/Line2D.h"

namespace curve {

struct Segment2D {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double a = 0, b = 0, c = 0;

    Segment2D() = default;
    Segment2D(const Vec2& p, const Vec2& q) : Segment2D(p.x, p.y, q.x, q.y) {}
    Segment2D(double x1, double y1, double x2, double y2);

    // Inside the box spanned by the end points (ends included).
    bool containsBox(double x, double y) const;
    // The perpendicular bisector.
    Line2D bisector() const;
    Line2D line() const { return {a, b, c}; }
};

// The crossing point of two segments; false when their lines do not meet in one point or the
// point lies outside either box.
bool segmentIntersection(const Segment2D& s1, const Segment2D& s2, Vec2* out);

} // namespace curve
