#include "curve/geometry/ParamCurve.h"

namespace curve {

bool ParamCurve::init(const PointList& points, bool closed)
{
    std::vector<double> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const Point2D& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return Spline::init(xs, ys, closed);
}

} // namespace curve
