#include "common/geometry/StepCount.h"

#include <limits>

namespace geom {

double StepCount(double start, double end, double step)
{
    if (!std::isfinite(start) || !std::isfinite(end) || !(step > 0) || !std::isfinite(step))
        return 0;
    const double steps = (end - start) / step;
    if (!std::isfinite(steps))
        return 0;
    // end - start loses bits against the size of start and end; the quotient a few more.
    const double size = (std::fabs(start) + std::fabs(end)) / step;
    const double slack = kStepCountTolerance + 8 * std::numeric_limits<double>::epsilon() * size;
    if (steps < -slack)
        return 0;
    return std::floor(steps + slack) + 1;
}

} // namespace geom
