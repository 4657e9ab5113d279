#pragma once
// Function 19: the curve of input element 1 replaced by points evenly spaced along its spline,
// either so many per unit length ("density") or so many in all ("number"), with normals like
// function 1. The points lie at equal straight-line gaps from the curve's first point: round a
// closed curve back to it, along an open one to its last point. Repeated neighbouring points
// (and a closed curve's last points on its first) are dropped first.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

class F19UniformPoint : public Function {
public:
    bool calculate() override;

private:
    // The ERROR line of a curve left with fewer than 3 points once its repeats are gone: which
    // points it has (numbered from 1), read again from its rows.
    void refuseTooFewPoints(const std::vector<Row>& rows) const;
};

} // namespace curve
