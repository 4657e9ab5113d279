#pragma once
// Function 19: the curve of input element 1 replaced by points evenly spaced along its spline,
// either so many per unit length ("density") or so many in all ("number"), with normals like
// function 1. The spacing is corrected from trial runs so the count comes out as asked.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

class F19UniformPoint : public Function {
public:
    bool calculate() override;

private:
    // The uniform points at `spacing`; false when there are none.
    bool trial(Spline& curve, double spacing, PointList& found) const;
    // spacing * obtained / wanted, false when it cannot be had.
    static bool corrected(double& spacing, size_t obtained, double wanted);
};

} // namespace curve
