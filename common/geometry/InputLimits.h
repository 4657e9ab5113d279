#pragma once
// Bounds on what a file may ask of the programs. Coordinates beyond kLargestCoordinate are
// refused like non-finite ones: their squares (distances, fits, trees) would overflow. Counts
// derived from input (points to generate, segments, cells) are computed in 64 bits and
// compared with a per-element limit no real part reaches.
#include <cmath>
#include <cstdint>

namespace geom {

inline constexpr double kLargestCoordinate = 1e150;
inline constexpr std::int64_t kDefaultMaxPointsPerElement = 100'000'000;

// Finite and not beyond kLargestCoordinate in size.
inline bool IsUsableCoordinate(double v)
{
    return std::isfinite(v) && std::fabs(v) <= kLargestCoordinate;
}

} // namespace geom
