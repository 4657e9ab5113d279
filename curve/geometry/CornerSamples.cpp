#include "curve/geometry/CornerSamples.h"

#include "curve/Logger.h"

#include <algorithm>
#include <cmath>

namespace curve {

std::vector<size_t> polylineCorners(const PointList& points, double minTurn, std::vector<double>* turns)
{
    std::vector<size_t> corners;
    if (turns)
        turns->clear();
    const size_t n = points.size();
    if (n < 3)
        return corners;
    const double cosLimit = std::cos(minTurn);
    // The nearest neighbour at another place on each side.
    const auto neighbour = [&](size_t i, bool forward, double& dx, double& dy) {
        for (size_t k = 1; k < n; ++k) {
            const Point2D& q = points[forward ? (i + k) % n : (i + n - k) % n];
            dx = forward ? q.x - points[i].x : points[i].x - q.x;
            dy = forward ? q.y - points[i].y : points[i].y - q.y;
            if (dx != 0 || dy != 0)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < n; ++i) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        if (!neighbour(i, false, ax, ay) || !neighbour(i, true, bx, by))
            continue;
        const double turnCos = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
        if (turnCos < cosLimit) {
            corners.push_back(i);
            if (turns)
                turns->push_back(std::acos(std::max(-1.0, turnCos)));
        }
    }
    return corners;
}

void walkParameters(Spline& curve, double from, double to, double spacing, std::vector<double>& found)
{
    // The scan of calculate_uniform_points, in either direction: the first scan step beyond the
    // spacing, then the point between it and the last one within where the distance is the
    // spacing.
    const double direction = to >= from ? 1.0 : -1.0;
    const double span = std::fabs(to - from);
    Vec2 ref;
    curve.evalPoint(from, ref);
    const auto distanceAt = [&](double u) {
        Vec2 q;
        curve.evalPoint(from + direction * u, q);
        return pointDistance(q, ref);
    };
    double step = 0.001;
    double within = 0; // the last scan step not farther than the spacing from ref
    for (double u = std::min(step, span);; u = std::min(u + step, span)) {
        const double dist = distanceAt(u);
        if (dist > spacing) {
            double lo = within, hi = u;
            for (int k = 0; k < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(from) + hi); ++k) {
                const double mid = 0.5 * (lo + hi);
                const double d = distanceAt(mid);
                if (std::fabs(d - spacing) <= 1e-13 * spacing) {
                    hi = mid;
                    break;
                }
                (d > spacing ? hi : lo) = mid;
            }
            found.push_back(from + direction * hi);
            curve.evalPoint(from + direction * hi, ref);
            within = u = hi;
            if (dist > 1.1 * spacing)
                step *= 0.5;
        } else {
            within = u;
            if (u >= span)
                break;
            if (dist < 0.1 * spacing)
                step *= 2;
        }
    }
}

bool cornerKeepingSamples(Spline& curve, const std::vector<double>& corners, double spacing, PointList& found)
{
    found.clear();
    const double count = curve.pointCount();
    if (corners.empty() || !curve.isClosed() || !(spacing > 0)) {
        logError("Samples keeping the corners need a closed curve, a corner and a spacing above 0");
        return false;
    }
    const auto pointAt = [&](double s) {
        Vec2 q;
        curve.evalPoint(s, q);
        Point2D p;
        p.x = q.x;
        p.y = q.y;
        return p;
    };
    std::vector<double> ahead, behind;
    for (size_t k = 0; k < corners.size(); ++k) {
        const double a = corners[k], b = k + 1 < corners.size() ? corners[k + 1] : corners.front() + count;
        const double middle = 0.5 * (a + b);
        ahead.clear();
        behind.clear();
        walkParameters(curve, a, middle, spacing, ahead);
        walkParameters(curve, b, middle, spacing, behind);
        // Where the walks meet, the two innermost samples (a corner stays) may lie too close.
        const double inner1 = ahead.empty() ? a : ahead.back(), inner2 = behind.empty() ? b : behind.back();
        if (pointDistance(pointAt(inner1), pointAt(inner2)) < 0.5 * spacing) {
            if (!ahead.empty() && !behind.empty()) {
                ahead.back() = 0.5 * (inner1 + inner2);
                behind.pop_back();
            } else if (!ahead.empty()) {
                ahead.pop_back();
            } else if (!behind.empty()) {
                behind.pop_back();
            }
        }
        found.push_back(pointAt(a));
        for (double s : ahead)
            found.push_back(pointAt(s));
        for (auto it = behind.rbegin(); it != behind.rend(); ++it)
            found.push_back(pointAt(*it));
    }
    return true;
}

} // namespace curve
