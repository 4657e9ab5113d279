#include "curve/geometry/SplineErrors.h"

#include "curve/geometry/ParamCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {

// A cubic spline strays from a smooth curve by at most 5/384 h^4 times the curve's fourth
// derivative over an interval h long; a sixth more for the fourth derivative read from the
// spline's own third derivative, which lags it a little where it changes.
constexpr double kSmoothBound = 4.5 / 384.0;
// Next to a corner or a jump of the curvature: this many times the spline's distance from the
// cubic through the points on the interval's side with that cubic's own error (a corner
// between two points, not shown by them, lies beyond any bound the points give).
constexpr double kIrregularFactor = 2;
// The same for the chords between the points: they cut a corner between two points deeper
// than the cubic beside it shows.
constexpr double kChordFactor = 3;
// The spline's moments ring off from a disturbance by 2 - sqrt(3) a point.
const double kRinging = 2 - std::sqrt(3.0);
// What an interval's error says of its neighbours': the ringing, more where the disturbance
// lies towards the neighbour's end of the interval.
constexpr double kSpread = 0.27;

struct Cubic {
    Vec2 third;       // the third derivative over the interval (chord length as parameter)
    Vec2 startMoment; // the second derivative at its first point
};

Vec2 combine(double a, const Vec2& p, double b, const Vec2& q) { return {a * p.x + b * q.x, a * p.y + b * q.y}; }
double norm(const Vec2& v) { return std::hypot(v.x, v.y); }

// Where along an interval (0 to 1) the spline is compared with the curve.
constexpr double kAlong[] = {1.0 / 32, 1.0 / 16, 1.0 / 8, 1.0 / 4, 3.0 / 8, 1.0 / 2, 5.0 / 8, 3.0 / 4, 7.0 / 8, 15.0 / 16, 31.0 / 32};

// The bound's share of its largest value at u along an interval: 0 at both points, whole
// over most of the interval.
// How steeply the bound rises from the points, over its largest value per unit of the point
// index: where the spline's slope may be off at a point (a corner beside it), and where the
// error bends as the curve's fourth derivative makes it.
constexpr double kSteep = 16;
constexpr double kGentle = 4;

// The bound's share of its largest value at u along an interval where it rises steeply.
double shape(double u) { return std::min(1.0, kSteep * std::min(u, 1 - u)); }

// The spline's cubic on interval k, h long, from four points of it: the third difference of a
// cubic is its third derivative times the step cubed, the second difference its second
// derivative at the middle point times the step squared.
bool cubicOf(ParamCurve& spline, size_t k, double h, Cubic& c)
{
    Vec2 p[3];
    Vec2 q;
    for (int j = 0; j < 3; ++j)
        if (!spline.evalPoint(static_cast<double>(k) + j / 3.0, p[j]))
            return false;
    if (!spline.evalPoint(static_cast<double>(k) + 1, q))
        return false;
    const double step = h / 3;
    const Vec2 d3 {q.x - 3 * p[2].x + 3 * p[1].x - p[0].x, q.y - 3 * p[2].y + 3 * p[1].y - p[0].y};
    c.third = {d3.x / (step * step * step), d3.y / (step * step * step)};
    const Vec2 middle {(p[0].x - 2 * p[1].x + p[2].x) / (step * step), (p[0].y - 2 * p[1].y + p[2].y) / (step * step)};
    c.startMoment = combine(1, middle, -step, c.third);
    return true;
}

// The largest distance over an interval h long of the cubic that passes through 0 at both its
// ends with second derivatives a and b there.
double bowOf(const Vec2& a, const Vec2& b, double h)
{
    double most = 0;
    for (int j = 1; j < 10; ++j) {
        const double t = h * j / 10, w = -t * (h - t) / (6 * h);
        most = std::max(most, norm(combine(w * (2 * h - t), a, w * (h + t), b)) / shape(j / 10.0));
    }
    return most;
}

