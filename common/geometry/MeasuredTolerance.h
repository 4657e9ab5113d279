#pragma once
// How far measured or read coordinates can lie from where the part puts them. A decision taken
// on such coordinates (flat, straight, on one line, vertical, parallel, touching, closed, the
// same place) takes its tolerance from these, never from the rounding of doubles: the same part
// must get the same answer turned, moved, and written to and read back from our files.
//  - Our files and the exchange with the engine write 5 decimals (the engine's results come back
//    with 6): a coordinate is off by up to 5e-6, a point in the plane by up to 7.1e-6.
//  - Files from elsewhere hold 3 to 6 decimals (a point off by up to 7.1e-4), and measured points
//    scatter about the part by 1e-4 to 1e-3.
// Used by the engine and the program alike: plain constants, no code.

namespace geom {

// The farthest a point written with 5 decimals lies from its exact place (5e-6 times root 2).
inline constexpr double kPointRounding = 7.1e-6;

// The farthest a measured point lies from the part, and a point read from a file with 3 decimals
// from its exact place: what a decision on measured data must see past.
inline constexpr double kPointScatter = 1e-3;

// Two measured or read places no farther apart than this are one place to the data (each off its
// own by up to kPointScatter): circles that touch, a point on a circle, the same centre.
inline constexpr double kSamePlace = 2 * kPointScatter;

} // namespace geom
