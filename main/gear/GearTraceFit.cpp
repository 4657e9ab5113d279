#include "gear/GearTraceFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gear {

MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa)
{
    MeanTrace t;
    const size_t n = std::min(deviation.size(), abscissa.size());
    if (n < 2)
        return t;
    // Centred sums: the abscissas of a profile sit far from 0 next to deviations of microns.
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += deviation[i];
        my += abscissa[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double syy = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double dy = abscissa[i] - my;
        syy += dy * dy;
        sxy += dy * (deviation[i] - mx);
    }
    if (!(syy > 0))
        return t;
    t.b = sxy / syy;
    t.a = mx - t.b * my;
    const double orient = abscissa[n - 1] >= abscissa[0] ? 1.0 : -1.0;
    t.E = orient * t.b / std::sqrt(1.0 + t.b * t.b);
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (size_t i = 0; i < n; ++i) {
        const double r = deviation[i] - (t.a + t.b * abscissa[i]);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    t.F = hi - lo;
    t.ok = true;
    return t;
}

double RollLengthOfDiameter(double d, double db)
{
    return std::sqrt((d / 2) * (d / 2) - (db / 2) * (db / 2));
}

} // namespace gear