// What the natural end at point 0 (reversed: at the last point) adds over the intervals next
// to it: the curvature the curve has there, from the spline's moments further in, which the
// spline holds at 0; the difference rings into the intervals beyond.
void addNaturalEnd(const std::vector<Cubic>& cubic, const std::vector<double>& h, bool reversed, std::vector<double>& errors)
{
    const size_t n = cubic.size();
    if (n < 3)
        return;
    auto at = [&](size_t k) { return reversed ? n - 1 - k : k; };
    // The moments one and two points in (the end's own one 0), extrapolated to the end; the
    // natural spline's own moments next to it are pulled the other way by the ringing, (1 +
    // r)^2 of it over the two.
    const auto momentAt = [&](size_t point) {
        // Point `point` counted from the end: the start of the interval that follows it going
        // inwards.
        return reversed ? combine(1, cubic[n - point].startMoment, h[n - point], cubic[n - point].third)
                        : cubic[point].startMoment;
    };
    const Vec2 m1 = momentAt(1), m2 = momentAt(2);
    const double h0 = h[at(0)], h1 = h[at(1)];
    Vec2 moment = combine(1 + h0 / h1, m1, -h0 / h1, m2);
    moment = {moment.x / ((1 + kRinging) * (1 + kRinging)), moment.y / ((1 + kRinging) * (1 + kRinging))};
    for (size_t k = 0; k < n && k < 8; ++k) {
        const Vec2 next {-kRinging * moment.x, -kRinging * moment.y};
        errors[at(k)] += bowOf(moment, next, h[at(k)]);
        moment = next;
    }
}

// The points of a list addressed by any index: wrapped round a closed one, with the chord
// length accumulated along the way (the spline's own parameter).
class Stencils {
public:
    Stencils(const PointList& points, bool closed) : points_(points), closed_(closed)
    {
        const size_t m = points.size();
        t_.assign(m + 1, 0);
        for (size_t k = 0; k < m; ++k)
            t_[k + 1] = t_[k] + (k + 1 < m || closed ? pointDistance(points[k], points[(k + 1) % m]) : 0);
    }
    bool has(long i) const { return closed_ || (i >= 0 && i < static_cast<long>(points_.size())); }
    const Point2D& point(long i) const { return points_[index(i)]; }
    // The parameter of point i, continued past a closed curve's ends.
    double t(long i) const
    {
        const long m = static_cast<long>(points_.size());
        const long turns = i >= 0 ? i / m : -((-i + m - 1) / m);
        return t_[index(i)] + static_cast<double>(turns) * t_[static_cast<size_t>(m)];
    }

private:
    size_t index(long i) const
    {
        const long m = static_cast<long>(points_.size());
        return static_cast<size_t>(((i % m) + m) % m);
    }
    const PointList& points_;
    bool closed_;
    std::vector<double> t_;
};

// The cubic through points j .. j + 3 at parameter t (Lagrange's form).
Vec2 cubicThrough(const Stencils& s, long j, double t)
{
    Vec2 p {0, 0};
    for (long a = j; a < j + 4; ++a) {
        double w = 1;
        for (long b = j; b < j + 4; ++b)
            if (b != a)
                w *= (t - s.t(b)) / (s.t(a) - s.t(b));
        p.x += w * s.point(a).x;
        p.y += w * s.point(a).y;
    }
    return p;
}

// The fourth divided difference of points j .. j + 4: the curve's fourth derivative over 24
// where it is smooth there.
double fourthDifference(const Stencils& s, long j)
{
    double x[5], y[5];
    for (long a = 0; a < 5; ++a) {
        x[a] = s.point(j + a).x;
        y[a] = s.point(j + a).y;
    }
    for (long order = 1; order < 5; ++order)
        for (long a = 4; a >= order; --a) {
            const double dt = s.t(j + a) - s.t(j + a - order);
            x[a] = (x[a] - x[a - 1]) / dt;
            y[a] = (y[a] - y[a - 1]) / dt;
        }
    return std::hypot(x[4], y[4]);
}


// An interval's bound: its largest value, and how steeply it rises from each end (per unit of
// the point index); -1 where it could not be formed.
struct IntervalBound {
    double error = -1, start = 0, end = 0;
};

