#pragma once
// The common tangent lines of two circles in the two coordinates (p, q) of the work plane.
// Each line is given by its tangent point on the smaller circle S and its unit direction,
// built from the angle theta of the centre line (degrees, from S towards L):
//   outer pair: theta + alpha and theta - alpha, alpha = asin((Rl - Rs) / d)
//   inner pair: theta + beta and theta - beta,   beta  = asin((Rl + Rs) / d)
// A pair that does not exist (one circle inside the other for the outer pair, overlapping
// circles for the inner pair) is reported as absent; a ratio above 1 by rounding alone is
// taken as touching (90 degrees). Plain numbers in and out, no toolkit.

namespace autoconstruct {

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

// Half opening of a pair: asin(ratio) in degrees; false when ratio exceeds 1 by more than
// rounding (the pair does not exist).
bool TangentHalfAngle(double ratio, double& degrees);

// S and L as the workers choose them; theta is the angle of the direction from S's centre to
// L's centre. The outer pair touches both circles with both centres on the same side; the
// inner pair has the centres on opposite sides.
TangentPair OuterTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg);
TangentPair InnerTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg);

} // namespace autoconstruct
