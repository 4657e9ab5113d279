#include "curve/geometry/CircleFit.h"

#include "curve/Dat2dPar.h"
#include "curve/Logger.h"
#include "curve/geometry/EnclosingCircle.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/SimplexMinimizer.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace curve {

CircleConstraint CircleConstraint::fromParameters(const Dat2dPar& par)
{
    CircleConstraint c;
    c.xcenter = par.xcenter;
    c.ycenter = par.ycenter;
    c.zcenter = par.zcenter;
    c.radius = par.radius;
    c.xcenterGiven = par.xcenterGiven;
    c.ycenterGiven = par.ycenterGiven;
    c.zcenterGiven = par.zcenterGiven;
    c.radiusGiven = par.radiusGiven;
    c.plane = par.plane;
    return c;
}

bool CircleConstraint::fixesInPlane(int k, double& value) const
{
    // The plane mapping of the positions 0, 1, 2 names the 3D axis of each in-plane coordinate.
    double axes[2];
    if (!planeCoordinates(0, 1, 2, plane, axes[0], axes[1]))
        return false;
    const double values[3] = {xcenter, ycenter, zcenter};
    const bool given[3] = {xcenterGiven, ycenterGiven, zcenterGiven};
    const size_t axis = static_cast<size_t>(axes[k]);
    value = values[axis];
    return given[axis];
}

void CircleConstraint::apply(Circle2D& circle) const
{
    double v = 0;
    if (fixesFirst(v))
        circle.cx = v;
    if (fixesSecond(v))
        circle.cy = v;
    if (radiusGiven)
        circle.r = radius;
}

bool parseCircleFitKind(const std::string& text, CircleFitKind& kind)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (lower == "gauss")
        kind = CircleFitKind::Gauss;
    else if (lower == "inscribed")
        kind = CircleFitKind::Inscribed;
    else if (lower == "outscribed")
        kind = CircleFitKind::Outscribed;
    else
        return false;
    return true;
}

static Circle2D circleThrough(const PointList& points, size_t i, size_t j, size_t k)
{
    const size_t last = points.size() - 1;
    const Point2D& p1 = points[std::min(i, last)];
    const Point2D& p2 = points[std::min(j, last)];
    const Point2D& p3 = points[std::min(k, last)];
    Circle2D c;
    if (!circleFrom3Points(Vec2 {p1.x, p1.y}, Vec2 {p2.x, p2.y}, Vec2 {p3.x, p3.y}, c.cx, c.cy, c.r))
        c = Circle2D {};
    return c;
}

CircleLimits calcCircleLimits(const PointList& points)
{
    CircleLimits limits;
    const size_t n = points.size();
    if (n < 3) {
        logError("Invalid entry in calcCircleLimits with small N=%d", static_cast<int>(n));
        return limits;
    }
    auto round = [](double v) { return static_cast<size_t>(std::floor(v + 0.5)); };
    Circle2D circles[3];
    if (n >= 9) {
        const double s = (n - 1) / 9.0;
        for (int k = 0; k < 3; ++k) {
            const size_t b = round(k * s);
            circles[k] = circleThrough(points, b, b + round(3 * s), b + round(6 * s));
        }
    } else if (n >= 6) {
        const double s = (n - 1) / 6.0;
        for (int k = 0; k < 2; ++k) {
            const size_t b = round(k * s);
            circles[k] = circleThrough(points, b, b + round(2 * s), b + round(4 * s));
        }
        circles[2] = circles[1];
    } else {
        circles[0] = circles[1] = circles[2] = circleThrough(points, 0, 1, 2);
    }
    limits.cxMin = limits.cxMax = circles[0].cx;
    limits.cyMin = limits.cyMax = circles[0].cy;
    limits.rMin = limits.rMax = circles[0].r;
    for (const Circle2D& c : circles) {
        limits.cxMin = std::min(limits.cxMin, c.cx);
        limits.cxMax = std::max(limits.cxMax, c.cx);
        limits.cyMin = std::min(limits.cyMin, c.cy);
        limits.cyMax = std::max(limits.cyMax, c.cy);
        limits.rMin = std::min(limits.rMin, c.r);
        limits.rMax = std::max(limits.rMax, c.r);
    }
    const double m = std::max({limits.cxMax - limits.cxMin, limits.cyMax - limits.cyMin, limits.rMax - limits.rMin, 1.0});
    limits.cxMin -= 2 * m;
    limits.cxMax += 2 * m;
    limits.cyMin -= 2 * m;
    limits.cyMax += 2 * m;
    limits.rMin -= 2 * m;
    limits.rMax += 2 * m;
    return limits;
}

Circle2D minimiseCircle(const PointList& points, const Circle2D& start, const CircleConstraint& constraint)
{
    SimplexMinimizer simplex(
        [&](const double* v) {
            Circle2D c {v[0], v[1], v[2]};
            constraint.apply(c);
            double sum = 0;
            for (const Point2D& p : points) {
                const double e = std::hypot(p.x - c.cx, p.y - c.cy) - c.r;
                sum += e * e;
            }
            return sum;
        },
        160);
    const SimplexMinimizer::Result result = simplex.minimise({start.cx, start.cy, start.r}, {1, 1, 1});
    return Circle2D {result.x[0], result.x[1], result.x[2]};
}

double circleDeviationBand(const PointList& points, const Circle2D& circle, bool external)
{
    double highest = 0, lowest = 0;
    const double sign = external ? 1.0 : -1.0;
    for (const Point2D& p : points) {
        const double a = sign * (std::hypot(p.x - circle.cx, p.y - circle.cy) - circle.r);
        highest = std::max(highest, a);
        lowest = std::min(lowest, a);
    }
    return highest - lowest;
}

