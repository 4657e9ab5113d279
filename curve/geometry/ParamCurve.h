#pragma once
// The spline curve built from a list of working points.
#include "curve/geometry/Point2D.h"
#include "curve/geometry/Spline.h"

namespace curve {

class ParamCurve : public Spline {
public:
    ParamCurve() = default;
    // Takes x and y of every point, in order.
    bool init(const PointList& points, bool closed);
    using Spline::init;
};

} // namespace curve
