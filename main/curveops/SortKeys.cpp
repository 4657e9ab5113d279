#include "curveops/SortKeys.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace curveops {

std::int64_t RoundedKey(double key, int decimals)
{
    return static_cast<std::int64_t>(std::llround(key * std::pow(10.0, decimals)));
}

double FoldedStartAngle(double start, int decimals)
{
    double folded = std::fmod(start, 360.0);
    if (folded < 0)
        folded += 360.0;
    // A start within the key's rounding below a whole turn is the turn's start itself.
    if (RoundedKey(folded, decimals) >= RoundedKey(360.0, decimals))
        folded = 0;
    return folded;
}

double AngleKeyFrom(double angle, double start, int decimals)
{
    double key = angle - FoldedStartAngle(start, decimals);
    if (RoundedKey(angle, decimals) == RoundedKey(360.0, decimals))
        key -= 360.0; // the direction 0, a hair below the positive axis
    if (RoundedKey(key, decimals) < 0)
        key += 360.0;
    return key;
}

std::vector<int> OrderByRoundedKeys(const std::vector<double>& keys, int decimals)
{
    std::vector<std::int64_t> rounded(keys.size());
    std::transform(keys.begin(), keys.end(), rounded.begin(),
                   [decimals](double k) { return RoundedKey(k, decimals); });
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&rounded](int a, int b) { return rounded[static_cast<size_t>(a)] < rounded[static_cast<size_t>(b)]; });
    for (int& k : order)
        ++k;
    return order;
}

} // namespace curveops
