#include "curve/geometry/PoseFit.h"

#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/Spline.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>

namespace curve {

namespace {

// What rounding alone may change in a sum of `count` squared residuals whose points have
// coordinates up to `extent`.
double sumRounding(double extent, double count, double cost) { return 4e-15 * extent * std::sqrt(count * cost); }

} // namespace

bool CurveDistanceObjective::evaluate(const PlanePose& pose, double& cost, PoseNormal* normal)
{
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    double sum = 0, extent = 0;
    for (const Point2D& p : samples_) {
        const double x = p.x + pose.x, y = p.y + pose.y;
        const double qx = c * x - s * y, qy = s * x + c * y;
        double a = 0, at = 0, r = 0, nx = 0, ny = 0;
        if (curve_.nearestParameter(qx, qy, 0, 0, a, &at)) {
            Vec2 f, t;
            curve_.evalPoint(at, f);
            curve_.evalTangent(at, t);
            const double dx = qx - f.x, dy = qy - f.y, e = std::hypot(dx, dy);
            const double speed = std::hypot(t.x, t.y); // about 1 on the chord-length knots
            if (speed > 1e-2) {
                // Along the normal at the foot: smooth through the curve, and a foot found only
                // to the search's tolerance along the curve changes it in the second order only.
                nx = -t.y / speed;
                ny = t.x / speed;
                r = nx * dx + ny * dy;
            } else {
                // A foot where the curve all but stands still (the tip of a loop it turns back
                // in): no normal to go by, the distance itself.
                r = e;
                if (e > 0) {
                    nx = dx / e;
                    ny = dy / e;
                }
            }
        } else {
            double d2 = 0;
            const int k = curve_.nearestKnot(qx, qy, d2);
            if (k < 0)
                return false;
            Vec2 knot;
            curve_.evalPoint(k, knot);
            r = std::sqrt(d2);
            if (r > 0) {
                nx = (qx - knot.x) / r;
                ny = (qy - knot.y) / r;
            }
        }
        if (!std::isfinite(r))
            return false;
        sum += r * r;
        extent = std::max({extent, std::fabs(qx), std::fabs(qy)});
        if (normal) {
            // d q / d shift = R(turn); d q / d turn = q turned a quarter.
            const double j[3] = {nx * c + ny * s, -nx * s + ny * c, -nx * qy + ny * qx};
            normal->add(r, j);
        }
    }
    cost = sum;
    if (normal) {
        normal->mirror();
        normal->rounding = sumRounding(extent, static_cast<double>(samples_.size()), sum);
    }
    return std::isfinite(sum);
}

bool PointPairObjective::evaluate(const PlanePose& pose, double& cost, PoseNormal* normal)
{
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    double sum = 0, extent = 0;
    const size_t n = std::min(samples_.size(), targets_.size());
    for (size_t i = 0; i < n; ++i) {
        double qx = 0, qy = 0;
        movePoint(pose, samples_[i].x, samples_[i].y, qx, qy);
        const double rx = qx - targets_[i].x, ry = qy - targets_[i].y;
        sum += rx * rx + ry * ry;
        extent = std::max({extent, std::fabs(qx), std::fabs(qy)});
        if (normal) {
            const double jx[3] = {c, -s, -qy}, jy[3] = {s, c, qx};
            normal->add(rx, jx);
            normal->add(ry, jy);
        }
    }
    cost = sum;
    if (normal) {
        normal->mirror();
        normal->rounding = sumRounding(extent, 2.0 * static_cast<double>(n), sum);
    }
    return std::isfinite(sum);
}

PoseFitResult refinePose(PoseObjective& objective, const PlanePose& start, PoseFreedoms free, double scale,
                         int maxIterations)
{
    // The turn counts as the arc it moves a point at `scale` from the origin.
    const double L = std::max(scale, 1e-300);
    const bool mask[3] = {free.x, free.y, free.turn};
    const double units[3] = {1, 1, L};
    const double from[3] = {start.x, start.y, start.turn};
    const DampedResult r = dampedLeastSquares(
        [&](const double* p, LeastSquaresNormal& eq) { return objective.evaluate({p[0], p[1], p[2]}, eq.cost, &eq); },
        from, mask, units, 1e-12 * L, 1e-10, L, maxIterations);
    PoseFitResult result;
    result.pose = {r.p[0], r.p[1], r.p[2]};
    result.cost = r.cost;
    result.converged = r.converged;
    result.iterations = r.iterations;
    return result;
}

double turnCurvature(const PoseNormal& normal, PoseFreedoms free)
{
    if (!free.turn)
        return 0;
    double dx = 0, dy = 0;
    shiftFollowingTurn(normal, free, dx, dy);
    // With the shift d following a unit turn, the curvature is h_tt + h_ts . d.
    return normal.jtj[2][2] + normal.jtj[2][0] * dx + normal.jtj[2][1] * dy;
}

void shiftFollowingTurn(const PoseNormal& normal, PoseFreedoms free, double& dx, double& dy)
{
    dx = dy = 0;
    int index[2], m = 0;
    if (free.x)
        index[m++] = 0;
    if (free.y)
        index[m++] = 1;
    if (m == 0)
        return;
    double a[3][3], b[3], v[3] = {};
    for (int r = 0; r < m; ++r) {
        for (int k = 0; k < m; ++k)
            a[r][k] = normal.jtj[index[r]][index[k]];
        b[r] = -normal.jtj[index[r]][2];
    }
    if (!solveSmallSystem(m, a, b, v))
        return;
    for (int r = 0; r < m; ++r)
        (index[r] == 0 ? dx : dy) = v[r];
}

} // namespace curve
