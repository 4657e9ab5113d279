#include "curve/geometry/ParamCurve.h"

namespace curve {

bool ParamCurve::init(const PointList& points, bool closed)
{
    return initFrom(points.size(), closed, [&](size_t i, double& x, double& y) {
        x = points[i].x;
        y = points[i].y;
    });
}

} // namespace curve
