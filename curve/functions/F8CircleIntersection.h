#pragma once
// Function 8: the points where the spline through input element 1 crosses a circle, in curve
// order, as a bare three-column element that replaces all output. No crossing gives an
// element without rows.
#include "curve/geometry/Function.h"

namespace curve {

class F8CircleIntersection : public Function {
public:
    bool calculate() override;
};

} // namespace curve
