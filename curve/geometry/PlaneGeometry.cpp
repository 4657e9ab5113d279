#include "curve/geometry/PlaneGeometry.h"

#include "curve/geometry/Line2D.h"
#include "curve/geometry/Segment2D.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>

namespace curve {

double pointDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

void toPolar(double x, double y, double& r, double& theta)
{
    r = std::sqrt(x * x + y * y);
    if (r == 0) {
        theta = 0;
        return;
    }
    const double c = std::acos(maxOf(-1.0, minOf(1.0, x / r)));
    theta = y >= 0 ? c : kTwoPi - c;
}

double radToDeg(double x) { return x * 0.3183098861837907 * 180; }
double degToRad(double x) { return x * 0.005555555555555556 * 3.141592653589793; }

bool inRange(double v, double e1, double e2)
{
    return minOf(e1, e2) <= v && v <= maxOf(e1, e2);
}

bool inRangeHalfOpen(double v, double s, double e)
{
    if (v == s && s != e)
        return false;
    return inRange(v, s, e);
}

bool unitDirection(const Vec2& p, const Vec2& q, double& ux, double& uy)
{
    if (p.x == q.x && p.y == q.y)
        return false;
    const double len = pointDistance(p, q);
    ux = (q.x - p.x) / len;
    uy = (q.y - p.y) / len;
    return true;
}

double triangleArea(const Vec2& p1, const Vec2& p2, const Vec2& p3)
{
    return std::fabs((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) * 0.5;
}

double angleAtVertex(const Vec2& o, const Vec2& p, const Vec2& q)
{
    const double ax = p.x - o.x, ay = p.y - o.y, bx = q.x - o.x, by = q.y - o.y;
    const double c = (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
    // Rounding can carry the cosine of nearly straight angles just past 1.
    return std::acos(maxOf(-1.0, minOf(1.0, c)));
}

static double directionAngle(const Vec2& v)
{
    const double s = v.y / std::sqrt(v.x * v.x + v.y * v.y);
    return v.x >= 0 ? std::asin(s) : kPi - std::asin(s);
}

double angleBetweenDirections(const Vec2& a, const Vec2& b)
{
    return directionAngle(b) - directionAngle(a);
}

int solveLinear(double a1, double b1, double c1, double a2, double b2, double c2, double& x, double& y)
{
    const double p = a1 * b2, q = b1 * a2;
    if (p - q == 0) {
        // Parallel: the same line when both cut the axes at the same place.
        if (b1 != 0 && b2 != 0)
            return -(c2 / b2) == -(c1 / b1) ? 2 : 0;
        if (b1 == 0 && b2 == 0 && a1 != 0 && a2 != 0)
            return -(c2 / a2) == -(c1 / a1) ? 2 : 0;
        return 0;
    }
    y = (a1 * c2 - c1 * a2) / (q - p);
    x = a1 != 0 ? (-b1 * y - c1) / a1 : (-b2 * y - c2) / a2;
    return 1;
}

bool circleFrom3Points(const Vec2& p1, const Vec2& p2, const Vec2& p3, double& cx, double& cy, double& radius)
{
    if (p1.equals(p2) || p2.equals(p3) || p3.equals(p1))
        return false;
    const Line2D b1 = Segment2D(p1, p2).bisector();
    const Line2D b2 = Segment2D(p2, p3).bisector();
    Vec2 centre;
    if (!b1.intersect(b2, &centre)) {
        cx = cy = radius = 0;
        return false;
    }
    cx = centre.x;
    cy = centre.y;
    radius = pointDistance(centre, p1);
    return true;
}

bool solveSmallSystem(int m, double a[3][3], double b[3], double v[3])
{
    for (int c = 0; c < m; ++c) {
        int pivot = c;
        for (int r = c + 1; r < m; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (!(std::fabs(a[pivot][c]) > 0))
            return false;
        for (int k = 0; k < m; ++k)
            std::swap(a[c][k], a[pivot][k]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < m; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < m; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = m - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < m; ++k)
            s -= a[r][k] * v[k];
        v[r] = s / a[r][r];
    }
    for (int r = 0; r < m; ++r)
        if (!std::isfinite(v[r]))
            return false;
    return true;
}

} // namespace curve
