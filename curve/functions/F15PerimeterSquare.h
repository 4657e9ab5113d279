#pragma once
// Function 15: the length of the smooth curve through input element 1 and the area that the
// closed curve encloses, as the one element "PERIMETER_AREA" (two columns: length, area).
#include "curve/geometry/Function.h"

namespace curve {

class ParamCurve;

class F15PerimeterSquare : public Function {
public:
    bool calculate() override;

    // Area of the closed smooth curve through the points: the polygon's shoelace area plus,
    // for every piece, the circular segment between the curve and its chord (taken off where
    // the curve bends into the polygon). False for a contour that crosses itself.
    static bool enclosedArea(const PointList& contour, double& area);
};

} // namespace curve
