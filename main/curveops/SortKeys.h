#pragma once
// Ordering of points by a numeric key compared at a fixed number of decimals: two keys that
// agree after rounding are equal, and equal keys keep the stored order (stable sort).
#include <cstdint>
#include <vector>

namespace curveops {

// The key rounded to `decimals` places (half away from zero), as a whole number of units.
std::int64_t RoundedKey(double key, int decimals);

// The 1-based point numbers ordered by ascending rounded key; equal keys in stored order.
std::vector<int> OrderByRoundedKeys(const std::vector<double>& keys, int decimals);

} // namespace curveops
