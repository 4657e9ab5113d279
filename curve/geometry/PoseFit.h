#pragma once
// Least-squares fits of a rigid movement in the plane, p -> R(turn) (p + (x, y)) (the shift
// first, then the turn about the origin), each of the three components free or held, by
// Levenberg-Marquardt on residuals whose gradients in the movement an objective supplies.
//
//   CurveDistanceObjective f(samples, spline);
//   PoseFitResult r = refinePose(f, start, {true, true, true}, curveSize, 100);
//   if (r.converged) ... r.pose, r.cost (the sum of squared residuals)
#include "curve/geometry/DampedLeastSquares.h"
#include "curve/geometry/Point2D.h"

#include <cmath>
#include <limits>

namespace curve {

class Spline;

struct PlanePose {
    double x = 0, y = 0, turn = 0; // turn in radians
};

struct PoseFreedoms {
    bool x = true, y = true, turn = true;
    bool any() const { return x || y || turn; }
    bool anyShift() const { return x || y; }
};

// The point moved by the pose.
inline void movePoint(const PlanePose& pose, double px, double py, double& qx, double& qy)
{
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    const double x = px + pose.x, y = py + pose.y;
    qx = c * x - s * y;
    qy = s * x + c * y;
}

// The normal equations of one evaluation over (x, y, turn).
using PoseNormal = LeastSquaresNormal;

// The residuals of points moved by a pose.
class PoseObjective {
public:
    virtual ~PoseObjective() = default;
    // The sum of squared residuals into `cost`, and their normal equations when `normal` is
    // given; false when a residual cannot be formed.
    virtual bool evaluate(const PlanePose& pose, double& cost, PoseNormal* normal) = 0;
};

// Each sample's distance from a spline: along the spline's normal at its foot, or, where the
// foot would lie beyond an end of an open spline, from its nearest point.
class CurveDistanceObjective : public PoseObjective {
public:
    CurveDistanceObjective(const PointList& samples, Spline& curve) : samples_(samples), curve_(curve) {}
    bool evaluate(const PlanePose& pose, double& cost, PoseNormal* normal) override;

private:
    const PointList& samples_;
    Spline& curve_;
};

// Each sample's offset from the target of the same index (two residuals a pair).
class PointPairObjective : public PoseObjective {
public:
    PointPairObjective(const PointList& samples, const PointList& targets) : samples_(samples), targets_(targets) {}
    bool evaluate(const PlanePose& pose, double& cost, PoseNormal* normal) override;

private:
    const PointList& samples_;
    const PointList& targets_;
};

struct PoseFitResult {
    PlanePose pose;
    double cost = std::numeric_limits<double>::infinity();
    bool converged = false; // false: the iteration limit came first, or nothing could be evaluated
    int iterations = 0;
};

// From `start` (held components stay as it gives them), by dampedLeastSquares with the turn
// counted as the arc it moves a point at `scale` from the origin: converged when a step moves
// the curve by less than 1e-12 of `scale`, or promises to lower the sum by less than 1e-10 of
// it (or its rounding), or when no damping finds a lower sum. No step moves it farther than
// `scale`.
PoseFitResult refinePose(PoseObjective& objective, const PlanePose& start, PoseFreedoms free, double scale,
                         int maxIterations);

// The turn's own share of J^T J: what is left of its diagonal once the free shifts have taken
// their part (the cost's curvature along the turn with the shift following it). 0 when the
// turn is held.
double turnCurvature(const PoseNormal& normal, PoseFreedoms free);
// The shift per unit of turn that keeps the residuals as they are to first order (the free
// shifts only).
void shiftFollowingTurn(const PoseNormal& normal, PoseFreedoms free, double& dx, double& dy);

} // namespace curve
