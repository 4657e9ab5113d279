#pragma once
// Function 7: the points where the spline through input element 1 crosses a straight line
// (both directions from its point), as a bare three-column element that replaces all output.
// No crossing is a failure.
#include "curve/geometry/Function.h"

namespace curve {

class F7LineIntersection : public Function {
public:
    bool calculate() override;
};

} // namespace curve
