#pragma once
// Function 14: the points where the spline through input element 1 crosses the polygon
// through input element 2, sorted by the plane's first coordinate and then its second, each
// crossing once, as a bare three-column element that replaces all output.
#include "curve/geometry/Function.h"

namespace curve {

class F14CurvesIntersection : public Function {
public:
    bool calculate() override;

    // p.x < q.x, or equal x and p.y < q.y.
    static bool lessXY(const Point2D& p, const Point2D& q);
};

} // namespace curve
