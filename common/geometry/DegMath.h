#pragma once
// Plane geometry in degrees, shared by the drawing control and the main program.
// The radian conversions write pi as 3.1415926536, as every stored result of the system was
// computed that way; comparisons with 1, -1 and 0 are exact. The routines only compute:
// the callers show their own messages when a routine reports a failure.
#include <cmath>

namespace geom {

constexpr double kPi = 3.1415926536;        // pi of the degree conversions
constexpr double kTwoPi = 6.2831853072;     // 2 pi of the arc generators

double DegToRad(double deg);
double RadToDeg(double rad);
// Inline: the point searches call it once per point.
inline double Hypot2(double a, double b) { return std::sqrt(a * a + b * b); }
double SinDeg(double deg);
double CosDeg(double deg);
double TanDeg(double deg);
double AtnDeg(double x);                    // in (-90, 90)
double AsinDeg(double x);                   // 1 -> 90, -1 -> -90, other x >= 1 -> 0
double AcosDeg(double x);                   // x >= 1 -> 0, x <= -1 -> 180
double VectorAngleDeg(double x, double y);  // [0, 360), counter-clockwise from the first axis
double TanDegMinusRadians(double deg);      // involute function

// Shifts (x, y) by (sx, sy), then turns it and the normal (u, v) by `deg` about the origin.
// False when the result is not finite (the outputs are then left as they were).
bool Rot2D(double x, double y, double u, double v, double& xo, double& yo, double& uo, double& vo,
           double sx, double sy, double deg);

// Divides by the length when it is not 0; a null vector stays.
void NormalizeVector3(double& i, double& j, double& k);

// Line A x + B y + C = 0 through a point with a direction; a failing step leaves its values.
void LineFromPointDirection(double px, double py, double dx, double dy, double& A, double& B, double& C);
double DistancePointToLine(double x, double y, double px, double py, double dx, double dy);

// The part of the infinite line through (px, py) with direction (dx, dy) that spans the window
// [xmin, xmax] x [ymin, ymax]: from the left to the right edge, or bottom to top when vertical.
void LineAcrossWindow(double px, double py, double dx, double dy, double xmin, double xmax, double ymin,
                      double ymax, double& x1, double& y1, double& x2, double& y2);

// The one crossing of two lines in the plane; every line-line crossing of the system goes
// through it. The lines through (px1, py1) along (dx1, dy1) and through (px2, py2) along
// (dx2, dy2), in vector form, so vertical lines need no stand-in slope. False (outputs
// unchanged) when they are parallel: the cross product of the unit directions is at most
// kParallelLinesTolerance (a null direction counts as parallel). Directions stored from an
// angle carry rounding of about 1e-11 (90 and 270 degrees are not exactly opposite), which
// would otherwise put the crossing of two parallel lines some 1e11 away.
constexpr double kParallelLinesTolerance = 1e-9;
bool IntersectLinesPointDirection(double px1, double py1, double dx1, double dy1, double px2, double py2, double dx2,
                                  double dy2, double& x, double& y);

// y = m1 x + q1 with y = m2 x + q2: the lines through (0, q1) along (1, m1) and through
// (0, q2) along (1, m2), by the function above (false, outputs unchanged, when parallel).
bool IntersectLines(double q1, double m1, double q2, double m2, double& x, double& y);

// Two circles: the first point lies left of the direction from centre 1 to centre 2.
// False (outputs unchanged) when they do not meet.
bool IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2,
                      double& X1, double& Y1, double& X2, double& Y2);

// A circle and the line through two points; false (outputs unchanged) when the line misses.
bool IntersectLineCircle(double xc, double yc, double r, double xl1, double yl1, double xl2, double yl2,
                         double& X1, double& Y1, double& X2, double& Y2);

// Moves a point along a helix about the Z axis to the height newZ: (x, y) and (u, v) turn by
// 2 pi (newZ - z) / pitch, counter-clockwise for a right hand, with pi written 3.141592654 as the
// helix move always was. False (nothing turned, z still set) when the turn is not finite.
bool SpiralRotatePoint(double& x, double& y, double& z, double& u, double& v, double pitch,
                       bool rightHand, double newZ);

// Nearest whole number, halves to the even neighbour.
double Nearest(double x);

} // namespace geom
