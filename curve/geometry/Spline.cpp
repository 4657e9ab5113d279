#include "curve/geometry/Spline.h"

#include "curve/Logger.h"

#include <ANN/ANN.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_min.h>

#include <algorithm>
#include <atomic>
#include <limits>

namespace curve {

Spline::Spline()
{
    // GSL must report numeric failures to its callers, never end the process.
    gsl_set_error_handler_off();
}

Spline::~Spline()
{
    release();
}

void Spline::releaseTree()
{
    tree_.reset();
    if (kdPoints_) {
        annDeallocPts(kdPoints_);
        kdPoints_ = nullptr;
    }
    samples_.clear();
}

void Spline::release()
{
    fitted_ = false;
    hint_ = 0;
    std::vector<double>().swap(xc_);
    std::vector<double>().swap(yc_);
    releaseTree();
}

bool Spline::init(const std::vector<double>& xs, const std::vector<double>& ys, bool closed)
{
    return initFrom(std::min(xs.size(), ys.size()), closed, [&](size_t i, double& x, double& y) {
        x = xs[i];
        y = ys[i];
    });
}

bool Spline::initFrom(size_t count, bool closed, const std::function<void(size_t, double&, double&)>& point)
{
    const int n = static_cast<int>(count);
    closed_ = closed;
    wrap_ = closed ? 4 : 0;
    knotCount_ = n + 2 * wrap_;
    x_.clear();
    y_.clear();
    t_.clear();
    try {
        x_.resize(static_cast<size_t>(knotCount_));
        y_.resize(static_cast<size_t>(knotCount_));
        t_.resize(static_cast<size_t>(knotCount_));
    } catch (const std::bad_alloc&) {
        logError("Error allocating memory. Not enought memory available.");
        knotCount_ = 0;
        return false;
    }
    if (n == 0) {
        logError("error in spline init x: %s", "no points");
        return false;
    }
    // Knot j is point (j - wrap) taken round the list, so the wrapped ends continue the curve.
    for (int i = 0; i < n; ++i)
        point(static_cast<size_t>(i), x_[static_cast<size_t>(i + wrap_)], y_[static_cast<size_t>(i + wrap_)]);
    for (int j = 0; j < knotCount_; ++j) {
        if (j >= wrap_ && j < wrap_ + n)
            continue;
        const int i = ((j - wrap_) % n + n) % n;
        x_[static_cast<size_t>(j)] = x_[static_cast<size_t>(i + wrap_)];
        y_[static_cast<size_t>(j)] = y_[static_cast<size_t>(i + wrap_)];
    }
    auto chord = [&](int j) {
        return pointDistance(x_[static_cast<size_t>(j)], y_[static_cast<size_t>(j)],
                             x_[static_cast<size_t>(j + 1)], y_[static_cast<size_t>(j + 1)]);
    };
    t_[static_cast<size_t>(wrap_)] = 0;
    for (int j = wrap_ + 1; j < knotCount_; ++j)
        t_[static_cast<size_t>(j)] = t_[static_cast<size_t>(j - 1)] + chord(j - 1);
    for (int j = wrap_ - 1; j >= 0; --j)
        t_[static_cast<size_t>(j)] = t_[static_cast<size_t>(j + 1)] - chord(j);
    return initSplines();
}

namespace {
// The interval of a knot list that holds x, searched within [lo, hi]: the last knot at or below
// x, at most hi - 1.
size_t splineKnotSearch(const double* knots, double x, size_t lo, size_t hi)
{
    while (hi > lo + 1) {
        const size_t mid = (lo + hi) / 2;
        if (knots[mid] > x)
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

// The natural cubic on interval i at x, from the knot values y and their c (half the second
// derivative); the terms are formed in the order the numeric library forms them, so both
// give the same bits.
inline void splineCoefficients(const double* t, const double* y, const double* c, size_t i, double& b, double& d)
{
    const double dx = t[i + 1] - t[i];
    const double dy = y[i + 1] - y[i];
    b = (dy / dx) - dx * (c[i + 1] + 2.0 * c[i]) / 3.0;
    d = (c[i + 1] - c[i]) / (3.0 * dx);
}

inline double splineValue(const double* t, const double* y, const double* c, size_t i, double x)
{
    double b = 0, d = 0;
    splineCoefficients(t, y, c, i, b, d);
    const double delx = x - t[i];
    return y[i] + delx * (b + delx * (c[i] + delx * d));
}

inline double splineSlope(const double* t, const double* y, const double* c, size_t i, double x)
{
    double b = 0, d = 0;
    splineCoefficients(t, y, c, i, b, d);
    const double delx = x - t[i];
    return b + delx * (2.0 * c[i] + 3.0 * d * delx);
}
} // namespace

bool Spline::markFitted()
{
    // Cursors that formed coefficients of an earlier fit (of this spline or of another one at
    // the same place) form them again.
    static std::atomic<unsigned long long> fits {0};
    fit_ = ++fits;
    return fitted_ = true;
}

bool Spline::initSplines()
{
    release();
    const size_t count = static_cast<size_t>(knotCount_);
    if (count < 3) {
        logError("error in spline init x: %s (%d points are too few for a spline)", gsl_strerror(GSL_EINVAL),
                 pointCount());
        return false;
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        if (!(t_[i] < t_[i + 1])) {
            // Knot i is point i - wrap taken round the list; the user numbers points from 1.
            const int n = pointCount(), a = ((static_cast<int>(i) - wrap_) % n + n) % n;
            logError("error in spline init x: %s (point %d does not lie apart from point %d)", gsl_strerror(GSL_EINVAL),
                     (a + 1) % n + 1, a + 1);
            return false;
        }
    }
    try {
        xc_.assign(count, 0.0);
        yc_.assign(count, 0.0);
    } catch (const std::bad_alloc&) {
        logError("Error allocating memory. Not enought memory available.");
        return false;
    }
    // The natural end conditions leave c of the inner knots 1 .. count - 2 to a symmetric
    // tridiagonal system (diagonal 2 (h_i + h_i+1), off the diagonal h_i+1), solved by its
    // L D L^t factors: one forward pass gives the factor gamma (the same for x and y, as it
    // depends on the knots alone) and the scaled right-hand sides, one backward pass the values.
    const size_t system = count - 2;
    const double* t = t_.data();
    const double* xs = x_.data();
    const double* ys = y_.data();
    double* cx = xc_.data() + 1;
    double* cy = yc_.data() + 1;
    auto rhs = [&](const double* v, size_t i) {
        const double h0 = t[i + 1] - t[i], h1 = t[i + 2] - t[i + 1];
        const double g0 = (h0 != 0.0) ? 1.0 / h0 : 0.0;
        const double g1 = (h1 != 0.0) ? 1.0 / h1 : 0.0;
        return 3.0 * ((v[i + 2] - v[i + 1]) * g1 - (v[i + 1] - v[i]) * g0);
    };
    if (system == 1) {
        const double diag = 2.0 * ((t[2] - t[1]) + (t[1] - t[0]));
        cx[0] = rhs(xs, 0) / diag;
        cy[0] = rhs(ys, 0) / diag;
        return markFitted();
    }
    std::vector<double> gamma;
    try {
        gamma.resize(system);
    } catch (const std::bad_alloc&) {
        logError("Error allocating memory. Not enought memory available.");
        return false;
    }
    double zx = 0, zy = 0;
    for (size_t i = 0; i < system; ++i) {
        const double h0 = t[i + 1] - t[i], h1 = t[i + 2] - t[i + 1];
        const double diag = 2.0 * (h1 + h0);
        const double alpha = i == 0 ? diag : diag - h0 * gamma[i - 1];
        if (alpha == 0) {
            logError("error in spline init x: %s", gsl_strerror(GSL_EZERODIV));
            return false;
        }
        if (i + 1 < system)
            gamma[i] = h1 / alpha;
        zx = i == 0 ? rhs(xs, i) : rhs(xs, i) - gamma[i - 1] * zx;
        zy = i == 0 ? rhs(ys, i) : rhs(ys, i) - gamma[i - 1] * zy;
        cx[i] = zx / alpha;
        cy[i] = zy / alpha;
    }
    for (size_t i = system - 1; i-- > 0;) {
        cx[i] = cx[i] - gamma[i] * cx[i + 1];
        cy[i] = cy[i] - gamma[i] * cy[i + 1];
    }
    return markFitted();
}

inline size_t Spline::intervalOf(double t, size_t& hint) const
{
    const double* knots = t_.data();
    const size_t count = t_.size();
    size_t i = hint < count - 1 ? hint : 0;
    if (t < knots[i])
        i = splineKnotSearch(knots, t, 0, i);
    else if (t >= knots[i + 1])
        i = splineKnotSearch(knots, t, i, count - 1);
    hint = i;
    return i;
}

// The look-ups of every evaluation, inline here: a crossing search evaluates millions of points.
inline double Spline::knotAt(double s) const
{
    if (knotCount_ == 0 || std::isnan(s))
        return std::numeric_limits<double>::quiet_NaN();
    const double last = knotCount_ - 1;
    const double a = std::clamp(s + wrap_, 0.0, last);
    const int k = static_cast<int>(a);
    if (a == k)
        return t_[static_cast<size_t>(k)];
    return t_[static_cast<size_t>(k)] + (t_[static_cast<size_t>(k + 1)] - t_[static_cast<size_t>(k)]) * (a - k);
}

double Spline::paramToKnot(double s) const
{
    return knotAt(s);
}

bool Spline::evalByIndex(double s, double& x, double& y)
{
    return evalWith(s, x, y, hint_);
}

inline size_t Spline::cursorInterval(double t, SplineCursor& cursor) const
{
    const size_t i = intervalOf(t, cursor.interval);
    if (cursor.formed != i || cursor.fit != fit_) {
        splineCoefficients(t_.data(), x_.data(), xc_.data(), i, cursor.bx, cursor.dx);
        splineCoefficients(t_.data(), y_.data(), yc_.data(), i, cursor.by, cursor.dy);
        cursor.formed = i;
        cursor.fit = fit_;
    }
    return i;
}

// The terms as splineValue and splineSlope form them, with the interval's coefficients formed
// once: the same bits.
bool Spline::evalPoint(double s, Vec2& p, SplineCursor& cursor) const
{
    const double t = knotAt(s);
    if (!fitted_ || !knotInRange(t))
        return evalWith(s, p.x, p.y, cursor.interval); // reports the failure
    const size_t i = cursorInterval(t, cursor);
    const double delx = t - t_[i];
    p.x = x_[i] + delx * (cursor.bx + delx * (xc_[i] + delx * cursor.dx));
    p.y = y_[i] + delx * (cursor.by + delx * (yc_[i] + delx * cursor.dy));
    return true;
}

bool Spline::evalWith(double s, double& x, double& y, size_t& hint) const
{
    if (!fitted_) {
        logError("error in eval for x point %f : %s", s, "no spline");
        return false;
    }
    const double t = knotAt(s);
    if (!knotInRange(t)) {
        // The knot list shows how the parameter missed; a huge curve lists only its start.
        constexpr int kMaxListed = 1000;
        for (int i = 0; i < knotCount_ && i < kMaxListed; ++i)
            logDebug("i=%d,T=%f", i, t_[static_cast<size_t>(i)]);
        if (knotCount_ > kMaxListed)
            logDebug("... %d more knots", knotCount_ - kMaxListed);
        logError("error in eval for x point %f : %s", s, gsl_strerror(GSL_EDOM));
        return false;
    }
    const size_t i = intervalOf(t, hint);
    x = splineValue(t_.data(), x_.data(), xc_.data(), i, t);
    y = splineValue(t_.data(), y_.data(), yc_.data(), i, t);
    return true;
}

bool Spline::evalPoint(double s, Vec2& p)
{
    return evalByIndex(s, p.x, p.y);
}

bool Spline::evalTangent(double s, Vec2& d)
{
    return tangentWith(s, d, hint_);
}

bool Spline::evalTangent(double s, Vec2& d, SplineCursor& cursor) const
{
    const double t = knotAt(s);
    if (!fitted_ || !knotInRange(t))
        return false;
    const size_t i = cursorInterval(t, cursor);
    const double delx = t - t_[i];
    d.x = cursor.bx + delx * (2.0 * xc_[i] + 3.0 * cursor.dx * delx);
    d.y = cursor.by + delx * (2.0 * yc_[i] + 3.0 * cursor.dy * delx);
    return true;
}

bool Spline::tangentWith(double s, Vec2& d, size_t& hint) const
{
    const double t = knotAt(s);
    if (!fitted_ || !knotInRange(t))
        return false;
    const size_t i = intervalOf(t, hint);
    d.x = splineSlope(t_.data(), x_.data(), xc_.data(), i, t);
    d.y = splineSlope(t_.data(), y_.data(), yc_.data(), i, t);
    return true;
}

bool Spline::derivIndex(int i, double& slope)
{
    const int k = i + wrap_;
    if (!fitted_ || k < 0 || k >= knotCount_) {
        logError("error in deriv for x point %d : %s", k, gsl_strerror(GSL_EDOM));
        return false;
    }
    const double t = t_[static_cast<size_t>(k)];
    const size_t interval = intervalOf(t, hint_);
    const double dx = splineSlope(t_.data(), x_.data(), xc_.data(), interval, t);
    const double dy = splineSlope(t_.data(), y_.data(), yc_.data(), interval, t);
    if (dx == 0)
        logDebug("dx is 0 in Spline::derivIndex"); // a vertical tangent, no failure
    slope = dy / dx; // a vertical tangent gives an infinite slope, whose arctangent is +-pi/2
    return true;
}

void Spline::init_kdtree()
{
    const int n = pointCount();
    if (kdPoints_) {
        logError("Wrong entry in init_kdtree");
        releaseTree(); // rebuilt over the present points, whatever their number now
    }
    kdPoints_ = annAllocPts(std::max(n, 1), 2);
    samples_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        evalByIndex(i, x, y);
        samples_.push_back({i, x, y});
    }
    // One sample per distinct position; the first in point order is kept.
    std::stable_sort(samples_.begin(), samples_.end(),
                     [](const Sample& a, const Sample& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    samples_.erase(std::unique(samples_.begin(), samples_.end(),
                               [](const Sample& a, const Sample& b) { return a.x == b.x && a.y == b.y; }),
                   samples_.end());
    for (size_t i = 0; i < samples_.size(); ++i) {
        kdPoints_[i][0] = samples_[i].x;
        kdPoints_[i][1] = samples_[i].y;
    }
    if (!samples_.empty())
        tree_ = std::make_unique<ANNkd_tree>(kdPoints_, static_cast<int>(samples_.size()), 2, 1, ANN_KD_SUGGEST);
}

double Spline::pointBoxDiagonal() const
{
    if (x_.empty())
        return 0;
    const auto [xLow, xHigh] = std::minmax_element(x_.begin(), x_.end());
    const auto [yLow, yHigh] = std::minmax_element(y_.begin(), y_.end());
    return std::hypot(*xHigh - *xLow, *yHigh - *yLow);
}

int Spline::nearestKnot(double x, double y, double& squaredDistance)
{
    if (!tree_)
        init_kdtree();
    if (!tree_) {
        squaredDistance = std::numeric_limits<double>::infinity();
        return -1;
    }
    double q[2] = {x, y};
    ANNidx index = 0;
    ANNdist dist = 0;
    tree_->annkSearch(q, 1, &index, &dist, 0.0);
    // The tree finds nothing (index -1) when every squared distance overflows or is not a number.
    if (index < 0 || static_cast<size_t>(index) >= samples_.size() || !std::isfinite(dist)) {
        squaredDistance = std::numeric_limits<double>::infinity();
        return -1;
    }
    squaredDistance = dist;
    return samples_[static_cast<size_t>(index)].index;
}

double Spline::squaredChordDistance(double x, double y, Vec2* foot)
{
    double best = 0;
    const int k = nearestKnot(x, y, best);
    if (k < 0)
        return best;
    if (foot)
        *foot = {x_[static_cast<size_t>(k + wrap_)], y_[static_cast<size_t>(k + wrap_)]};
    const int n = pointCount();
    // Point i is knot i + wrap_; a closed curve's wrapped knots continue it round its ends.
    const auto chord = [&](int from) {
        if (!closed_ && (from < 0 || from + 1 >= n))
            return;
        const size_t i = static_cast<size_t>(from + wrap_);
        const double ax = x_[i], ay = y_[i], dx = x_[i + 1] - ax, dy = y_[i + 1] - ay;
        const double len2 = dx * dx + dy * dy;
        if (!(len2 > 0))
            return;
        const double t = ((x - ax) * dx + (y - ay) * dy) / len2;
        if (t <= 0 || t >= 1)
            return;
        const double ex = ax + t * dx - x, ey = ay + t * dy - y;
        if (ex * ex + ey * ey < best) {
            best = ex * ex + ey * ey;
            if (foot)
                *foot = {ax + t * dx, ay + t * dy};
        }
    };
    chord(k - 1);
    chord(k);
    return best;
}

double Spline::distanceAt(double s, const Vec2& q)
{
    Vec2 p;
    if (!evalPoint(s, p))
        return std::numeric_limits<double>::infinity();
    return pointDistance(p, q);
}

bool Spline::bracketsMinimum(double m, double a, double b, const Vec2& q)
{
    if (m == a)
        m += 0.001;
    if (m == b)
        m -= 0.001;
    const double dm = distanceAt(m, q);
    return dm < distanceAt(a, q) && dm < distanceAt(b, q);
}

namespace {
struct DistanceQuery {
    Spline* curve;
    Vec2 q;
};
double distanceFunction(double s, void* params)
{
    auto* query = static_cast<DistanceQuery*>(params);
    return query->curve->distanceAt(s, query->q);
}
} // namespace

bool Spline::nearestParameter(double x, double y, double u, double v, double& distance, double* param)
{
    double d2 = 0;
    const int e = nearestKnot(x, y, d2);
    // Where no foot is found the caller still gets a distance, never its square.
    const double nearest = std::sqrt(d2);
    if (e < 0) {
        distance = nearest;
        return false;
    }
    const int n = pointCount();
    const Vec2 q {x, y};
    if (!closed_) {
        if ((e == 0 && distanceAt(0.0001, q) > distanceAt(0, q))
            || (e == n - 1 && distanceAt(n - 1 - 0.0001, q) > distanceAt(n - 1, q))) {
            distance = nearest;
            return false;
        }
    }
    const double first = closed_ ? -1 : 0;
    const double last = closed_ ? n : n - 1;
    double lo = std::max(first, e - 1.0);
    double hi = std::min(last, e + 1.0);
    double m = (lo + hi) / 2;
    // A foot between an open end and a quarter of the first interval is nearer that end than
    // the middle of the bracket, which then never brackets it however far the bracket grows;
    // the nearest of samples inside the bracket, denser towards its ends, does.
    auto nearestInside = [&](double a, double b) {
        double best = (a + b) / 2, bestDistance = distanceAt(best, q);
        auto consider = [&](double s) {
            const double d = distanceAt(s, q);
            if (d < bestDistance) {
                bestDistance = d;
                best = s;
            }
        };
        for (int k = 1; k < 8; ++k)
            consider(a + (b - a) * k / 8);
        for (double f = 1.0 / 16; f > 1e-6; f /= 2) {
            consider(a + (b - a) * f);
            consider(b - (b - a) * f);
        }
        return best;
    };
    while (!bracketsMinimum(m, lo, hi, q)) {
        const double inside = nearestInside(lo, hi);
        if (bracketsMinimum(inside, lo, hi, q)) {
            m = inside;
            break;
        }
        lo = std::max(first, lo - 1);
        hi = std::min(last, hi + 1);
        if (lo == first && hi == last) {
            distance = nearest;
            return false;
        }
    }
    DistanceQuery query {this, q};
    gsl_function f {&distanceFunction, &query};
    // Brent's method from `start` inside the bracket [a, b].
    const auto minimumIn = [&](double start, double a, double b, double& at) {
        if (start == a)
            start += 0.001;
        if (start == b)
            start -= 0.001;
        gsl_min_fminimizer* minimizer = gsl_min_fminimizer_alloc(gsl_min_fminimizer_brent);
        if (!minimizer)
            return false;
        if (gsl_min_fminimizer_set(minimizer, &f, start, a, b) != GSL_SUCCESS) {
            gsl_min_fminimizer_free(minimizer);
            return false;
        }
        for (int iteration = 0; iteration < 60; ++iteration) {
            if (gsl_min_fminimizer_iterate(minimizer) != GSL_SUCCESS)
                break;
            if (gsl_min_test_interval(gsl_min_fminimizer_x_lower(minimizer), gsl_min_fminimizer_x_upper(minimizer), 0.00001, 0.0)
                == GSL_SUCCESS)
                break;
        }
        at = gsl_min_fminimizer_x_minimum(minimizer);
        gsl_min_fminimizer_free(minimizer);
        return true;
    };
    double best = 0;
    if (!minimumIn(m, lo, hi, best)) {
        distance = nearest;
        return false;
    }
    double dist = distanceAt(best, q);
    // Where the chords turn back at a point (a sharp edge), the spline through it may loop: the
    // distance then has more than one minimum between the points beside it, and the one the
    // search found need not be the least. Each is searched from samples of the two intervals
    // where asked for.
    const auto turnsBack = [&](int i) {
        if (!closed_ && (i <= 0 || i >= n - 1))
            return false;
        const Vec2 a = pointAt(((i - 1) % n + n) % n), b = pointAt((i % n + n) % n), c = pointAt((i + 1) % n);
        return (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) < 0;
    };
    if (searchLoops_ && n > 4 && (turnsBack(e - 1) || turnsBack(e) || turnsBack(e + 1))) {
        constexpr int kSteps = 32;
        const double a = std::max(first, e - 1.0), b = std::min(last, e + 1.0);
        double previous = distanceAt(a, q), here = distanceAt(a + (b - a) / kSteps, q);
        for (int k = 1; k < kSteps; ++k) {
            const double s = a + (b - a) * k / kSteps, step = (b - a) / kSteps;
            const double next = distanceAt(s + step, q);
            double at = 0;
            if (here < previous && here <= next && here < dist && minimumIn(s, s - step, s + step, at)
                && distanceAt(at, q) < dist) {
                best = at;
                dist = distanceAt(at, q);
            }
            previous = here;
            here = next;
        }
    }
    // A wall thinner than the points' spacing (a sharp trailing edge): the nearest point may
    // lie on the other wall, and the foot beside it on that wall, far further than the own
    // wall. The intervals of the few nearest points not beside the first are searched too where
    // their chords come within half the foot's distance, for a foot within the intervals'
    // length of the curve (further off, walls side by side lie at much the same distance).
    const auto chordBeside = [&](int i, int side) {
        const int from = side < 0 ? i - 1 : i;
        if (!closed_ && (from < 0 || from + 1 >= n))
            return 0.0;
        const Vec2 a = pointAt(((from % n) + n) % n), b = pointAt((from + 1) % n);
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    if (n > 4 && dist > 0 && dist < std::max(chordBeside(e, -1), chordBeside(e, 1))) {
        constexpr int kNearest = 4;
        ANNidx index[kNearest];
        ANNdist squared[kNearest];
        double xy[2] = {x, y};
        const int k = std::min<int>(kNearest, static_cast<int>(samples_.size()));
        tree_->annkSearch(xy, k, index, squared, 0.0);
        for (int i = 0; i < k; ++i) {
            if (index[i] < 0 || static_cast<size_t>(index[i]) >= samples_.size())
                continue;
            const int j = samples_[static_cast<size_t>(index[i])].index;
            const int apart = closed_ ? std::min(std::abs(j - e), n - std::abs(j - e)) : std::abs(j - e);
            if (apart < 2)
                continue;
            // The chords on either side of point j.
            double chordDistance = std::numeric_limits<double>::infinity();
            for (int from : {j - 1, j}) {
                if (!closed_ && (from < 0 || from + 1 >= n))
                    continue;
                const Vec2 a = pointAt(((from % n) + n) % n), b = pointAt((from + 1) % n);
                const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
                chordDistance = std::min(chordDistance, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
            }
            if (!(chordDistance < 0.5 * std::fabs(dist)))
                continue;
            const double a = std::max(first, j - 1.0), b = std::min(last, j + 1.0);
            const double inside = nearestInside(a, b);
            double at = 0;
            if (bracketsMinimum(inside, a, b, q) && minimumIn(inside, a, b, at) && distanceAt(at, q) < dist) {
                best = at;
                dist = distanceAt(at, q);
            }
        }
    }
    Vec2 c;
    evalPoint(best, c);
    if (pointDistance(c, Vec2 {x + 0.00001 * u, y + 0.00001 * v}) > dist)
        dist = -dist;
    distance = dist;
    if (param)
        *param = best;
    return true;
}

} // namespace curve
