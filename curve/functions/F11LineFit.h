#pragma once
// Function 11: the line through the centroids of the first and the second half of the points,
// with the points' signed deviations from it (sign and normals by the side of the material),
// and the line itself as "LINE$FIT" (the foot of the centroid of all points and the direction
// along the first gap).
#include "curve/geometry/Function.h"

namespace curve {

class F11LineFit : public Function {
public:
    bool calculate() override;
};

} // namespace curve
