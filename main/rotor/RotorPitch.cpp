#include "rotor/RotorPitch.h"

#include <algorithm>
#include <cmath>

namespace rotor {

RotorPitchValues RotorPitchDeviations(const std::vector<std::pair<double, double>>& measured, double nomX, double nomY)
{
    RotorPitchValues v;
    const size_t n = measured.size();
    const double radius = std::hypot(nomX, nomY);
    const double nominal0 = std::atan2(nomY, nomX);
    const double step = 2 * M_PI / static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
        double diff = std::atan2(measured[i].second, measured[i].first) - (nominal0 + step * static_cast<double>(i));
        diff = std::remainder(diff, 2 * M_PI);
        v.e.push_back(radius * diff);
    }
    if (n < 2) {
        v.e.assign(n, 0.0);
        return v;
    }
    const auto [lo, hi] = std::minmax_element(v.e.begin(), v.e.end());
    v.Fp = *hi - *lo;
    std::vector<double> single(n);
    for (size_t i = 0; i < n; ++i) {
        single[i] = v.e[(i + 1) % n] - v.e[i];
        v.fp = std::max(v.fp, std::abs(single[i]));
    }
    for (size_t i = 0; i < n; ++i) v.fu = std::max(v.fu, std::abs(single[(i + 1) % n] - single[i]));
    return v;
}

} // namespace rotor
