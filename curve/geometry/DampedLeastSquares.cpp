#include "curve/geometry/DampedLeastSquares.h"

#include "curve/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace curve {

void LeastSquaresNormal::add(double r, const double j[3])
{
    cost += r * r;
    for (int a = 0; a < 3; ++a) {
        jtr[a] += j[a] * r;
        for (int b = a; b < 3; ++b)
            jtj[a][b] += j[a] * j[b];
    }
}

void LeastSquaresNormal::mirror()
{
    for (int a = 1; a < 3; ++a)
        for (int b = 0; b < a; ++b)
            jtj[a][b] = jtj[b][a];
}

DampedResult dampedLeastSquares(const NormalEvaluation& evaluate, const double start[3], const bool free[3],
                                const double units[3], double tolerance, double sumShare, double maxStep,
                                int maxIterations)
{
    DampedResult result;
    double p[3] = {start[0], start[1], start[2]};
    std::copy(p, p + 3, result.p);
    LeastSquaresNormal eq;
    if (!evaluate(p, eq) || !std::isfinite(eq.cost))
        return result;
    result.cost = eq.cost;
    int index[3], m = 0;
    for (int k = 0; k < 3; ++k)
        if (free[k])
            index[m++] = k;
    if (m == 0) {
        result.converged = true;
        return result;
    }
    double lambda = 1e-4;
    for (int iteration = 1; iteration <= maxIterations; ++iteration) {
        result.iterations = iteration;
        // The system in lengths: parameter k scaled by its unit.
        double a[3][3], b[3], rhs[3], step[3] = {}, trace = 0;
        for (int r = 0; r < m; ++r) {
            for (int k = 0; k < m; ++k)
                a[r][k] = eq.jtj[index[r]][index[k]] / (units[index[r]] * units[index[k]]);
            b[r] = rhs[r] = -eq.jtr[index[r]] / units[index[r]];
            trace += a[r][r];
        }
        double undamped[3][3];
        for (int r = 0; r < m; ++r)
            std::copy(a[r], a[r] + m, undamped[r]);
        // Marquardt's damping; a direction the residuals do not feel (a round reference turned
        // about its centre) gets a little of the largest, so it is not walked along.
        for (int r = 0; r < m; ++r)
            a[r][r] += lambda * a[r][r] + 1e-15 * trace + 1e-300;
        bool done = false;
        if (solveSmallSystem(m, a, rhs, step)) {
            double largest = 0, promised = 0;
            for (int r = 0; r < m; ++r) {
                largest = std::max(largest, std::fabs(step[r]));
                // The fall of the sum the linear model promises: 2 b.s - s.A.s.
                promised += 2 * b[r] * step[r];
                for (int k = 0; k < m; ++k)
                    promised -= step[r] * undamped[r][k] * step[k];
            }
            // A step too short to matter, or one that promises less than the sum's rounding:
            // only noise is left to follow.
            done = largest <= tolerance || promised <= sumShare * eq.cost + eq.rounding;
            if (largest > maxStep)
                for (int r = 0; r < m; ++r)
                    step[r] *= maxStep / largest;
        }
        if (done) {
            result.converged = true;
            break;
        }
        double trial[3] = {p[0], p[1], p[2]};
        for (int r = 0; r < m; ++r)
            trial[index[r]] += step[r] / units[index[r]];
        LeastSquaresNormal trialEq;
        if (evaluate(trial, trialEq) && trialEq.cost <= eq.cost) {
            const bool flat = eq.cost - trialEq.cost <= 1e-15 * eq.cost;
            std::copy(trial, trial + 3, p);
            eq = trialEq;
            lambda = std::max(lambda / 10, 1e-15);
            if (flat && lambda <= 1e-9) {
                result.converged = true;
                break;
            }
        } else if ((lambda *= 10) > 1e16) {
            // No damping lowers the sum: a minimum to the precision of the sum.
            result.converged = true;
            break;
        }
    }
    std::copy(p, p + 3, result.p);
    result.cost = eq.cost;
    return result;
}

} // namespace curve
