#pragma once
// Function 1: the curve of input element 1 ordered (on request), without coincident points,
// densified (on request) and with unit normals turned to the free side.
#include "curve/geometry/Function.h"

namespace curve {

class F1CalcCurve : public Function {
public:
    bool calculate() override;

    // Cuts every gap longer than `minline` into equal parts none longer than it.
    void addMinLinePoints();
    // Adds `intermediate` points on the spline inside every gap; false when the spline
    // through the points cannot be built.
    bool addIntermediatePoints();
};

} // namespace curve