// Points j .. j + 3 on one straight line, each within the rounding of 5 decimals.
bool inARow(const Stencils& s, long j)
{
    const Point2D &a = s.point(j), &d = s.point(j + 3);
    const double length = pointDistance(a, d);
    if (!(length > 0))
        return false;
    for (long k = j + 1; k < j + 3; ++k) {
        const Point2D& p = s.point(k);
        if (std::fabs((p.x - a.x) * (d.y - a.y) - (p.y - a.y) * (d.x - a.x)) / length > 1e-5)
            return false;
    }
    return true;
}

// Over interval k the spline lies from the curve by at most its distance from the cubic through
// four points around the interval plus that cubic's own error (the fourth derivative over 24
// times the product of the distances from the four points). Of the three ways to take the four
// points the one that fits best: where a corner, a jump of the curvature, an end of the list or
// the place a closed spline closes lies beside the interval, the points on the interval's own
// side give the cubic the curve has there, and the spline's distance from it is what the spline
// rings by. The fourth derivative from the five points around the cubic's, on the side where
// it is least. -1 where no four points lie around the interval.
// `at(k, u, p)` places p at u along interval k of the curve that stands for the points.
template <class At>
IntervalBound stencilErrorOf(const At& at, const Stencils& s, size_t k, bool flatsOnly)
{
    const long i = static_cast<long>(k);
    IntervalBound best;
    bool onAFlat = false;
    for (long j = i - 2; j <= i; ++j) {
        if (!s.has(j) || !s.has(j + 3))
            continue;
        // Four points in a straight row (to the decimals of the exchange files) lie on a flat:
        // the line through them is the curve there, and no cubic through a corner beside it
        // says more.
        const bool flat = inARow(s, j);
        if ((flatsOnly || onAFlat) && !flat)
            continue;
        double fourth = -1;
        for (long f : {j - 1, j})
            if (s.has(f) && s.has(f + 4))
                fourth = std::max(fourth, fourthDifference(s, f));
        if (fourth < 0 && !flat)
            continue;
        if (flat)
            fourth = 0;
        // Along the interval, and close to its ends, where a spline whose slope is off at a point
        // (a corner beside it) strays in proportion to the way from it: how steeply the bound must
        // rise from each end to hold at each place.
        IntervalBound here;
        here.error = 0;
        for (double u : kAlong) {
            const double t = s.t(i) + u * (s.t(i + 1) - s.t(i));
            Vec2 p;
            if (!at(k, u, p))
                continue;
            const Vec2 c = cubicThrough(s, j, t);
            double product = 1;
            for (long a = j; a < j + 4; ++a)
                product *= t - s.t(a);
            const double value = std::hypot(p.x - c.x, p.y - c.y) + fourth * std::fabs(product);
            here.error = std::max(here.error, value);
            if (u <= 0.5)
                here.start = std::max(here.start, value / u);
            if (u >= 0.5)
                here.end = std::max(here.end, value / (1 - u));
        }
        if (flat && !onAFlat)
            best = IntervalBound {};
        onAFlat = onAFlat || flat;
        if (best.error < 0 || here.error < best.error)
            best = here;
    }
    return best;
}

IntervalBound stencilError(ParamCurve& spline, const Stencils& s, size_t k, bool flatsOnly = false)
{
    return stencilErrorOf([&](size_t i, double u, Vec2& p) { return spline.evalPoint(static_cast<double>(i) + u, p); }, s, k,
                          flatsOnly);
}

} // namespace

