#pragma once
// Function 3: the normals of input element 1 as function 1 computes them (without densifying)
// and every point moved along its unit normal by the signed radius correction.
#include "curve/geometry/Function.h"

namespace curve {

class F3RadiusCorrection : public Function {
public:
    bool calculate() override;
};

} // namespace curve
