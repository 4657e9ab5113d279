#pragma once
// Pitch deviations of a rotor from its measured pitch points, one point per gap at the same
// centring point of the nominal section. Qt-free.
//   e_i = R x (measured - nominal polar angle of gap i), in radians, R the centring point's
//         distance from the axis; the nominal of gap i is the centring point turned by
//         (i - 1) x 360 / gaps counter-clockwise;
//   fp  = largest |e(i+1) - e(i)| with the last gap followed by the first;
//   Fp  = max e - min e;
//   fu  = largest |f(i+1) - f(i)| of neighbouring single pitches f(i) = e(i+1) - e(i), cyclic.
#include <utility>
#include <vector>

namespace rotor {

struct RotorPitchValues {
    std::vector<double> e;   // per gap, in length units
    double fp = 0, Fp = 0, fu = 0;
};

// `measured` holds the (x, y) of the points in gap order; (nomX, nomY) the centring point of
// gap 1. Fewer than two points give zeros.
RotorPitchValues RotorPitchDeviations(const std::vector<std::pair<double, double>>& measured, double nomX,
                                      double nomY);

} // namespace rotor
