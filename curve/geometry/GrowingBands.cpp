#include "curve/geometry/GrowingBands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {

constexpr double kBandRounding = std::numeric_limits<double>::epsilon();

// Room kept between a bound and the tolerance, so a verdict never rests on the last bits.
double bandMargin(double tolerance) { return 1e-9 * (1 + std::fabs(tolerance)); }

// The band from 0 of deviations in [low, high].
double bandFromZero(double low, double high) { return std::max(0.0, high) - std::min(0.0, low); }

} // namespace

void GrowingLineBand::reset(const PointList& points, size_t start, size_t count)
{
    points_ = &points;
    start_ = start;
    count_ = 0;
    ox_ = points[start].x;
    oy_ = points[start].y;
    xmax_ = ymax_ = 0;
    sumX_.assign(1, 0.0);
    sumY_.assign(1, 0.0);
    refValid_ = false;
    for (size_t i = 0; i < count; ++i)
        take(points[start + i]);
}

void GrowingLineBand::addNext() { take((*points_)[start_ + count_]); }

void GrowingLineBand::take(const Point2D& p)
{
    const double x = p.x - ox_, y = p.y - oy_;
    xmax_ = std::max(xmax_, std::fabs(x));
    ymax_ = std::max(ymax_, std::fabs(y));
    sumX_.push_back(sumX_.back() + x);
    sumY_.push_back(sumY_.back() + y);
    ++count_;
    if (refValid_) {
        const double e = ra_ * x + rb_ * y + rc_;
        refHigh_ = std::max(refHigh_, e);
        refLow_ = std::min(refLow_, e);
    }
}

BandVerdict GrowingLineBand::test(double tolerance)
{
    const size_t n = count_, firstEnd = (n + 1) / 2, secondStart = n / 2;
    const double x1 = sumX_[firstEnd] / static_cast<double>(firstEnd);
    const double y1 = sumY_[firstEnd] / static_cast<double>(firstEnd);
    const double x2 = (sumX_[n] - sumX_[secondStart]) / static_cast<double>(n - secondStart);
    const double y2 = (sumY_[n] - sumY_[secondStart]) / static_cast<double>(n - secondStart);
    const double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0))
        return BandVerdict::Undecided;
    const double a = dy / len, b = -dx / len, c = (dx * y1 - x1 * dy) / len;
    // How far a deviation from this line can be from one from the line of exact half sums on
    // the original coordinates: each average is off by a few roundings of the coordinates'
    // size, and a shifted end moves the line by at most the lever of the farthest point.
    const double size = std::max(std::fabs(ox_), std::fabs(oy_)) + std::max(xmax_, ymax_) + 1;
    const double shift = 16 * kBandRounding * size;
    const double err = 8 * shift * (1 + 4 * std::max(xmax_, ymax_) / len);
    const double margin = bandMargin(tolerance);
    if (refValid_) {
        const double moved = std::fabs(a - ra_) * xmax_ + std::fabs(b - rb_) * ymax_ + std::fabs(c - rc_) + err;
        if (bandFromZero(refLow_ - moved, refHigh_ + moved) <= tolerance - margin)
            return BandVerdict::Pass;
    }
    // From the first point on, as far as needed: on an arc the band is too wide after a few.
    const PointList& pts = *points_;
    double high = -std::numeric_limits<double>::infinity(), low = -high;
    for (size_t i = 0; i < n; ++i) {
        const Point2D& p = pts[start_ + i];
        const double e = a * (p.x - ox_) + b * (p.y - oy_) + c;
        high = std::max(high, e);
        low = std::min(low, e);
        if (bandFromZero(low + err, high - err) > tolerance + margin)
            return BandVerdict::Fail;
    }
    refValid_ = true;
    ra_ = a;
    rb_ = b;
    rc_ = c;
    refHigh_ = high;
    refLow_ = low;
    if (bandFromZero(low - err, high + err) <= tolerance - margin)
        return BandVerdict::Pass;
    return BandVerdict::Undecided;
}

void GrowingCircleBand::reset(const PointList& points, size_t start, size_t count, const Circle2D& reference)
{
    points_ = &points;
    start_ = start;
    count_ = 0;
    ref_ = reference;
    valid_ = std::isfinite(reference.cx) && std::isfinite(reference.cy) && std::isfinite(reference.r);
    refHigh_ = -std::numeric_limits<double>::infinity();
    refLow_ = -refHigh_;
    nearest_ = std::numeric_limits<double>::infinity();
    scale_ = std::max({std::fabs(reference.cx), std::fabs(reference.cy), std::fabs(reference.r)});
    sxx_ = sxy_ = syy_ = sx_ = sy_ = sdx_ = sdy_ = sd_ = used_ = 0;
    for (size_t i = 0; i < count; ++i)
        take(points[start + i]);
}

void GrowingCircleBand::addNext() { take((*points_)[start_ + count_]); }