SplineErrorBounds splineErrors(const PointList& points, bool closed)
{
    const size_t m = points.size();
    const size_t intervals = closed ? m : (m > 0 ? m - 1 : 0);
    SplineErrorBounds bounds;
    bounds.error.assign(intervals, 0);
    bounds.start.assign(intervals, 0);
    bounds.end.assign(intervals, 0);
    std::vector<double>& errors = bounds.error;
    // How each interval's bound rises from its points: as gently as the smooth curve's fourth
    // derivative bends the error, as measured against the cubic on the interval's side, or as
    // steeply as any spline whose slope is off at a point.
    enum class Rise { Gentle, Measured, Steep };
    std::vector<Rise> rise(intervals, Rise::Steep);
    const auto finish = [&]() {
        for (size_t k = 0; k < intervals; ++k)
            if (rise[k] != Rise::Measured)
                bounds.start[k] = bounds.end[k] = (rise[k] == Rise::Gentle ? kGentle : kSteep) * errors[k];
        return bounds;
    };
    const auto measured = [&](size_t k, const IntervalBound& b, double factor) {
        errors[k] = factor * std::max(b.error, 0.0);
        bounds.start[k] = factor * b.start;
        bounds.end[k] = factor * b.end;
        rise[k] = b.error >= 0 ? Rise::Measured : Rise::Steep;
    };
    ParamCurve spline;
    if (m < 3 || !spline.init(points, closed))
        return finish();
    std::vector<double> h(intervals);
    std::vector<Cubic> cubic(intervals);
    for (size_t k = 0; k < intervals; ++k) {
        h[k] = pointDistance(points[k], points[(k + 1) % m]);
        if (!(h[k] > 0) || !cubicOf(spline, k, h[k], cubic[k]))
            return finish();
    }
    // Below four points nothing tells how the curve runs between them: the spline through them
    // stands for it, and no bound is given.
    if (m < 4)
        return finish();
    const Stencils stencils(points, closed);
    // The jump of the third derivative at each point: the fourth derivative times the spacing
    // there. None where the intervals beside it differ by more than twice (points crowding
    // towards a corner: the shorter one's cubic bends the more) or at an open curve's ends.
    std::vector<Vec2> jump(m);
    std::vector<bool> known(m, false);
    for (size_t k = 0; k < m; ++k) {
        if (!closed && (k == 0 || k + 1 == m))
            continue;
        const size_t before = (k + intervals - 1) % intervals, after = k % intervals;
        if (2 * std::min(h[before], h[after]) < std::max(h[before], h[after]))
            continue;
        jump[k] = combine(1, cubic[after].third, -1, cubic[before].third);
        known[k] = true;
    }
    const auto at = [&](long k) -> long { return closed ? ((k % static_cast<long>(m)) + static_cast<long>(m)) % static_cast<long>(m) : k; };
    const auto knownAt = [&](long k) { return (closed || (k >= 0 && k < static_cast<long>(m))) && known[static_cast<size_t>(at(k))]; };
    // Where the curve is smooth the jumps at an interval's two ends agree; where it turns more
    // often than its points show, they change from point to point. Next to a corner or a jump
    // of the curvature they stand out from those further off: there, and over the intervals
    // beside, the error falls with a lower power of the spacing than the fourth derivative
    // tells, and the spline's slope may be off at the points. Where the jumps are not known,
    // likewise.
    std::vector<bool> irregular(intervals, true);
    for (size_t k = 0; k < intervals; ++k) {
        const long i = static_cast<long>(k);
        if (!knownAt(i) || !knownAt(i + 1) || !knownAt(i - 2) || !knownAt(i + 3))
            continue;
        const Vec2 &a = jump[static_cast<size_t>(at(i))], &b = jump[static_cast<size_t>(at(i + 1))];
        const double near = std::max(norm(a), norm(b));
        const double far = std::max(norm(jump[static_cast<size_t>(at(i - 2))]), norm(jump[static_cast<size_t>(at(i + 3))]));
        const bool agree = a.x * b.x + a.y * b.y > 0 && near <= 2 * std::min(norm(a), norm(b));
        irregular[k] = !agree && near > 3 * far;
    }
    for (size_t k = 0; k < intervals; ++k) {
        const long i = static_cast<long>(k);
        bool beside = false;
        for (long j = i - 1; j <= i + 1; ++j)
            beside = beside || ((closed || (j >= 0 && j < static_cast<long>(intervals))) && irregular[static_cast<size_t>(at(j) % static_cast<long>(intervals))]);
        if (beside) {
            measured(k, stencilError(spline, stencils, k), kIrregularFactor);
        } else {
            // The jumps at the points beside as well: where the curvature jumps nearby, the
            // spline's ringing from it shows there first.
            double near = 0;
            for (long j = i - 1; j <= i + 2; ++j)
                near = std::max(near, norm(jump[static_cast<size_t>(at(j))]));
            errors[k] = kSmoothBound * std::pow(h[k], 3) * near;
            rise[k] = Rise::Gentle;
            // Where the interval lies on a flat, the spline's distance from the flat, however
            // a corner beside it makes the spline ring.
            const IntervalBound onFlat = stencilError(spline, stencils, k, true);
            if (onFlat.error > errors[k])
                measured(k, onFlat, 1);
        }
    }
    // Raises interval k's bound to e, which then rises steeply.
    const auto raise = [&](size_t k, double e) {
        if (e > errors[k]) {
            errors[k] = e;
            rise[k] = Rise::Steep;
        }
    };
    // What a corner or a jump of the curvature leaves rings into the intervals beyond, falling
    // off from one to the next.
    for (int round = 0; round < (closed ? 2 : 1); ++round) {
        for (size_t j = 1; j < intervals + (closed ? 1 : 0); ++j)
            raise(j % intervals, kSpread * errors[j - 1]);
        for (size_t j = intervals - 1; j > 0; --j)
            raise(j - 1, kSpread * errors[j]);
        if (closed)
            raise(intervals - 1, kSpread * errors[0]);
    }
    if (!closed) {
        const std::vector<double> before = errors;
        addNaturalEnd(cubic, h, false, errors);
        addNaturalEnd(cubic, h, true, errors);
        for (size_t k = 0; k < intervals; ++k)
            if (errors[k] > before[k]) {
                // Measured rises hold for what they measured; the end's error on top rises steeply.
                const double added = errors[k] - before[k];
                bounds.start[k] += kSteep * added;
                bounds.end[k] += kSteep * added;
                if (rise[k] == Rise::Gentle) {
                    bounds.start[k] = bounds.end[k] = kGentle * before[k] + kSteep * added;
                    rise[k] = Rise::Measured;
                }
            }
    } else {
        // Where a closed spline closes, its wrapped ends leave an error of their own: the spline
        // through the same points started half-way round passes there as through any other
        // part, and the two part by that error.
        PointList turned(points.begin() + static_cast<long>(m / 2), points.end());
        turned.insert(turned.end(), points.begin(), points.begin() + static_cast<long>(m / 2));
        ParamCurve other;
        if (other.init(turned, true)) {
            for (long k = -4; k < 4; ++k) {
                const size_t i = static_cast<size_t>(((k % static_cast<long>(m)) + static_cast<long>(m)) % static_cast<long>(m));
                for (double f : {0.125, 0.25, 0.5, 0.75, 0.875}) {
                    Vec2 p;
                    double d = 0;
                    if (spline.evalPoint(static_cast<double>(i) + f, p) && other.nearestParameter(p.x, p.y, 0, 0, d))
                        raise(i, std::fabs(d) / shape(f));
                }
            }
        }
    }
    return finish();
}

