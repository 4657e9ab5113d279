#pragma once
// The median of up to four numbers (the chords beside a sample, say), put in order by a fixed
// network of exchanges instead of a general sort: as cheap whatever order they come in.
#include <algorithm>
#include <limits>

namespace curve {

// The median of a, b, c and d, those that are +infinity standing for none; 0 for none at all.
inline double medianOfFew(double a, double b, double c, double d)
{
    constexpr double kNone = std::numeric_limits<double>::infinity();
    const int count = (a < kNone) + (b < kNone) + (c < kNone) + (d < kNone);
    const auto order = [](double& low, double& high) {
        const double least = std::min(low, high);
        high = std::max(low, high);
        low = least;
    };
    order(a, b);
    order(c, d);
    order(a, c);
    order(b, d);
    order(b, c);
    switch (count) {
    case 1: return a;
    case 2: return (a + b) / 2;
    case 3: return b;
    case 4: return (b + c) / 2;
    default: return 0;
    }
}

} // namespace curve
