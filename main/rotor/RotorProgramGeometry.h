#pragma once
// The plane geometry of the rotor's part program, Qt-free: how far a flank normal leans towards
// the axis, the tip-change delays of the two flank helices, the approach turns of the pitch
// points and the radial offsets that put every move on the clearance circle.
//
//   const double a = -2 * rotor::CalcNormalTiltAngle(x, y, z, u, v, w);   // 0 .. 180
//   const double d = rotor::LeadTipDelay(1, false, 4, a, rotor.TipChangeAccAngle);
namespace rotor {

// Degrees in [-90, 0]: the angle between the normal (u, v) of the section point (x, y) and the
// direction across the radius, negative when the normal leans towards the axis, 0 when it
// leans outward or lies across. z and w are not used.
double CalcNormalTiltAngle(double x, double y, double z, double u, double v, double w);

// The delay (degrees) of the tip split of flank 1 or 2 for `tipCount` tips, the hand
// (right-handed when handRight), the added offset a (>= 0) and the flank's tip-change angle.
// False when there are no tips.
bool LeadTipDelay(int flank, bool handRight, int tipCount, double addedOffset, double accAngle, double* delay);

// The turns of the two pitch approach points: a1 counter-clockwise for centring point 1, a2
// clockwise for centring point 2, from the lobe count, the tip count, the two tilt angles
// (>= 0) and the polar angles of the two centring points. False for a lobe count outside 1 to
// kRotorMostLobes or no tips.
struct PitchTurns {
    double a1 = 0;
    double a2 = 0;
};
bool PitchApproachTurns(int lobes, int tips, double tilt1, double tilt2, double angle1, double angle2,
                        PitchTurns* out);

// The offset of a radial move on the ray through (x, y) that ends on the circle of radius
// `clearanceRadius` about the axis.
double ClearanceOffset(double clearanceRadius, double x, double y);

// A row number of a record (centring point, middle row) to a whole number, halves to even.
long long RotorRowNumber(double value);

} // namespace rotor
