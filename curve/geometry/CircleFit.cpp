#include "curve/geometry/CircleFit.h"

#include "curve/Dat2dPar.h"
#include "curve/Logger.h"
#include "curve/geometry/DampedLeastSquares.h"
#include "curve/geometry/EnclosingCircle.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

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

// The circles through spread triples of the points (three of them, repeated when there are
// fewer than nine points); false for fewer than three points.
static bool spreadTriples(const PointList& points, Circle2D circles[3])
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    auto round = [](double v) { return static_cast<size_t>(std::floor(v + 0.5)); };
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
    return true;
}

CircleLimits calcCircleLimits(const PointList& points)
{
    CircleLimits limits;
    Circle2D circles[3];
    if (!spreadTriples(points, circles)) {
        logError("Invalid entry in calcCircleLimits with small N=%d", static_cast<int>(points.size()));
        return limits;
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

namespace {

// The points about an origin near their middle: sums of squares of distances from a centre
// thousands of units away keep their digits.
struct CentredPoints {
    double ox = 0, oy = 0, spread = 0; // spread: root mean square distance from the origin
    std::vector<double> x, y;

    explicit CentredPoints(const PointList& points)
    {
        for (const Point2D& p : points) {
            ox += p.x;
            oy += p.y;
        }
        const double n = static_cast<double>(std::max<size_t>(points.size(), 1));
        ox /= n;
        oy /= n;
        x.reserve(points.size());
        y.reserve(points.size());
        double sum = 0;
        for (const Point2D& p : points) {
            x.push_back(p.x - ox);
            y.push_back(p.y - oy);
            sum += x.back() * x.back() + y.back() * y.back();
        }
        spread = std::sqrt(sum / n);
    }
    size_t size() const { return x.size(); }
};

struct CircleEnd {
    Circle2D circle; // about the origin of the centred points
    double cost = std::numeric_limits<double>::infinity();
    bool converged = false;
};

// The sum of squared radial distances and, when asked, their normal equations over (cx, cy, r).
double radialNormal(const CentredPoints& pts, const Circle2D& c, LeastSquaresNormal* eq)
{
    double cost = 0;
    double a00 = 0, a01 = 0, a02 = 0, a11 = 0, a12 = 0, g0 = 0, g1 = 0, g2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const double dx = pts.x[i] - c.cx, dy = pts.y[i] - c.cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double e = d - c.r;
        cost += e * e;
        if (!eq)
            continue;
        // d e / d (cx, cy, r) = (-dx / d, -dy / d, -1); a point on the centre pulls nowhere.
        const double ux = d > 0 ? -dx / d : 0, uy = d > 0 ? -dy / d : 0;
        a00 += ux * ux;
        a01 += ux * uy;
        a02 -= ux;
        a11 += uy * uy;
        a12 -= uy;
        g0 += ux * e;
        g1 += uy * e;
        g2 -= e;
    }
    if (eq) {
        const double n = static_cast<double>(pts.size());
        const double m[3][3] = {{a00, a01, a02}, {a01, a11, a12}, {a02, a12, n}};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                eq->jtj[i][k] = m[i][k];
        eq->jtr[0] = g0;
        eq->jtr[1] = g1;
        eq->jtr[2] = g2;
        eq->cost = cost;
    }
    return cost;
}

// Levenberg-Marquardt on the radial distances over the free values (cx, cy, r in that order)
// from `start`, to a step of 1e-13 of the points' and the circle's size. About the centroid
// the sums keep their digits: no rounding floor is needed.
CircleEnd descend(const CentredPoints& pts, const Circle2D& start, const bool free[3], int maxIterations)
{
    const double units[3] = {1, 1, 1}, from[3] = {start.cx, start.cy, start.r};
    const double size = pts.spread + std::fabs(start.r) + std::hypot(start.cx, start.cy);
    const DampedResult r = dampedLeastSquares(
        [&](const double* p, LeastSquaresNormal& eq) {
            return std::isfinite(radialNormal(pts, Circle2D {p[0], p[1], p[2]}, &eq));
        },
        from, free, units, 1e-13 * size, 0, std::numeric_limits<double>::infinity(), maxIterations);
    return {Circle2D {r.p[0], r.p[1], r.p[2]}, r.cost, r.converged};
}

// The algebraic circle x^2 + y^2 + D x + E y + F = 0 of the centred points, with the centre's
// held coordinates put in; false when the points leave it undefined.
bool algebraicCircle(const CentredPoints& pts, const bool free[3], const Circle2D& held, Circle2D& out)
{
    // Unknowns: D (when cx is free), E (when cy is free), F; a held coordinate c gives -2 c.
    int index[3], m = 0;
    if (free[0])
        index[m++] = 0;
    if (free[1])
        index[m++] = 1;
    index[m++] = 2;
    const double knownD = -2 * held.cx, knownE = -2 * held.cy;
    double a[3][3] = {}, b[3] = {}, v[3] = {};
    for (size_t i = 0; i < pts.size(); ++i) {
        const double x = pts.x[i], y = pts.y[i];
        const double all[3] = {x, y, 1};
        double rhs = -(x * x + y * y);
        if (!free[0])
            rhs -= knownD * x;
        if (!free[1])
            rhs -= knownE * y;
        for (int r = 0; r < m; ++r) {
            for (int k = 0; k < m; ++k)
                a[r][k] += all[index[r]] * all[index[k]];
            b[r] += all[index[r]] * rhs;
        }
    }
    if (!solveSmallSystem(m, a, b, v))
        return false;
    double D = knownD, E = knownE, F = v[m - 1];
    int k = 0;
    if (free[0])
        D = v[k++];
    if (free[1])
        E = v[k++];
    const double r2 = D * D / 4 + E * E / 4 - F;
    out = {-D / 2, -E / 2, r2 > 0 ? std::sqrt(r2) : pts.spread};
    return std::isfinite(out.cx) && std::isfinite(out.cy) && std::isfinite(out.r);
}

} // namespace

// The Gauss circle with the constraint held, before any deviation is written: the lowest end
// of descents from the algebraic circle, the middle of the start region of the circles through
// three points, each of those circles, and, for a held radius, the centres at that radius on
// either side of the points' mean line. False when that end is not a converged minimum.
static bool gaussCircle(const PointList& points, const CircleConstraint& constraint, bool limitsHoldGiven, Circle2D& out)
{
    const CentredPoints pts(points);
    double v = 0;
    const bool free[3] = {!constraint.fixesFirst(v), !constraint.fixesSecond(v), !constraint.radiusGiven};
    Circle2D given; // the held values about the origin of the centred points
    if (constraint.fixesFirst(v))
        given.cx = v - pts.ox;
    if (constraint.fixesSecond(v))
        given.cy = v - pts.oy;
    given.r = constraint.radius;
    auto hold = [&](Circle2D c) {
        if (!free[0])
            c.cx = given.cx;
        if (!free[1])
            c.cy = given.cy;
        if (!free[2])
            c.r = given.r;
        return c;
    };
    std::vector<Circle2D> starts;
    Circle2D algebraic;
    if (algebraicCircle(pts, free, given, algebraic))
        starts.push_back(hold(algebraic));
    CircleLimits l = calcCircleLimits(points);
    if (limitsHoldGiven) {
        if (constraint.fixesFirst(v))
            l.cxMin = l.cxMax = v;
        if (constraint.fixesSecond(v))
            l.cyMin = l.cyMax = v;
        if (constraint.radiusGiven)
            l.rMin = l.rMax = constraint.radius;
    }
    starts.push_back(hold({(l.cxMin + l.cxMax) / 2 - pts.ox, (l.cyMin + l.cyMax) / 2 - pts.oy, (l.rMin + l.rMax) / 2}));
    Circle2D triples[3];
    if (spreadTriples(points, triples))
        for (const Circle2D& t : triples)
            if (t.r > 0)
                starts.push_back(hold({t.cx - pts.ox, t.cy - pts.oy, t.r}));
    if (!free[2] && (free[0] || free[1])) {
        // The points' principal direction; the centre at the held radius across it.
        double sxx = 0, sxy = 0, syy = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            sxx += pts.x[i] * pts.x[i];
            sxy += pts.x[i] * pts.y[i];
            syy += pts.y[i] * pts.y[i];
        }
        const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
        for (double side : {-1.0, 1.0})
            starts.push_back(hold({-side * std::sin(angle) * given.r, side * std::cos(angle) * given.r, given.r}));
    }
    if (free[0] != free[1]) {
        // One centre coordinate free: the sum along it (the radius at its best, the mean
        // distance, unless held) may have a minimum on either side of the points and fall
        // without end on one. Its lowest places on a scan from near to far both ways.
        const int k = free[0] ? 0 : 1;
        const auto at = [&](double v) {
            Circle2D c = hold({});
            (k == 0 ? c.cx : c.cy) = v;
            if (free[2]) {
                double sum = 0;
                for (size_t i = 0; i < pts.size(); ++i)
                    sum += std::hypot(pts.x[i] - c.cx, pts.y[i] - c.cy);
                c.r = sum / static_cast<double>(pts.size());
            }
            return c;
        };
        std::vector<std::pair<double, Circle2D>> scan; // sum and circle, by the coordinate
        for (int j = 24; j >= -12; --j)
            scan.push_back({0, at(-pts.spread * std::pow(10.0, j / 4.0))});
        scan.push_back({0, at(0)});
        for (int j = -12; j <= 24; ++j)
            scan.push_back({0, at(pts.spread * std::pow(10.0, j / 4.0))});
        for (auto& e : scan)
            e.first = radialNormal(pts, e.second, nullptr);
        std::vector<std::pair<double, Circle2D>> lows;
        for (size_t i = 0; i < scan.size(); ++i)
            if ((i == 0 || scan[i].first <= scan[i - 1].first) && (i + 1 == scan.size() || scan[i].first <= scan[i + 1].first))
                lows.push_back(scan[i]);
        std::sort(lows.begin(), lows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < lows.size() && i < 3; ++i)
            starts.push_back(lows[i].second);
    }
    CircleEnd best;
    for (size_t k = 0; k < starts.size(); ++k) {
        bool seen = false;
        for (size_t j = 0; j < k; ++j)
            seen = seen || (starts[j].cx == starts[k].cx && starts[j].cy == starts[k].cy && starts[j].r == starts[k].r);
        if (seen)
            continue;
        const CircleEnd e = descend(pts, starts[k], free, 500);
        if (e.cost < best.cost || (e.cost == best.cost && e.converged && !best.converged))
            best = e;
    }
    out = {best.circle.cx + pts.ox, best.circle.cy + pts.oy, best.circle.r};
    constraint.apply(out);
    // A radius a million times the points' size bends them by less than what the sums can
    // tell from a line: the search ran out towards a line, where the sum falls without end.
    const bool bounded = !free[2] || std::fabs(best.circle.r) <= 1e6 * pts.spread;
    return best.converged && bounded && std::isfinite(best.cost);
}

Circle2D fitCircleGauss(PointList& points, const CircleConstraint& constraint, bool external, bool* converged)
{
    Circle2D c;
    const bool ok = gaussCircle(points, constraint, true, c);
    if (converged)
        *converged = ok;
    circleDeviations(points, c, external);
    return c;
}

Circle2D refineCircleGauss(const PointList& points, const Circle2D& start)
{
    const CentredPoints pts(points);
    const bool free[3] = {true, true, true};
    const CircleEnd e = descend(pts, Circle2D {start.cx - pts.ox, start.cy - pts.oy, start.r}, free, 100);
    return Circle2D {e.circle.cx + pts.ox, e.circle.cy + pts.oy, std::fabs(e.circle.r)};
}

Circle2D fitCircleInscribed(PointList& points, const CircleConstraint& constraint, bool external, double* gaussRadius,
                            bool* converged)
{
    Circle2D c;
    const bool ok = gaussCircle(points, constraint, false, c);
    if (converged)
        *converged = ok;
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
