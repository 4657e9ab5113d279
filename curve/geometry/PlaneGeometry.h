#pragma once
// Scalar plane geometry of the engine: radians, pi = 3.141592653589793, and "within 1e-6"
// as the usual equality tolerance.
#include <cmath>

namespace curve {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kGeomTolerance = 1e-6;

struct Vec2;

double pointDistance(double x1, double y1, double x2, double y2);
// Any two records whose first fields are x and y.
template <class A, class B>
double pointDistance(const A& p, const B& q)
{
    return pointDistance(p.x, p.y, q.x, q.y);
}

// r and the angle in [0, 2 pi); the origin gives r 0 and angle 0.
void toPolar(double x, double y, double& r, double& theta);
inline double minOf(double a, double b) { return a < b ? a : b; }
inline double maxOf(double a, double b) { return a > b ? a : b; }
double radToDeg(double x);
double degToRad(double x);
// min(e1, e2) <= v <= max(e1, e2).
bool inRange(double v, double e1, double e2);
// As inRange, but v equal to s (and different from e) is outside: the start end is open.
bool inRangeHalfOpen(double v, double s, double e);
// (q - p) / |q - p|; false when p and q coincide exactly.
bool unitDirection(const Vec2& p, const Vec2& q, double& ux, double& uy);
double triangleArea(const Vec2& p1, const Vec2& p2, const Vec2& p3);
// The angle p-o-q in [0, pi].
double angleAtVertex(const Vec2& o, const Vec2& p, const Vec2& q);
// Angle of b less angle of a, not folded into any range.
double angleBetweenDirections(const Vec2& a, const Vec2& b);
// a1 x + b1 y + c1 = 0 with a2 x + b2 y + c2 = 0: 1 one point (written), 0 parallel, 2 the same line.
int solveLinear(double a1, double b1, double c1, double a2, double b2, double c2, double& x, double& y);
// Solves the m x m system a v = b (m up to 3) by elimination with partial pivoting; a and b are
// overwritten. False when a pivot is 0 or the solution is not finite.
bool solveSmallSystem(int m, double a[3][3], double b[3], double v[3]);
// The circle through three points; false for coincident points (outputs untouched) or points
// on one line (outputs zeroed).
bool circleFrom3Points(const Vec2& p1, const Vec2& p2, const Vec2& p3, double& cx, double& cy, double& radius);

} // namespace curve
