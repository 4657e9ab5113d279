#pragma once
// Ordering of points by a numeric key compared at a fixed number of decimals: two keys that
// agree after rounding are equal, and equal keys keep the stored order (stable sort).
#include <cstdint>
#include <vector>

namespace curveops {

// The key rounded to `decimals` places (half away from zero), as a whole number of units.
std::int64_t RoundedKey(double key, int decimals);

// The key of a direction `angle` (degrees in [0, 360)) counted from `start`: angle - start,
// plus 360 once when that is below 0. Whether it is below 0 is told at the key's rounding, so
// a direction within the rounding of the start (also one that rounds to a whole turn) counts
// as the start itself and comes first, not a turn later. Keys of 360 and more stay.
double AngleKeyFrom(double angle, double start, int decimals);

// The 1-based point numbers ordered by ascending rounded key; equal keys in stored order.
std::vector<int> OrderByRoundedKeys(const std::vector<double>& keys, int decimals);

} // namespace curveops