void GrowingCircleBand::take(const Point2D& p)
{
    ++count_;
    const double dx = p.x - ref_.cx, dy = p.y - ref_.cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    scale_ = std::max({scale_, std::fabs(p.x), std::fabs(p.y)});
    refHigh_ = std::max(refHigh_, ref_.r - d);
    refLow_ = std::min(refLow_, ref_.r - d);
    nearest_ = std::min(nearest_, d);
    if (d == 0)
        return;
    const double nx = dx / d, ny = dy / d;
    sxx_ += nx * nx;
    sxy_ += nx * ny;
    syy_ += ny * ny;
    sx_ += nx;
    sy_ += ny;
    sdx_ += d * nx;
    sdy_ += d * ny;
    sd_ += d;
    used_ += 1;
}

BandVerdict GrowingCircleBand::test(double tolerance, double maxRadius, Circle2D& estimate) const
{
    if (!valid_ || used_ < 3)
        return BandVerdict::Undecided;
    // Distances from a centre moved by s are d - n.s plus a remainder rho in [0, |s|^2 / (2 (d - |s|))]:
    // the least squares of the linear part, v = (s, r), solve A v = b with A = sum g g^T and
    // b = sum d g, g = (n, 1).
    const double m[3][3] = {{sxx_, sxy_, sx_}, {sxy_, syy_, sy_}, {sx_, sy_, used_}};
    const double rhs[3] = {sdx_, sdy_, sd_};
    double inv[3][3];
    inv[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    inv[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    inv[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    inv[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    inv[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    inv[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    inv[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    inv[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    inv[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const double det = m[0][0] * inv[0][0] + m[0][1] * inv[1][0] + m[0][2] * inv[2][0];
    if (!(std::fabs(det) > 0))
        return BandVerdict::Undecided;
    double v[3] = {}, invNorm = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            inv[i][k] /= det;
            v[i] += inv[i][k] * rhs[k];
            invNorm += inv[i][k] * inv[i][k];
        }
    }
    invNorm = std::sqrt(invNorm);
    const double step = std::hypot(v[0], v[1]);
    // The fit a caller finds by refining lies within a few steps of its stopping size of the
    // least-squares circle; the sums carry roundings of the coordinates' size.
    const double slack = 1e-9 * (1 + scale_);
    const double fixedErr = slack + 64 * kBandRounding * used_ * invNorm * (scale_ + 1);
    // With G the rows g of the points, the solution of the true sums is v + G^+ rho: off v by at
    // most |G^+| |rho| = sqrt(|A^-1|) |rho|, |rho| <= sqrt(used) rho_max, rho_max the remainder
    // for centre moves up to `reach`. The bound holds when v moved by that much stays within
    // `reach`, which is sized for the step and the fixed part of the difference.
    const double reach = 2 * (step + fixedErr) + slack;
    if (!std::isfinite(invNorm) || !(nearest_ > reach))
        return BandVerdict::Undecided;
    const double rhoMax = reach * reach / (2 * (nearest_ - reach));
    const double rhoNorm = std::sqrt(used_) * rhoMax;
    // The directions to the moved centre differ from n by at most reach / (d - reach): the
    // rows of the true fit differ from g by that much, acting on residuals no larger than the
    // deviations a pass allows.
    const double residuals = std::sqrt(used_) * (std::max(std::fabs(refLow_), std::fabs(refHigh_)) + tolerance);
    const double turn = std::sqrt(2.0) * reach / (nearest_ - reach) * residuals;
    const double err = std::sqrt(invNorm) * (rhoNorm + turn) + fixedErr;
    if (!std::isfinite(err) || step + err + slack / 2 > reach)
        return BandVerdict::Undecided;
    estimate = Circle2D {ref_.cx + v[0], ref_.cy + v[1], v[2]};
    if (!std::isfinite(estimate.r) || !(estimate.r - err > 0) || estimate.r + err > maxRadius)
        return BandVerdict::Undecided;
    // A deviation moves from the reference's by g.w (w the move of centre and radius), by
    // g.G^+ rho and by its own rho. No single g.x exceeds |G x|, so the first is at most
    // sqrt(w^T A w) and the second at most |rho|: a circle poorly placed along the arc (a short
    // arc) still moves its deviations little.
    const double w[3] = {v[0], v[1], v[2] - ref_.r};
    double quad = 0;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            quad += w[i] * m[i][k] * w[k];
    const double wSquared = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    quad = std::max(quad, 0.0) + 64 * kBandRounding * used_ * wSquared;
    const double moved = std::sqrt(quad) + rhoNorm + rhoMax + std::sqrt(invNorm) * turn
                         + 2 * std::sqrt(2.0) * fixedErr + slack;
    if (!std::isfinite(moved))
        return BandVerdict::Undecided;
    if (bandFromZero(refLow_ - moved, refHigh_ + moved) <= tolerance - bandMargin(tolerance))
        return BandVerdict::Pass;
    return BandVerdict::Undecided;
}

} // namespace curve