double splineErrorAt(const SplineErrorBounds& bounds, double s, bool closed)
{
    const double n = static_cast<double>(bounds.error.size());
    if (bounds.error.empty() || !std::isfinite(s) || (!closed && (s < 0 || s > n)))
        return 0;
    if (closed)
        s -= n * std::floor(s / n);
    const double k = std::min(std::floor(s), n - 1), u = s - k;
    const size_t i = static_cast<size_t>(k);
    return std::min({bounds.error[i], bounds.start[i] * u, bounds.end[i] * (1 - u)});
}

std::vector<double> chordErrors(const PointList& points, bool closed)
{
    const size_t m = points.size();
    const size_t intervals = closed ? m : (m > 0 ? m - 1 : 0);
    std::vector<double> errors(intervals, std::numeric_limits<double>::infinity());
    if (m < 5)
        return errors;
    const Stencils stencils(points, closed);
    const auto chord = [&](size_t k, double u, Vec2& p) {
        const Point2D &a = points[k], &b = points[(k + 1) % m];
        p = {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
        return true;
    };
    for (size_t k = 0; k < intervals; ++k) {
        // On a flat the line through the points is the curve; elsewhere the cubic on the
        // interval's own side stands for it, three times as far off as it shows (a corner
        // between the points may lie beyond what they tell).
        const IntervalBound flat = stencilErrorOf(chord, stencils, k, true);
        if (flat.error >= 0) {
            errors[k] = flat.error;
            continue;
        }
        const IntervalBound any = stencilErrorOf(chord, stencils, k, false);
        if (any.error >= 0)
            errors[k] = kChordFactor * any.error;
    }
    return errors;
}

} // namespace curve
