#include "gear/GearTraceFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace gear {
namespace {

// Integrals over [x0, x1] of f and of x f for f running straight from f0 to f1. The caller
// measures x from the middle of the range, so that the sums keep the microns of the deviations.
void traceAddSegment(double x0, double f0, double x1, double f1, double& sf, double& sxf)
{
    const double h = x1 - x0;
    sf += h * (f0 + f1) / 2;
    sxf += h * (x0 * (2 * f0 + f1) + x1 * (f0 + 2 * f1)) / 6;
}

} // namespace

MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa, double from,
                       double to)
{
    MeanTrace t;
    const size_t n = std::min(deviation.size(), abscissa.size());
    if (n < 2 || !std::isfinite(from) || !std::isfinite(to))
        return t;
    const double lo = std::min(from, to), hi = std::max(from, to), c = (lo + hi) / 2;
    if (!(hi > lo))
        return t;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) { return abscissa[i] < abscissa[j]; });
    if (!(abscissa[order.back()] > abscissa[order.front()]))
        return t;

    // The trace over [lo, hi]: straight between the points, flat beyond the outermost ones.
    std::vector<std::pair<double, double>> trace;   // (abscissa - c, deviation)
    trace.reserve(n + 2);
    trace.emplace_back(lo - c, deviation[order.front()]);
    for (size_t i : order)
        trace.emplace_back(abscissa[i] - c, deviation[i]);
    trace.emplace_back(hi - c, deviation[order.back()]);
    double sf = 0, sxf = 0;
    for (size_t k = 1; k < trace.size(); ++k) {
        auto [x0, f0] = trace[k - 1];
        auto [x1, f1] = trace[k];
        // Clipped to the range; a piece outside it counts nothing.
        const double a = std::max(x0, lo - c), b = std::min(x1, hi - c);
        if (!(b > a))
            continue;
        const auto at = [&](double x) { return x1 > x0 ? f0 + (f1 - f0) * (x - x0) / (x1 - x0) : f1; };
        traceAddSegment(a, at(a), b, at(b), sf, sxf);
    }
    // Over the range centred on 0: the integral of 1 is its length, of x is 0, of x^2 is len^3/12.
    const double len = hi - lo;
    t.b = sxf / (len * len * len / 12);
    t.a = sf / len - t.b * c;
    const double orient = abscissa[n - 1] >= abscissa[0] ? 1.0 : -1.0;
    t.E = orient * t.b / std::sqrt(1.0 + t.b * t.b);
    double rlo = std::numeric_limits<double>::infinity(), rhi = -rlo;
    for (size_t i = 0; i < n; ++i) {
        const double r = deviation[i] - (t.a + t.b * abscissa[i]);
        rlo = std::min(rlo, r);
        rhi = std::max(rhi, r);
    }
    t.F = rhi - rlo;
    t.ok = std::isfinite(t.b) && std::isfinite(t.F);
    return t;
}

MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa)
{
    const size_t n = std::min(deviation.size(), abscissa.size());
    if (n < 2)
        return {};
    const auto [lo, hi] = std::minmax_element(abscissa.begin(), abscissa.begin() + static_cast<std::ptrdiff_t>(n));
    return FitMeanTrace(deviation, abscissa, *lo, *hi);
}

double RollLengthOfDiameter(double d, double db)
{
    return std::sqrt((d / 2) * (d / 2) - (db / 2) * (db / 2));
}

} // namespace gear
