#pragma once
// Function 2: the rows of input element 1 in reverse order and/or with their in-plane normal
// components negated; no geometry.
#include "curve/geometry/Function.h"

namespace curve {

class F2InvertCurve : public Function {
public:
    bool calculate() override;
};

} // namespace curve
