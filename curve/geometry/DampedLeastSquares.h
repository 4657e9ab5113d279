#pragma once
// Levenberg-Marquardt over up to three parameters, any of them held, shared by the engine's
// fits (a rigid movement of a curve, a circle). The caller evaluates the sum of squared
// residuals and its normal equations at given parameters; each parameter counts as the length
// one unit of it moves a point by, so one damping and one tolerance serve lengths and angles.
//
//   DampedResult r = dampedLeastSquares(evaluate, start, free, units, tolerance, maxStep, 200);
//   if (r.converged) ... r.p, r.cost
#include <functional>
#include <limits>

namespace curve {

// The normal equations of one evaluation: the sum of squared residuals, J^T J and J^T r.
struct LeastSquaresNormal {
    double cost = 0;
    double jtj[3][3] = {};
    double jtr[3] = {};
    double rounding = 0; // what rounding alone may change in the sum (set by the caller)
    // One residual and its gradient; `mirror` completes J^T J afterwards.
    void add(double r, const double j[3]);
    void mirror();
};

struct DampedResult {
    double p[3] = {0, 0, 0};
    double cost = std::numeric_limits<double>::infinity();
    bool converged = false; // false: the iteration limit came first, or nothing could be evaluated
    int iterations = 0;
};

// From `start` (held parameters stay): a step that lowers the sum is taken and the damping
// eased, one that does not raises the damping. `units[k]`: the length one unit of parameter k
// moves a point by. Converged when a step moves less than `tolerance` (a length), or promises
// to lower the sum by no more than its rounding and `sumShare` of it, or when no damping finds
// a lower sum. No step is longer than `maxStep`.
using NormalEvaluation = std::function<bool(const double* p, LeastSquaresNormal& normal)>;
DampedResult dampedLeastSquares(const NormalEvaluation& evaluate, const double start[3], const bool free[3],
                                const double units[3], double tolerance, double sumShare, double maxStep,
                                int maxIterations);

} // namespace curve
