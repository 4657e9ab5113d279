#pragma once
// Function 17: every point of input element 2 carried along the shape of the reference profile
// (input element 1, plane XY, about the origin) onto the circle of diameter `Diameter`; the
// points keep z and their other columns and may be sorted by z.
#include "curve/geometry/Function.h"

namespace curve {

class F17ProfileShift : public Function {
public:
    bool calculate() override;
};

} // namespace curve
