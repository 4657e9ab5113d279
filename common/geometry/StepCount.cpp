#include "common/geometry/StepCount.h"

#include <limits>

namespace geom {

namespace {

// The slack of StepCount, in steps: end - start loses bits against the size of start and end;
// the quotient a few more.
double stepSlack(double start, double end, double step)
{
    const double size = (std::fabs(start) + std::fabs(end)) / step;
    return kStepCountTolerance + 8 * std::numeric_limits<double>::epsilon() * size;
}

} // namespace

double StepCount(double start, double end, double step)
{
    if (!std::isfinite(start) || !std::isfinite(end) || !(step > 0) || !std::isfinite(step))
        return 0;
    const double steps = (end - start) / step;
    if (!std::isfinite(steps))
        return 0;
    const double slack = stepSlack(start, end, step);
    if (steps < -slack)
        return 0;
    return std::floor(steps + slack) + 1;
}

bool StepReachesEnd(double start, double end, double step)
{
    const double count = StepCount(start, end, step);
    if (count <= 0)
        return false;
    const double steps = (end - start) / step;
    return std::fabs(steps - (count - 1)) <= stepSlack(start, end, step);
}

} // namespace geom
