#pragma once
// Function 12: a circle fitted to the points of input element 1 (Gauss, inscribed or
// outscribed; see geometry/CircleFit.h), the points with their radial deviations, and the
// circle as "CIRCLE$FIT" (centre in the in-plane columns, radius in column 8).
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/Function.h"

namespace curve {

class F12CircleFit : public Function {
public:
    bool calculate() override;

private:
    void addCircleFitElement(const Circle2D& circle);
};

} // namespace curve
