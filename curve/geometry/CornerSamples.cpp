#include "curve/geometry/CornerSamples.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveResampling.h"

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
