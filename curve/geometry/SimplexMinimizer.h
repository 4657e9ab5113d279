#pragma once
// Nelder-Mead simplex minimisation (GSL's nmsimplex) with the engine's stop rule: the simplex
// size below the tolerance after two iterations in a row, a non-zero status of an iteration,
// or the iteration limit.
#include <functional>
#include <vector>

namespace curve {

class SimplexMinimizer {
public:
    using Cost = std::function<double(const double* x)>;
    // Called after every iteration with its number (from 1), the current point and the size.
    using Progress = std::function<void(int iteration, const double* x, double size)>;

    enum class Stop { Converged, StatusBreak, IterationLimit, NotStarted };

    struct Result {
        std::vector<double> x; // the minimiser's current point when it stopped
        double size = 0;       // simplex size at the stop
        int iterations = 0;
        int status = 0;        // the iteration's status at a StatusBreak
        Stop stop = Stop::NotStarted;
    };

    SimplexMinimizer(Cost cost, int maxIterations, double tolerance = 1e-7)
        : cost_(std::move(cost)), maxIterations_(maxIterations), tolerance_(tolerance)
    {
    }
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // From `start` with the initial step sizes `steps` (same length).
    Result minimise(const std::vector<double>& start, const std::vector<double>& steps) const;

private:
    Cost cost_;
    Progress progress_;
    int maxIterations_;
    double tolerance_;
};

} // namespace curve