void circleDeviations(PointList& points, const Circle2D& circle, bool external)
{
    for (Point2D& p : points) {
        const double dx = p.x - circle.cx, dy = p.y - circle.cy;
        const double e = std::hypot(dx, dy);
        const double sign = external ? 1.0 : -1.0;
        p.a = sign * (e - circle.r);
        if (e != 0) {
            p.u = sign * dx / e;
            p.v = sign * dy / e;
        }
    }
}

// The Gauss circle with the constraint held, before any deviation is written.
static Circle2D gaussCircle(const PointList& points, const CircleConstraint& constraint, bool limitsHoldGiven)
{
    CircleLimits l = calcCircleLimits(points);
    if (limitsHoldGiven) {
        double v = 0;
        if (constraint.fixesFirst(v))
            l.cxMin = l.cxMax = v;
        if (constraint.fixesSecond(v))
            l.cyMin = l.cyMax = v;
        if (constraint.radiusGiven)
            l.rMin = l.rMax = constraint.radius;
    }
    const Circle2D start {(l.cxMin + l.cxMax) / 2, (l.cyMin + l.cyMax) / 2, (l.rMin + l.rMax) / 2};
    Circle2D c = minimiseCircle(points, start, constraint);
    constraint.apply(c);
    return c;
}

Circle2D fitCircleGauss(PointList& points, const CircleConstraint& constraint, bool external)
{
    const Circle2D c = gaussCircle(points, constraint, true);
    circleDeviations(points, c, external);
    return c;
}

// Solves the 3x3 system m v = b by elimination with partial pivoting; false when singular.
static bool solve3(double m[3][3], double b[3], double v[3])
{
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c]))
                pivot = r;
        if (!(std::fabs(m[pivot][c]) > 0))
            return false;
        if (pivot != c) {
            for (int k = 0; k < 3; ++k)
                std::swap(m[c][k], m[pivot][k]);
            std::swap(b[c], b[pivot]);
        }
        for (int r = c + 1; r < 3; ++r) {
            const double f = m[r][c] / m[c][c];
            for (int k = c; k < 3; ++k)
                m[r][k] -= f * m[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = 2; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < 3; ++k)
            s -= m[r][k] * v[k];
        v[r] = s / m[r][r];
    }
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

static double radialSquares(const PointList& points, double cx, double cy, double r)
{
    double sum = 0;
    for (const Point2D& p : points) {
        const double e = std::sqrt((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy)) - r;
        sum += e * e;
    }
    return sum;
}

Circle2D refineCircleGauss(const PointList& points, const Circle2D& start)
{
    // Levenberg-Marquardt on the radial distances: a step that lowers the sum is taken and the
    // damping eased, one that does not raises it; a step too small to matter ends the search.
    double cx = start.cx, cy = start.cy, r = start.r;
    double cost = radialSquares(points, cx, cy, r);
    double lambda = 1e-3;
    double jtj[3][3], jte[3];
    bool rebuild = true;
    for (int iteration = 0; iteration < 100; ++iteration) {
        if (rebuild) {
            for (int i = 0; i < 3; ++i) {
                jte[i] = 0;
                for (int k = 0; k < 3; ++k)
                    jtj[i][k] = 0;
            }
            for (const Point2D& p : points) {
                const double dx = p.x - cx, dy = p.y - cy;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d == 0)
                    continue;
                const double j[3] = {-dx / d, -dy / d, -1};
                // The matrix is symmetric: its lower half is the upper one mirrored below.
                for (int i = 0; i < 3; ++i) {
                    for (int k = i; k < 3; ++k)
                        jtj[i][k] += j[i] * j[k];
                    jte[i] -= j[i] * (d - r);
                }
            }
            for (int i = 1; i < 3; ++i)
                for (int k = 0; k < i; ++k)
                    jtj[i][k] = jtj[k][i];
        }
        double a[3][3], g[3] = {jte[0], jte[1], jte[2]}, step[3] = {};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                a[i][k] = jtj[i][k] * (i == k ? 1 + lambda : 1);
        if (!solve3(a, g, step) || std::fabs(step[0]) + std::fabs(step[1]) + std::fabs(step[2]) < 1e-12 * (1 + std::fabs(r)))
            break;
        const double trial = radialSquares(points, cx + step[0], cy + step[1], r + step[2]);
        rebuild = trial < cost;
        if (rebuild) {
            cx += step[0];
            cy += step[1];
            r += step[2];
            cost = trial;
            lambda = std::max(lambda / 10, 1e-12);
        } else if ((lambda *= 10) > 1e12) {
            break;
        }
    }
    return Circle2D {cx, cy, std::fabs(r)};
}

Circle2D fitCircleInscribed(PointList& points, const CircleConstraint& constraint, bool external, double* gaussRadius)
{
    Circle2D c = gaussCircle(points, constraint, false);
    if (gaussRadius)
        *gaussRadius = c.r;
    double nearest = std::numeric_limits<double>::infinity();
    for (const Point2D& p : points)
        nearest = std::min(nearest, std::hypot(p.x - c.cx, p.y - c.cy));
    c.r = nearest;
    circleDeviations(points, c, external);
    return c;
}

Circle2D fitCircleOutscribed(PointList& points, bool external)
{
    const Circle2D c = smallestEnclosingCircle(points);
    circleDeviations(points, c, external);
    return c;
}

} // namespace curve
