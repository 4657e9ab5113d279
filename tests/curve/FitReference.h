#pragma once
// Independent least-squares references for the engine's fits, written apart from its code:
// exact curves (circle, ellipse, lobed curve, rounded square, open profile, lift law) with the
// distance of a point from them, a pose fit (shift and turn) by Levenberg-Marquardt on those
// distances from many starts, and the least-squares circle with any of its values held.
// Nothing here uses a spline, a sample or a search of the engine.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace fitref {

constexpr double kPi = 3.141592653589793;

struct P2 {
    double x = 0, y = 0;
};

// Solves the n x n system (n <= 3) a v = b by elimination with pivoting; false when singular.
inline bool solveSmall(int n, double a[3][3], double b[3], double v[3])
{
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (!(std::fabs(a[pivot][c]) > 0))
            return false;
        for (int k = 0; k < n; ++k)
            std::swap(a[c][k], a[pivot][k]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k)
            s -= a[r][k] * v[k];
        v[r] = s / a[r][r];
    }
    for (int r = 0; r < n; ++r)
        if (!std::isfinite(v[r]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Exact curves

// c(t) for t in [t0, t1]. A closed curve repeats with period t1 - t0; an open one ends at t0
// and t1 (the distance of a point beyond an end is its distance from that end). A periodic law
// (`unbounded`) is the graph of a function of period t1 - t0 over the whole axis.
struct ExactCurve {
    std::function<P2(double)> at;
    double t0 = 0, t1 = 2 * kPi;
    bool closed = true;
    bool unbounded = false;
    int coarse = 4000; // samples of the global search for a foot
    mutable std::vector<P2> table; // the curve at those samples, once asked for

    P2 d1(double t) const
    {
        const double h = 1e-5 * (t1 - t0);
        const P2 a = at(t - h), b = at(t + h);
        return {(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h)};
    }
    P2 d2(double t) const
    {
        const double h = 1e-4 * (t1 - t0);
        const P2 a = at(t - h), b = at(t), c = at(t + h);
        return {(a.x - 2 * b.x + c.x) / (h * h), (a.y - 2 * b.y + c.y) / (h * h)};
    }
    double clampT(double t) const { return closed || unbounded ? t : std::clamp(t, t0, t1); }

    // Newton on (c(t) - q) . c'(t) = 0 from t.
    double refine(const P2& q, double t) const
    {
        for (int k = 0; k < 30; ++k) {
            const P2 c = at(t), a = d1(t), b = d2(t);
            const double dx = c.x - q.x, dy = c.y - q.y;
            const double g = dx * a.x + dy * a.y;
            const double h = a.x * a.x + a.y * a.y + dx * b.x + dy * b.y;
            double step = h > 0 ? -g / h : -g / (a.x * a.x + a.y * a.y);
            const double limit = 0.02 * (t1 - t0);
            step = std::clamp(step, -limit, limit);
            const double next = clampT(t + step);
            if (std::fabs(next - t) < 1e-13 * (t1 - t0)) {
                t = next;
                break;
            }
            t = next;
        }
        return t;
    }
    // The foot parameter of q: the nearest of a coarse sweep (near `hint` for an unbounded law),
    // refined.
    double foot(const P2& q, double hint = std::numeric_limits<double>::quiet_NaN()) const
    {
        double a = t0, b = t1;
        if (unbounded) {
            const double centre = std::isnan(hint) ? q.x : hint;
            a = centre - 0.2 * (t1 - t0);
            b = centre + 0.2 * (t1 - t0);
        } else if (table.empty()) {
            for (int k = 0; k <= coarse; ++k)
                table.push_back(at(t0 + (t1 - t0) * k / coarse));
        }
        double best = a, bestD = std::numeric_limits<double>::infinity();
        for (int k = 0; k <= coarse; ++k) {
            const double t = a + (b - a) * k / coarse;
            const P2 c = unbounded ? at(t) : table[static_cast<size_t>(k)];
            const double d = (c.x - q.x) * (c.x - q.x) + (c.y - q.y) * (c.y - q.y);
            if (d < bestD) {
                bestD = d;
                best = t;
            }
        }
        return refine(q, best);
    }
    double distance(const P2& q) const
    {
        const P2 c = at(foot(q));
        return std::hypot(c.x - q.x, c.y - q.y);
    }
};

// A closed curve over t in [0, 2 pi), or an open one over [t0, t1].
inline ExactCurve exactCurve(std::function<P2(double)> at, bool closed = true, double t0 = 0, double t1 = 2 * kPi)
{
    ExactCurve e;
    e.at = std::move(at);
    e.closed = closed;
    e.t0 = t0;
    e.t1 = t1;
    return e;
}
inline ExactCurve circleCurve(double r, double cx = 0, double cy = 0)
{
    return exactCurve([=](double t) { return P2 {cx + r * std::cos(t), cy + r * std::sin(t)}; });
}
inline ExactCurve ellipseCurve(double a, double b)
{
    return exactCurve([=](double t) { return P2 {a * std::cos(t), b * std::sin(t)}; });
}
// r = radius + amplitude cos(lobes t) about the origin.
inline ExactCurve lobedCurve(double radius, double amplitude, int lobes)
{
    return exactCurve([=](double t) {
        const double r = radius + amplitude * std::cos(lobes * t);
        return P2 {r * std::cos(t), r * std::sin(t)};
    });
}
// |x|^4 + |y|^4 = half^4: a square of side 2 half with rounded corners.
inline ExactCurve roundedSquareCurve(double half)
{
    return exactCurve([=](double t) {
        const double c = std::cos(t), s = std::sin(t);
        const double r = half / std::pow(std::pow(c * c, 2) + std::pow(s * s, 2), 0.25);
        return P2 {r * c, r * s};
    });
}
// A regular polygon of `sides` sides, its flats `flat` from the origin (the first one facing
// the first axis), its corners rounded with `radius`, counter-clockwise; t runs round it in
// proportion to the length.
inline ExactCurve roundedPolygonCurve(int sides, double flat, double radius)
{
    const double half = kPi / sides, straight = 2 * (flat - radius) * std::tan(half), bend = 2 * half * radius;
    const double length = sides * (straight + bend);
    return exactCurve([=](double t) {
        double s = std::fmod(t, 2 * kPi) / (2 * kPi) * length;
        if (s < 0)
            s += length;
        const int i = std::min(sides - 1, static_cast<int>(s / (straight + bend)));
        const double u = s - i * (straight + bend), phi = 2 * half * i;
        const P2 n {std::cos(phi), std::sin(phi)}, tangent {-std::sin(phi), std::cos(phi)};
        if (u <= straight) {
            const double along = u - straight / 2;
            return P2 {flat * n.x + along * tangent.x, flat * n.y + along * tangent.y};
        }
        // The corner: an arc about the point the flat's end lies `radius` inside of.
        const double a = phi + (u - straight) / radius;
        const P2 c {(flat - radius) * n.x + straight / 2 * tangent.x, (flat - radius) * n.y + straight / 2 * tangent.y};
        return P2 {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    });
}
// An open wavy profile over x in [0, length].
inline ExactCurve openProfileCurve(double length)
{
    return exactCurve([](double t) { return P2 {t, 4 * std::sin(t / 6) + 0.004 * t * t}; }, false, 0, length);
}
// Lift law of a cam in degrees: base 20, cycloidal rise of 3 over 120, dwell over 60, cycloidal
// return over 120, dwell at the base to 360.
inline double liftLaw(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360;
    auto cycloid = [](double u) { return u - std::sin(2 * kPi * u) / (2 * kPi); };
    if (a < 120)
        return 20 + 3 * cycloid(a / 120);
    if (a < 180)
        return 23;
    if (a < 300)
        return 23 - 3 * cycloid((a - 180) / 120);
    return 20;
}
// The law as a curve of angle against lift: periodic over the whole axis (closed), or the one
// period from 0 to 360 (open).
inline ExactCurve liftLawCurve(bool periodic)
{
    ExactCurve e = exactCurve([](double t) { return P2 {t, liftLaw(t)}; }, false, 0, 360);
    e.unbounded = periodic;
    e.coarse = periodic ? 2000 : 7200;
    return e;
}

// n parameters evenly over [a, b) (closed spans) or [a, b].
inline std::vector<double> spread(int n, double a, double b, bool closed)
{
    std::vector<double> ts;
    for (int i = 0; i < n; ++i)
        ts.push_back(a + (b - a) * i / (closed ? n : n - 1));
    return ts;
}

// ---------------------------------------------------------------------------------------------
// Poses: p -> R(turn) (p + shift), the engine's order.

struct Pose {
    double x = 0, y = 0, turn = 0; // turn in radians
};
inline P2 apply(const Pose& m, const P2& p)
{
    const double x = p.x + m.x, y = p.y + m.y, c = std::cos(m.turn), s = std::sin(m.turn);
    return {c * x - s * y, s * x + c * y};
}
struct Freedoms {
    bool x = true, y = true, turn = true;
};

struct PoseFit {
    Pose pose;
    double rms = std::numeric_limits<double>::infinity();
};

// Root mean square distance of the points, moved by the pose, from the curve.
inline double poseRms(const ExactCurve& curve, const std::vector<P2>& points, const Pose& pose)
{
    double sum = 0;
    for (const P2& p : points) {
        const P2 q = apply(pose, p);
        const double d = curve.distance(q);
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(points.size()));
}

// Levenberg-Marquardt on the distances from `start`, the free components only.
inline PoseFit fitPose(const ExactCurve& curve, const std::vector<P2>& points, const Pose& start, Freedoms free)
{
    const size_t n = points.size();
    std::vector<double> feet(n);
    Pose pose = start;
    if (!free.x)
        pose.x = 0;
    if (!free.y)
        pose.y = 0;
    if (!free.turn)
        pose.turn = 0;
    for (size_t i = 0; i < n; ++i)
        feet[i] = curve.foot(apply(pose, points[i]));
    int index[3], m = 0;
    if (free.x)
        index[m++] = 0;
    if (free.y)
        index[m++] = 1;
    if (free.turn)
        index[m++] = 2;
    // Residuals and their gradients in (x, y, turn) at a pose, the feet followed from before.
    auto evaluate = [&](const Pose& at, std::vector<double>& feetAt, double g[3], double h[3][3]) {
        double cost = 0;
        for (int a = 0; a < 3; ++a) {
            g[a] = 0;
            for (int b = 0; b < 3; ++b)
                h[a][b] = 0;
        }
        const double c = std::cos(at.turn), s = std::sin(at.turn);
        for (size_t i = 0; i < n; ++i) {
            const P2 q = apply(at, points[i]);
            feetAt[i] = curve.refine(q, feetAt[i]);
            const P2 f = curve.at(feetAt[i]);
            double nx = q.x - f.x, ny = q.y - f.y;
            const double e = std::hypot(nx, ny);
            const P2 tangent = curve.d1(feetAt[i]);
            const bool atEnd = !curve.closed && !curve.unbounded
                               && (feetAt[i] <= curve.t0 || feetAt[i] >= curve.t1);
            double r = e;
            if (!atEnd || e == 0) {
                // The signed distance along the curve's normal: smooth through the curve.
                const double tl = std::hypot(tangent.x, tangent.y);
                nx = -tangent.y / tl;
                ny = tangent.x / tl;
                r = nx * (q.x - f.x) + ny * (q.y - f.y);
            } else {
                nx /= e;
                ny /= e;
            }
            // d q / d shift = R(turn); d q / d turn = J q.
            const double j[3] = {nx * c + ny * s, -nx * s + ny * c, -nx * q.y + ny * q.x};
            cost += r * r;
            for (int a = 0; a < 3; ++a) {
                g[a] += j[a] * r;
                for (int b = 0; b < 3; ++b)
                    h[a][b] += j[a] * j[b];
            }
        }
        return cost;
    };
    if (m == 0)
        return {pose, poseRms(curve, points, pose)};
    double g[3], h[3][3];
    double cost = evaluate(pose, feet, g, h);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 200; ++iteration) {
        double a[3][3], b[3], step[3] = {};
        for (int r = 0; r < m; ++r) {
            for (int k = 0; k < m; ++k)
                a[r][k] = h[index[r]][index[k]];
            a[r][r] *= 1 + lambda;
            a[r][r] += 1e-300;
            b[r] = -g[index[r]];
        }
        if (!solveSmall(m, a, b, step))
            break;
        Pose trial = pose;
        double* fields[3] = {&trial.x, &trial.y, &trial.turn};
        for (int r = 0; r < m; ++r)
            *fields[index[r]] += step[r];
        std::vector<double> trialFeet = feet;
        double tg[3], th[3][3];
        const double trialCost = evaluate(trial, trialFeet, tg, th);
        double size = 0;
        for (int r = 0; r < m; ++r)
            size = std::max(size, std::fabs(step[r]));
        if (trialCost <= cost) {
            const bool small = cost - trialCost <= 1e-15 * cost + 1e-300;
            pose = trial;
            feet = trialFeet;
            cost = trialCost;
            std::copy(tg, tg + 3, g);
            for (int r = 0; r < 3; ++r)
                std::copy(th[r], th[r] + 3, h[r]);
            lambda = std::max(lambda / 10, 1e-15);
            if (small && size < 1e-12)
                break;
        } else {
            lambda *= 10;
            if (lambda > 1e15)
                break;
        }
        if (size < 1e-14)
            break;
    }
    // The feet followed from the start may have stayed on a branch that is no longer the
    // nearest: the distance is taken afresh.
    return {pose, poseRms(curve, points, pose)};
}

// The best of the fits from every start.
inline PoseFit bestPose(const ExactCurve& curve, const std::vector<P2>& points, const std::vector<Pose>& starts,
                        Freedoms free)
{
    PoseFit best;
    for (const Pose& s : starts) {
        PoseFit f = fitPose(curve, points, s, free);
        // Refit once from where the first fit ended, with every foot found afresh.
        f = fitPose(curve, points, f.pose, free);
        if (f.rms < best.rms)
            best = f;
    }
    return best;
}

// How well the points fix the turn of a fit at `pose` (a minimum): the standard error of the
// turn in radians, from the rise of the sum of squares with the turn held a degree either way
// and the shift fitted, at a scatter `sigma` of each point; the larger of the two sides.
inline double turnStandardError(const ExactCurve& curve, const std::vector<P2>& points, const Pose& pose, double sigma)
{
    const double probe = kPi / 180, n = static_cast<double>(points.size());
    const double rms = poseRms(curve, points, pose);
    double error = 0;
    for (double side : {-1.0, 1.0}) {
        // R(t) (p + s) = R(t) p + R(t) s: the points turned, then a shift alone fitted.
        const double t = pose.turn + side * probe;
        std::vector<P2> turned;
        for (const P2& p : points)
            turned.push_back(apply({0, 0, t}, p));
        const P2 shift = apply({0, 0, t}, {pose.x, pose.y});
        const PoseFit f = fitPose(curve, turned, {shift.x, shift.y, 0}, {true, true, false});
        const double rise = n * (f.rms * f.rms - rms * rms);
        error = std::max(error, rise > 0 ? probe * sigma / std::sqrt(rise) : std::numeric_limits<double>::infinity());
    }
    return error;
}

// ---------------------------------------------------------------------------------------------
// The least-squares circle, any of its values held.

struct Circle {
    double cx = 0, cy = 0, r = 0;
};
struct CircleHold {
    bool cx = false, cy = false, r = false;
    Circle value; // the held values
};
struct CircleFit {
    Circle circle;
    double rms = std::numeric_limits<double>::infinity();
    double radiusSpread = 0; // sqrt of the radius's entry of the inverse normal matrix
};

inline P2 centroid(const std::vector<P2>& pts)
{
    P2 o;
    for (const P2& p : pts) {
        o.x += p.x / pts.size();
        o.y += p.y / pts.size();
    }
    return o;
}

inline double circleRms(const std::vector<P2>& pts, const Circle& c)
{
    long double sum = 0;
    for (const P2& p : pts) {
        const long double e = std::hypot(p.x - c.cx, p.y - c.cy) - c.r;
        sum += e * e;
    }
    return static_cast<double>(std::sqrt(sum / pts.size()));
}

// Levenberg-Marquardt on the radial distances, about the points' centroid.
inline CircleFit fitCircleFrom(const std::vector<P2>& pts, Circle start, const CircleHold& hold)
{
    const P2 o = centroid(pts);
    const double ox = o.x, oy = o.y;
    std::vector<P2> local;
    for (const P2& p : pts)
        local.push_back({p.x - ox, p.y - oy});
    Circle c {start.cx - ox, start.cy - oy, start.r};
    if (hold.cx)
        c.cx = hold.value.cx - ox;
    if (hold.cy)
        c.cy = hold.value.cy - oy;
    if (hold.r)
        c.r = hold.value.r;
    int index[3], m = 0;
    if (!hold.cx)
        index[m++] = 0;
    if (!hold.cy)
        index[m++] = 1;
    if (!hold.r)
        index[m++] = 2;
    auto normal = [&](const Circle& at, double g[3], double h[3][3]) {
        long double cost = 0;
        for (int a = 0; a < 3; ++a) {
            g[a] = 0;
            for (int b = 0; b < 3; ++b)
                h[a][b] = 0;
        }
        for (const P2& p : local) {
            const double dx = p.x - at.cx, dy = p.y - at.cy, d = std::hypot(dx, dy);
            const double r = d - at.r;
            const double j[3] = {d > 0 ? -dx / d : 0, d > 0 ? -dy / d : 0, -1};
            cost += static_cast<long double>(r) * r;
            for (int a = 0; a < 3; ++a) {
                g[a] += j[a] * r;
                for (int b = 0; b < 3; ++b)
                    h[a][b] += j[a] * j[b];
            }
        }
        return static_cast<double>(cost);
    };
    double g[3], h[3][3];
    double cost = normal(c, g, h);
    double lambda = 1e-6;
    for (int iteration = 0; iteration < 500 && m > 0; ++iteration) {
        double a[3][3], b[3], step[3] = {};
        for (int r = 0; r < m; ++r) {
            for (int k = 0; k < m; ++k)
                a[r][k] = h[index[r]][index[k]];
            a[r][r] *= 1 + lambda;
            b[r] = -g[index[r]];
        }
        if (!solveSmall(m, a, b, step))
            break;
        Circle t = c;
        double* f[3] = {&t.cx, &t.cy, &t.r};
        double size = 0;
        for (int r = 0; r < m; ++r) {
            *f[index[r]] += step[r];
            size = std::max(size, std::fabs(step[r]));
        }
        double tg[3], th[3][3];
        const double tc = normal(t, tg, th);
        if (tc <= cost) {
            c = t;
            cost = tc;
            std::copy(tg, tg + 3, g);
            for (int r = 0; r < 3; ++r)
                std::copy(th[r], th[r] + 3, h[r]);
            lambda = std::max(lambda / 10, 1e-15);
        } else if ((lambda *= 10) > 1e15) {
            break;
        }
        if (size <= 1e-15 * (1 + std::fabs(c.r) + std::hypot(c.cx, c.cy)))
            break;
    }
    CircleFit out;
    out.circle = {c.cx + ox, c.cy + oy, c.r};
    out.rms = circleRms(pts, out.circle);
    if (!hold.r) {
        double a[3][3], b[3] = {}, v[3];
        for (int r = 0; r < m; ++r)
            for (int k = 0; k < m; ++k)
                a[r][k] = h[index[r]][index[k]];
        b[m - 1] = 1; // the radius is the last free value
        out.radiusSpread = solveSmall(m, a, b, v) ? std::sqrt(std::fabs(v[m - 1])) : std::numeric_limits<double>::infinity();
    }
    return out;
}

// From the algebraic circle, the given `truth` and, for a held radius, the centres on either
// side of the points' mean line: the lowest.
inline CircleFit bestCircle(const std::vector<P2>& pts, const CircleHold& hold, const Circle& truth)
{
    // The algebraic circle x^2 + y^2 + D x + E y + F = 0 about the centroid.
    const P2 o = centroid(pts);
    const double ox = o.x, oy = o.y;
    double a[3][3] = {}, b[3] = {}, s[3] = {0, 0, 0};
    for (const P2& p : pts) {
        const double x = p.x - ox, y = p.y - oy;
        const double row[3] = {x, y, 1};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                a[i][j] += row[i] * row[j];
            b[i] -= row[i] * (x * x + y * y);
        }
    }
    std::vector<Circle> starts {truth};
    if (solveSmall(3, a, b, s)) {
        Circle k {ox - s[0] / 2, oy - s[1] / 2, 0};
        k.r = std::sqrt(std::max(0.0, s[0] * s[0] / 4 + s[1] * s[1] / 4 - s[2]));
        if (std::isfinite(k.r) && k.r > 0)
            starts.push_back(k);
    }
    if (hold.r) {
        // The points' principal direction; centres at the held radius on either side.
        double sxx = 0, sxy = 0, syy = 0;
        for (const P2& p : pts) {
            sxx += (p.x - ox) * (p.x - ox);
            sxy += (p.x - ox) * (p.y - oy);
            syy += (p.y - oy) * (p.y - oy);
        }
        const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
        const double nx = -std::sin(angle), ny = std::cos(angle);
        for (double side : {-1.0, 1.0})
            starts.push_back({ox + side * nx * hold.value.r, oy + side * ny * hold.value.r, hold.value.r});
    }
    if (hold.cx != hold.cy) {
        // One centre coordinate free: a fine scan of it far out both ways, the radius the mean
        // distance (or held), for the starts.
        std::vector<std::pair<double, Circle>> scan;
        double spread = 0;
        for (const P2& p : pts)
            spread += std::hypot(p.x - ox, p.y - oy) / pts.size();
        for (int j = -160; j <= 160; ++j) {
            const double v = (j < 0 ? -1 : 1) * spread * std::pow(10.0, std::abs(j) / 20.0 - 3) * (j == 0 ? 0 : 1);
            Circle c {hold.cx ? hold.value.cx : ox + v, hold.cy ? hold.value.cy : oy + v, hold.value.r};
            if (!hold.r) {
                c.r = 0;
                for (const P2& p : pts)
                    c.r += std::hypot(p.x - c.cx, p.y - c.cy) / pts.size();
            }
            scan.push_back({circleRms(pts, c), c});
        }
        for (size_t i = 1; i + 1 < scan.size(); ++i)
            if (scan[i].first <= scan[i - 1].first && scan[i].first <= scan[i + 1].first)
                starts.push_back(scan[i].second);
        starts.push_back(scan.front().second);
        starts.push_back(scan.back().second);
    }
    CircleFit best;
    for (const Circle& st : starts) {
        const CircleFit f = fitCircleFrom(pts, st, hold);
        if (f.rms < best.rms)
            best = f;
    }
    return best;
}

// The centre of the circle of radius r that fits the points best, from near `guess`.
inline P2 fixedRadiusCentre(const std::vector<P2>& pts, double r, const P2& guess)
{
    CircleHold hold;
    hold.r = true;
    hold.value.r = r;
    const Circle c = bestCircle(pts, hold, {guess.x, guess.y, r}).circle;
    return {c.cx, c.cy};
}

} // namespace fitref
