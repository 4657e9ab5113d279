#pragma once
// Function 19: the curve of input element 1 replaced by points evenly spaced along its spline,
// either so many per unit length ("density") or so many in all ("number"), with normals like
// function 1. The points lie at equal straight-line gaps from the curve's first point: round a
// closed curve back to it, along an open one to its last point.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

class F19UniformPoint : public Function {
public:
    bool calculate() override;
};

} // namespace curve
