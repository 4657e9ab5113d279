#include "curve/geometry/CurveResampling.h"

#include "curve/Logger.h"

#include <algorithm>

namespace curve {

bool calculate_uniform_points(Spline& curve, PointList& found, double spacing)
{
    if (spacing <= 0) {
        logError("Invalid distance %f in calculate_uniform_points", spacing);
        return false;
    }
    found.clear();
    Vec2 ref;
    curve.evalPoint(0, ref);
    double step = 0.001;
    const double end = curve.isClosed() ? curve.pointCount() : curve.pointCount() - 1;
    for (double s = 0; s < end; s += step) {
        Vec2 q;
        curve.evalPoint(s, q);
        const double dist = pointDistance(q, ref);
        if (dist > spacing) {
            Point2D p;
            p.x = q.x;
            p.y = q.y;
            found.push_back(p);
            ref = q;
            if (dist > 1.1 * spacing)
                step *= 0.5;
        } else if (dist < 0.1 * spacing) {
            step *= 2;
        }
    }
    return true;
}

void resampleCurve(Spline& source, ParamCurve& target, int count)
{
    const double span = source.pointCount() - 1 + (source.isClosed() ? 1 : 0);
    PointList samples;
    samples.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Vec2 q;
        source.evalPoint(static_cast<double>(i) / count * span, q);
        Point2D p;
        p.x = q.x;
        p.y = q.y;
        samples.push_back(p);
    }
    target.init(samples, false);
}

} // namespace curve
