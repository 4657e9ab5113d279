#pragma once
// An independent reference for comparisons along normals: where the line through a point
// along its normal crosses the exact curve, found by walking the curve finely and halving.
#include "FunctionsTest.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

// The exact curve t -> at(t) (t in degrees, once round from 0 to 360), walked finely (every
// `step` degrees, finer over [fineFrom, fineTo]): the signed distance along n of the crossing
// of the line p + s n with it nearest to p, every change of side along the walk halved down to
// rounding; NaN when the line misses it. The steps are set off from the whole and tenth
// degrees, so that no crossing falls on a step.
class ExactCurve {
public:
    ExactCurve(std::function<Vec2(double)> at, double fineFrom, double fineTo, double step = 0.01) : at_(std::move(at))
    {
        const double kOff = step / 7;
        const int steps = static_cast<int>(std::lround(360 / step));
        for (int k = 0; k < steps; ++k)
            t_.push_back(kOff + k * step);
        for (int k = 0; k <= 4000; ++k)
            t_.push_back(std::fmod(kOff + fineFrom + (fineTo - fineFrom) * k / 4000 + 720, 360.0));
        std::sort(t_.begin(), t_.end());
        t_.push_back(t_.front() + 360);
        for (double t : t_)
            points_.push_back(at_(t));
    }
    double nearestCrossing(const Vec2& p, const Vec2& n) const
    {
        auto side = [&](const Vec2& c) { return n.x * (c.y - p.y) - n.y * (c.x - p.x); };
        double best = std::numeric_limits<double>::quiet_NaN();
        double before = side(points_[0]);
        for (size_t k = 1; k < points_.size(); ++k) {
            const double now = side(points_[k]);
            if ((before <= 0) != (now <= 0)) {
                double lo = t_[k - 1], hi = t_[k];
                for (int j = 0; j < 60; ++j) {
                    const double mid = (lo + hi) / 2;
                    ((side(at_(mid)) <= 0) == (before <= 0) ? lo : hi) = mid;
                }
                const Vec2 c = at_((lo + hi) / 2);
                const double s = n.x * (c.x - p.x) + n.y * (c.y - p.y);
                if (!(std::fabs(s) >= std::fabs(best)))
                    best = s;
            }
            before = now;
        }
        return best;
    }

private:
    std::function<Vec2(double)> at_;
    std::vector<double> t_;
    std::vector<Vec2> points_;
};
