#include "curve/geometry/PoseFit.h"

#include "curve/geometry/Spline.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>

namespace curve {

void PoseNormal::add(double r, const double j[3])
{
    cost += r * r;
    residuals += 1;
    for (int a = 0; a < 3; ++a) {
        jtr[a] += j[a] * r;
        for (int b = a; b < 3; ++b)
            jtj[a][b] += j[a] * j[b];
    }
}

namespace {

// The lower half of J^T J from its upper half.
void mirror(PoseNormal& n)
{
    for (int a = 1; a < 3; ++a)
        for (int b = 0; b < a; ++b)
            n.jtj[a][b] = n.jtj[b][a];
}

// Solves the m x m system a v = b (m <= 3) by elimination with pivoting; false when singular.
bool solveSmall(int m, double a[3][3], double b[3], double v[3])
{
    for (int c = 0; c < m; ++c) {
        int pivot = c;
        for (int r = c + 1; r < m; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (!(std::fabs(a[pivot][c]) > 0))
            return false;
        for (int k = 0; k < m; ++k)
            std::swap(a[c][k], a[pivot][k]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < m; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < m; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = m - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < m; ++k)
            s -= a[r][k] * v[k];
        v[r] = s / a[r][r];
    }
    for (int r = 0; r < m; ++r)
        if (!std::isfinite(v[r]))
            return false;
    return true;
}

int freeIndexes(PoseFreedoms free, int index[3])
{
    int m = 0;
    if (free.x)
        index[m++] = 0;
    if (free.y)
        index[m++] = 1;
    if (free.turn)
        index[m++] = 2;
    return m;
}

double& component(PlanePose& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : p.turn; }

} // namespace

bool CurveDistanceObjective::evaluate(const PlanePose& pose, double& cost, PoseNormal* normal)
{
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    double sum = 0;
    for (const Point2D& p : samples_) {
        const double x = p.x + pose.x, y = p.y + pose.y;
        const double qx = c * x - s * y, qy = s * x + c * y;
        double a = 0, at = 0, r = 0, nx = 0, ny = 0;
        if (curve_.nearestParameter(qx, qy, 0, 0, a, &at)) {
            // Along the normal at the foot: smooth through the curve, and a foot found only
            // to the search's tolerance along the curve changes it in the second order only.
            Vec2 f, t;
            curve_.evalPoint(at, f);
            curve_.evalTangent(at, t);
            const double length = std::hypot(t.x, t.y);
            if (length > 0) {
                nx = -t.y / length;
                ny = t.x / length;
                r = nx * (qx - f.x) + ny * (qy - f.y);
            } else {
                r = std::fabs(a);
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
        if (normal) {
            // d q / d shift = R(turn); d q / d turn = q turned a quarter.
            const double j[3] = {nx * c + ny * s, -nx * s + ny * c, -nx * qy + ny * qx};
            normal->add(r, j);
            normal->extent = std::max({normal->extent, std::fabs(qx), std::fabs(qy)});
        }
    }
    cost = sum;
    if (normal)
        mirror(*normal);
    return std::isfinite(sum);
}

bool PointPairObjective::evaluate(const PlanePose& pose, double& cost, PoseNormal* normal)
{
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    double sum = 0;
    const size_t n = std::min(samples_.size(), targets_.size());
    for (size_t i = 0; i < n; ++i) {
        double qx = 0, qy = 0;
        movePoint(pose, samples_[i].x, samples_[i].y, qx, qy);
        const double rx = qx - targets_[i].x, ry = qy - targets_[i].y;
        sum += rx * rx + ry * ry;
        if (normal) {
            const double jx[3] = {c, -s, -qy}, jy[3] = {s, c, qx};
            normal->add(rx, jx);
            normal->add(ry, jy);
            normal->extent = std::max({normal->extent, std::fabs(qx), std::fabs(qy)});
        }
    }
    cost = sum;
    if (normal)
        mirror(*normal);
    return std::isfinite(sum);
}

PoseFitResult refinePose(PoseObjective& objective, const PlanePose& start, PoseFreedoms free, double scale,
                         int maxIterations)
{
    PoseFitResult result;
    PlanePose pose = start;
    for (int k = 0; k < 3; ++k)
        if (!(k == 0 ? free.x : k == 1 ? free.y : free.turn))
            component(pose, k) = 0;
    result.pose = pose;
    PoseNormal eq;
    double cost = 0;
    if (!objective.evaluate(pose, cost, &eq))
        return result;
    result.cost = cost;
    int index[3];
    const int m = freeIndexes(free, index);
    if (m == 0) {
        result.converged = true;
        return result;
    }
    // The turn is taken as the arc it moves a point at `scale` from the origin, so that all
    // three components are lengths and one damping and one tolerance serve them alike.
    const double L = std::max(scale, 1e-300);
    double lambda = 1e-4;
    for (int iteration = 1; iteration <= maxIterations; ++iteration) {
        result.iterations = iteration;
        double a[3][3], b[3], step[3] = {}, trace = 0;
        for (int r = 0; r < m; ++r) {
            const double fr = index[r] == 2 ? 1 / L : 1;
            for (int k = 0; k < m; ++k)
                a[r][k] = eq.jtj[index[r]][index[k]] * fr * (index[k] == 2 ? 1 / L : 1);
            b[r] = -eq.jtr[index[r]] * fr;
            trace += a[r][r];
        }
        // Marquardt's damping; a direction the residuals do not feel (a round reference
        // turned about its centre) gets a little of the largest, so it is not walked along.
        for (int r = 0; r < m; ++r)
            a[r][r] += lambda * a[r][r] + 1e-12 * trace + 1e-300;
        bool tiny = false;
        double rhs[3] = {b[0], b[1], b[2]};
        if (solveSmall(m, a, rhs, step)) {
            double largest = 0, predicted = 0;
            for (int r = 0; r < m; ++r) {
                largest = std::max(largest, std::fabs(step[r]));
                // The fall of the sum the linear model promises: 2 b.s - s.A.s (A undamped).
                predicted += 2 * b[r] * step[r];
                for (int k = 0; k < m; ++k)
                    predicted -= step[r] * step[k] * eq.jtj[index[r]][index[k]] * (index[r] == 2 ? 1 / L : 1)
                                 * (index[k] == 2 ? 1 / L : 1);
            }
            // A step too short to matter, or one that promises less than the sum's rounding
            // (along a direction the residuals hardly feel, only noise is left to follow):
            // each residual carries the rounding of coordinates as large as the moved points'.
            const double rounding = 1e-10 * cost + 4e-15 * eq.extent * std::sqrt(eq.residuals * cost);
            tiny = largest <= 1e-12 * L || predicted <= rounding;
            // No step longer than the curve's size: beyond it the linear model means nothing.
            if (largest > L)
                for (int r = 0; r < m; ++r)
                    step[r] *= L / largest;
            for (int r = 0; r < m; ++r)
                if (index[r] == 2)
                    step[r] /= L;
        }
        if (tiny) {
            result.converged = true;
            break;
        }
        PlanePose trial = pose;
        for (int r = 0; r < m; ++r)
            component(trial, index[r]) += step[r];
        PoseNormal trialEq;
        double trialCost = 0;
        const bool evaluated = objective.evaluate(trial, trialCost, &trialEq);
        if (evaluated && trialCost <= cost) {
            const bool flat = cost - trialCost <= 1e-13 * cost;
            pose = trial;
            cost = trialCost;
            eq = trialEq;
            lambda = std::max(lambda / 10, 1e-12);
            if (flat && lambda <= 1e-6) {
                result.converged = true;
                break;
            }
        } else if ((lambda *= 10) > 1e16) {
            // No damping lowers the sum: the pose is a minimum to the precision of the sum.
            result.converged = true;
            break;
        }
    }
    result.pose = pose;
    result.cost = cost;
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
    if (!solveSmall(m, a, b, v))
        return;
    for (int r = 0; r < m; ++r)
        (index[r] == 0 ? dx : dy) = v[r];
}

} // namespace curve
