#pragma once
// Ordering of points by a numeric key compared at a fixed number of decimals: two keys that
// agree after rounding are equal, and equal keys keep the stored order (stable sort).
#include <cstdint>
#include <vector>

namespace curveops {

// The key rounded to `decimals` places (half away from zero), as a whole number of units.
std::int64_t RoundedKey(double key, int decimals);

// A start angle in degrees folded into [0, 360): -30 starts at 330, 390 at 30. One that rounds
// to a whole turn at `decimals` is 0. The start must be finite.
double FoldedStartAngle(double start, int decimals);
// The key of a direction `angle` (degrees in [0, 360)) counted from `start` (any finite angle,
// folded first): angle - start, plus 360 once when that is below 0, so keys lie in [0, 360).
// Whether it is below 0 is told at the key's rounding, so a direction within the rounding of
// the start (also one that rounds to a whole turn) counts as the start itself and comes first,
// not a turn later.
double AngleKeyFrom(double angle, double start, int decimals);

// The 1-based point numbers ordered by ascending rounded key; equal keys in stored order.
std::vector<int> OrderByRoundedKeys(const std::vector<double>& keys, int decimals);

} // namespace curveops
