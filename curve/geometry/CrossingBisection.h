#pragma once
// The halving that refines a crossing of a curve once a scan has bracketed it.
#include "curve/Logger.h"
#include "curve/geometry/Point2D.h"
#include "curve/geometry/Vec2.h"

#include <cmath>

namespace curve {

// Halves [lo, hi] around the sign change of value(s) until the value is below 1e-6 or the bracket
// cannot shrink any more (on a large circle rounding keeps |value| above 1e-6); the middle is the
// crossing, evaluated by point(s, p) and appended to `found` (x and y). After `steps` halvings
// without an answer it logs `failure` (unless null) and gives up.
template <class Value, class PointAt>
bool bisectCrossing(double lo, double hi, int steps, const char* failure, const PointAt& point, PointList& found,
                    Value value)
{
    // The value at lo changes only when lo moves, so it is kept rather than evaluated again.
    double flo = value(lo);
    for (int i = 0; i < steps; ++i) {
        const double m = (lo + hi) / 2;
        const double fm = value(m);
        if (std::fabs(fm) < 1e-6 || m == lo || m == hi) {
            Vec2 p;
            point(m, p);
            Point2D q;
            q.x = p.x;
            q.y = p.y;
            found.push_back(q);
            return true;
        }
        if (flo * fm < 0) {
            hi = m;
        } else {
            lo = m;
            flo = fm;
        }
    }
    if (failure)
        logError("%s", failure);
    return false;
}

} // namespace curve
