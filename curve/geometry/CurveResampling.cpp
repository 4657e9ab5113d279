#include "curve/geometry/CurveResampling.h"

#include "curve/Logger.h"

#include <algorithm>
#include <cmath>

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
    auto distanceAt = [&](double s, Vec2& q) {
        curve.evalPoint(s, q);
        return pointDistance(q, ref);
    };
    double step = 0.001;
    const double end = curve.isClosed() ? curve.pointCount() : curve.pointCount() - 1;
    double within = 0; // the last parameter not farther than the spacing from ref
    for (double s = std::min(step, end); within < end; s = std::min(s + step, end)) {
        Vec2 q;
        const double dist = distanceAt(s, q);
        // The curve's end at the spacing counts as reached, whatever the last bit of rounding.
        const bool atEnd = s >= end && dist >= spacing * (1 - 1e-9);
        if (dist > spacing || atEnd) {
            // The point where the distance equals the spacing, between the last sample within
            // it and this one: a point past it would make every gap, and so the count, wrong.
            double lo = within, hi = s;
            for (int k = 0; k < 200 && dist > spacing && hi - lo > 1e-15 * std::max(1.0, hi); ++k) {
                const double mid = 0.5 * (lo + hi);
                Vec2 m;
                const double d = distanceAt(mid, m);
                if (std::fabs(d - spacing) <= 1e-13 * spacing) {
                    hi = mid;
                    break;
                }
                (d > spacing ? hi : lo) = mid;
            }
            if (hi != s)
                curve.evalPoint(hi, q);
            Point2D p;
            p.x = q.x;
            p.y = q.y;
            found.push_back(p);
            ref = q;
            within = s = hi;
            if (dist > 1.1 * spacing)
                step *= 0.5;
        } else {
            within = s;
            if (dist < 0.1 * spacing)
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
