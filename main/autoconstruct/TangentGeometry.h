#pragma once
// The common tangent lines of two circles in the two coordinates (p, q) of the work plane.
// Each line is given by its tangent point on the smaller circle S and its unit direction,
// built from the angle theta of the centre line (degrees, from S towards L):
//   outer pair: theta + alpha and theta - alpha, alpha = asin((Rl - Rs) / d)
//   inner pair: theta + beta and theta - beta,   beta  = asin((Rl + Rs) / d)
// A pair that does not exist (one circle inside the other for the outer pair, overlapping
// circles for the inner pair) is reported as absent; circles that overlap by no more than the
// scatter of measured or read centres and radii are taken as touching (90 degrees). Plain
// numbers in and out, no toolkit.
#include "common/geometry/MeasuredTolerance.h"

namespace autoconstruct {

// Two circles touch when the distance of their centres is within this of the sum (or the
// difference) of their radii: each centre is measured or read to within geom::kPointScatter, a
// radius far better; the same holds for two centres counted as one.
inline constexpr double kTouchingCircles = geom::kSamePlace;

struct TangentCircle {
    double p = 0, q = 0;      // centre
    double diameter = 0;
};

struct TangentLine {
    double p = 0, q = 0;      // tangent point on the smaller circle
    double a = 0, b = 0;      // unit direction
};

struct TangentPair {
    bool exists = false;
    TangentLine first, second;
};

// Half opening of a pair: asin(reach / distance) in degrees, reach the difference (outer pair)
// or the sum (inner pair) of the radii and distance that of the centres; false when the reach
// exceeds the distance by more than kTouchingCircles (the pair does not exist) or the distance
// is not above 0.
bool TangentHalfAngle(double reach, double distance, double& degrees);

// S and L as the workers choose them; theta is the angle of the direction from S's centre to
// L's centre. The outer pair touches both circles with both centres on the same side; the
// inner pair has the centres on opposite sides.
TangentPair OuterTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg);
TangentPair InnerTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg);

} // namespace autoconstruct
