#include "common/geometry/DegMath.h"

#include <cmath>

namespace geom {

double DegToRad(double deg) { return deg * kPi / 180.0; }
double RadToDeg(double rad) { return rad * 180.0 / kPi; }
double SinDeg(double deg) { return std::sin(DegToRad(deg)); }
double CosDeg(double deg) { return std::cos(DegToRad(deg)); }
double TanDeg(double deg) { return std::tan(DegToRad(deg)); }
double AtnDeg(double x) { return RadToDeg(std::atan(x)); }

double AsinDeg(double x)
{
    if (x == 1.0)
        return 90.0;
    if (x == -1.0)
        return -90.0;
    if (x >= 1.0)
        return 0.0;
    return AtnDeg(x / std::sqrt(1.0 - x * x));
}

double AcosDeg(double x)
{
    if (x == 1.0)
        return 0.0;
    if (x == -1.0)
        return 180.0;
    if (x > 1.0)
        return 0.0;
    if (x < -1.0)
        return 180.0;
    const double r = AsinDeg(std::sqrt(1.0 - x * x));
    return x >= 0.0 ? r : 180.0 - r;
}

double VectorAngleDeg(double x, double y)
{
    const double rho = std::sqrt(x * x + y * y);
    if (y == 0.0 && x > 0.0)
        return 0.0;
    if (y == 0.0 && x < 0.0)
        return 180.0;
    if (rho == 0.0)
        return 0.0;
    const double a = AcosDeg(x / rho);
    return y > 0.0 ? a : 360.0 - a;
}

double TanDegMinusRadians(double deg) { return TanDeg(deg) - deg * kPi / 180.0; }

bool Rot2D(double x, double y, double u, double v, double& xo, double& yo, double& uo, double& vo,
           double sx, double sy, double deg)
{
    const double t = DegToRad(deg);
    const double c = std::cos(t), s = std::sin(t);
    const double nx = c * (x + sx) - s * (y + sy);
    const double ny = s * (x + sx) + c * (y + sy);
    const double nu = c * u - s * v;
    const double nv = s * u + c * v;
    if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nu) || !std::isfinite(nv))
        return false;
    xo = nx;
    yo = ny;
    uo = nu;
    vo = nv;
    return true;
}

void NormalizeVector3(double& i, double& j, double& k)
{
    const double l = std::sqrt(i * i + j * j + k * k);
    if (l != 0.0) {
        i /= l;
        j /= l;
        k /= l;
    }
}

void LineFromPointDirection(double px, double py, double dx, double dy, double& A, double& B, double& C)
{
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l != 0.0) {
        dx /= l;
        dy /= l;
    } else {
        // step 1 fails: the direction stays null and only B is set below
        B = 1.0;
        return;
    }
    if (std::fabs(dx) == 1.0) {
        A = 0.0;
        B = 1.0;
        C = -py;
    } else if (std::fabs(dy) == 1.0) {
        A = 1.0;
        B = 0.0;
        C = -px;
    } else {
        B = 1.0;
        A = -(dy / dx);
        C = -(py - (dy / dx) * px);
    }
}

double DistancePointToLine(double x, double y, double px, double py, double dx, double dy)
{
    double A = 0.0, B = 0.0, C = 0.0;
    LineFromPointDirection(px, py, dx, dy, A, B, C);
    return std::fabs(A * x + B * y + C) / std::sqrt(A * A + B * B);
}

bool IntersectLinesPointDirection(double px1, double py1, double dx1, double dy1, double px2, double py2, double dx2,
                                  double dy2, double& x, double& y)
{
    const double cross = dx1 * dy2 - dy1 * dx2;
    const double lengths = Hypot2(dx1, dy1) * Hypot2(dx2, dy2);
    if (!(lengths > 0.0) || !(std::fabs(cross) > kParallelLinesTolerance * lengths))
        return false;
    // P1 + t d1 = P2 + s d2: t from the cross product of (P2 - P1) with d2.
    const double t = ((px2 - px1) * dy2 - (py2 - py1) * dx2) / cross;
    const double xt = px1 + t * dx1, yt = py1 + t * dy1;
    if (!std::isfinite(xt) || !std::isfinite(yt))
        return false;
    x = xt;
    y = yt;
    return true;
}

bool IntersectLines(double q1, double m1, double q2, double m2, double& x, double& y)
{
    return IntersectLinesPointDirection(0.0, q1, 1.0, m1, 0.0, q2, 1.0, m2, x, y);
}

bool IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2,
                      double& X1, double& Y1, double& X2, double& Y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = Hypot2(dx, dy);
    if (d > r1 + r2 || d < std::fabs(r2 - r1) || d == 0.0)
        return false;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double hh = r1 * r1 - a * a;
    if (hh < 0.0)
        return false;
    const double h = std::sqrt(hh);
    const double mx = x1 + a * dx / d, my = y1 + a * dy / d;
    X1 = mx - h * dy / d;
    Y1 = my + h * dx / d;
    X2 = mx + h * dy / d;
    Y2 = my - h * dx / d;
    return true;
}

bool IntersectLineCircle(double xc, double yc, double r, double xl1, double yl1, double xl2, double yl2,
                         double& X1, double& Y1, double& X2, double& Y2)
{
    const double p1x = xl1 - xc, p1y = yl1 - yc, p2x = xl2 - xc, p2y = yl2 - yc;
    const double dx = p2x - p1x;
    double dy = p2y - p1y;
    if (dy == 0.0)
        dy = 0.00000001;
    const double q = dx * dx + dy * dy;
    const double D = p1x * p2y - p2x * p1y;
    const double delta = r * r * q - D * D;
    if (delta < 0.0 || q == 0.0)
        return false;
    const double sd = std::sqrt(delta);
    const double sigma = dy < 0.0 ? -1.0 : 1.0;
    X1 = (D * dy + sigma * dx * sd) / q + xc;
    Y1 = (-D * dx + std::fabs(dy) * sd) / q + yc;
    X2 = (D * dy - sigma * dx * sd) / q + xc;
    Y2 = (-D * dx - std::fabs(dy) * sd) / q + yc;
    return true;
}

bool SpiralRotatePoint(double& x, double& y, double& z, double& u, double& v, double pitch,
                       bool rightHand, double newZ)
{
    constexpr double kHelixPi = 3.141592654;
    const double turn = RadToDeg(2.0 * kHelixPi * (newZ - z) / pitch);
    z = newZ;
    return Rot2D(x, y, u, v, x, y, u, v, 0.0, 0.0, rightHand ? turn : -turn);
}

void LineAcrossWindow(double px, double py, double dx, double dy, double xmin, double xmax, double ymin,
                      double ymax, double& x1, double& y1, double& x2, double& y2)
{
    x1 = px, y1 = ymin, x2 = px, y2 = ymax;
    if (dy == 0) {
        x1 = xmin, y1 = py, x2 = xmax, y2 = py;
    }
    if (dx != 0) {
        x1 = xmin;
        y1 = py + (xmin - px) * dy / dx;
        x2 = xmax;
        y2 = py + (xmax - px) * dy / dx;
    }
}

double Nearest(double x)
{
    if (!std::isfinite(x))
        return x;
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

} // namespace geom
