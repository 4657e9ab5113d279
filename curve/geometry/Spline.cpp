#include "curve/geometry/Spline.h"

#include "curve/Logger.h"

#include <ANN/ANN.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_min.h>
#include <gsl/gsl_spline.h>

#include <algorithm>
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
    if (xSpline_)
        gsl_spline_free(xSpline_);
    if (ySpline_)
        gsl_spline_free(ySpline_);
    if (xAcc_)
        gsl_interp_accel_free(xAcc_);
    if (yAcc_)
        gsl_interp_accel_free(yAcc_);
    xSpline_ = ySpline_ = nullptr;
    xAcc_ = yAcc_ = nullptr;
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
    const bool fitted = initSplines();
    // The splines hold their own copies of the knot values.
    std::vector<double>().swap(x_);
    std::vector<double>().swap(y_);
    return fitted;
}

bool Spline::initSplines()
{
    release();
    const size_t count = static_cast<size_t>(knotCount_);
    if (count < gsl_interp_type_min_size(gsl_interp_cspline)) {
        logError("error in spline init x: %s (%d points are too few for a spline)", gsl_strerror(GSL_EINVAL),
                 pointCount());
        return false;
    }
    xAcc_ = gsl_interp_accel_alloc();
    xSpline_ = gsl_spline_alloc(gsl_interp_cspline, count);
    if (!xAcc_ || !xSpline_) {
        logError("Error allocating memory. Not enought memory available.");
        return false;
    }
    int status = gsl_spline_init(xSpline_, t_.data(), x_.data(), count);
    if (status != GSL_SUCCESS) {
        logError("error in spline init x: %s", gsl_strerror(status));
        return false;
    }
    yAcc_ = gsl_interp_accel_alloc();
    ySpline_ = gsl_spline_alloc(gsl_interp_cspline, count);
    if (!yAcc_ || !ySpline_) {
        logError("Error allocating memory. Not enought memory available.");
        return false;
    }
    status = gsl_spline_init(ySpline_, t_.data(), y_.data(), count);
    if (status != GSL_SUCCESS) {
        logError("error in spline init y: %s", gsl_strerror(status));
        return false;
    }
    return true;
}

double Spline::paramToKnot(double s) const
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

bool Spline::evalByIndex(double s, double& x, double& y)
{
    return evalWith(s, x, y, xAcc_, yAcc_);
}

bool Spline::evalPoint(double s, Vec2& p, SplineCursor& cursor) const
{
    return evalWith(s, p.x, p.y, &cursor.x, &cursor.y);
}

bool Spline::evalWith(double s, double& x, double& y, gsl_interp_accel* xAcc, gsl_interp_accel* yAcc) const
{
    if (!xSpline_ || !ySpline_) {
        logError("error in eval for x point %f : %s", s, "no spline");
        return false;
    }
    const double t = paramToKnot(s);
    int status = std::isnan(t) ? GSL_EDOM : gsl_spline_eval_e(xSpline_, t, xAcc, &x);
    if (status != GSL_SUCCESS) {
        // The knot list shows how the parameter missed; a huge curve lists only its start.
        constexpr int kMaxListed = 1000;
        for (int i = 0; i < knotCount_ && i < kMaxListed; ++i)
            logDebug("i=%d,T=%f", i, t_[static_cast<size_t>(i)]);
        if (knotCount_ > kMaxListed)
            logDebug("... %d more knots", knotCount_ - kMaxListed);
        logError("error in eval for x point %f : %s", s, gsl_strerror(status));
        return false;
    }
    status = gsl_spline_eval_e(ySpline_, t, yAcc, &y);
    if (status != GSL_SUCCESS) {
        logError("error in eval for y point %f : %s", s, gsl_strerror(status));
        return false;
    }
    return true;
}

bool Spline::evalPoint(double s, Vec2& p)
{
    return evalByIndex(s, p.x, p.y);
}

bool Spline::evalTangent(double s, Vec2& d)
{
    return tangentWith(s, d, xAcc_, yAcc_);
}

bool Spline::evalTangent(double s, Vec2& d, SplineCursor& cursor) const
{
    return tangentWith(s, d, &cursor.x, &cursor.y);
}

bool Spline::tangentWith(double s, Vec2& d, gsl_interp_accel* xAcc, gsl_interp_accel* yAcc) const
{
    const double t = paramToKnot(s);
    if (!xSpline_ || !ySpline_ || std::isnan(t))
        return false;
    return gsl_spline_eval_deriv_e(xSpline_, t, xAcc, &d.x) == GSL_SUCCESS
           && gsl_spline_eval_deriv_e(ySpline_, t, yAcc, &d.y) == GSL_SUCCESS;
}

bool Spline::derivIndex(int i, double& slope)
{
    const int k = i + wrap_;
    if (!xSpline_ || !ySpline_ || k < 0 || k >= knotCount_) {
        logError("error in deriv for x point %d : %s", k, gsl_strerror(GSL_EDOM));
        return false;
    }
    const double t = t_[static_cast<size_t>(k)];
    double dx = 0, dy = 0;
    int status = gsl_spline_eval_deriv_e(xSpline_, t, xAcc_, &dx);
    if (status != GSL_SUCCESS) {
        logError("error in deriv for x point %d : %s", k, gsl_strerror(status));
        return false;
    }
    status = gsl_spline_eval_deriv_e(ySpline_, t, yAcc_, &dy);
    if (status != GSL_SUCCESS) {
        logError("error in deriv for y point %d : %s", k, gsl_strerror(status));
        return false;
    }
    if (dx == 0)
        logError("dx is 0 in Spline::derivIndex");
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
    double start = m;
    if (start == lo)
        start += 0.001;
    if (start == hi)
        start -= 0.001;

    DistanceQuery query {this, q};
    gsl_function f {&distanceFunction, &query};
    gsl_min_fminimizer* minimizer = gsl_min_fminimizer_alloc(gsl_min_fminimizer_brent);
    if (!minimizer) {
        distance = nearest;
        return false;
    }
    if (gsl_min_fminimizer_set(minimizer, &f, start, lo, hi) != GSL_SUCCESS) {
        gsl_min_fminimizer_free(minimizer);
        distance = nearest;
        return false;
    }
    for (int iteration = 0; iteration < 60; ++iteration) {
        if (gsl_min_fminimizer_iterate(minimizer) != GSL_SUCCESS)
            break;
        const double a = gsl_min_fminimizer_x_lower(minimizer);
        const double b = gsl_min_fminimizer_x_upper(minimizer);
        if (gsl_min_test_interval(a, b, 0.00001, 0.0) == GSL_SUCCESS)
            break;
    }
    const double best = gsl_min_fminimizer_x_minimum(minimizer);
    gsl_min_fminimizer_free(minimizer);

    double dist = distanceAt(best, q);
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
