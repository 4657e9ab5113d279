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

void GrowingCircleBand::reset(const PointList& points, size_t start, size_t count, const Circle2D& reference,
                              const Circle2D& held)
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
    modelValid_ = false;
    modelCount_ = count;
    baseX_ = baseY_ = angleLow_ = angleHigh_ = 0;
    for (size_t i = 0; i < count; ++i)
        take(points[start + i]);
    snapshotModel(held);
}

void GrowingCircleBand::snapshotModel(const Circle2D& held)
{
    modelCount_ = count_;
    lastMove_ = -1;
    addedLeverage_ = 0;
    addedHigh_ = -std::numeric_limits<double>::infinity();
    addedLow_ = -addedHigh_;
    if (!valid_ || used_ < 3 || used_ < static_cast<double>(count_) || !std::isfinite(held.cx)
        || !std::isfinite(held.cy) || !std::isfinite(held.r))
        return;
    // The sums' matrix A, each entry a sum of `used` terms of at most 1: off the exact one by at
    // most d = 3 used^2 eps, so x^T A x <= (1 + d |inv|) x^T A_exact x; the forms of its
    // inverse come from its Cholesky factor, good to a few roundings of its condition.
    const double m[3][3] = {{sxx_, sxy_, sx_}, {sxy_, syy_, sy_}, {sx_, sy_, used_}};
    double (&l)[3][3] = chol_;
    l[0][0] = std::sqrt(m[0][0]);
    l[1][0] = m[1][0] / l[0][0];
    l[2][0] = m[2][0] / l[0][0];
    l[1][1] = std::sqrt(m[1][1] - l[1][0] * l[1][0]);
    l[2][1] = (m[2][1] - l[2][0] * l[1][0]) / l[1][1];
    l[2][2] = std::sqrt(m[2][2] - l[2][0] * l[2][0] - l[2][1] * l[2][1]);
    l[0][1] = l[0][2] = l[1][2] = 0;
    if (!(l[0][0] > 0) || !(l[1][1] > 0) || !(l[2][2] > 0) || !std::isfinite(l[2][1]))
        return;
    formScale_ = 1;
    double axis[3] = {};
    for (int k = 0; k < 3; ++k) {
        const double e[3] = {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0};
        axis[k] = quadraticForm(e);
    }
    const double inverseTrace = axis[0] + axis[1] + axis[2];
    const double sumsOff = 3 * used_ * used_ * kBandRounding * inverseTrace;
    const double factorOff = 64 * kBandRounding * (m[0][0] + m[1][1] + m[2][2]) * inverseTrace;
    if (!std::isfinite(inverseTrace) || !(sumsOff < 0.5) || !(factorOff < 0.5))
        return;
    formScale_ = (1 + sumsOff) * (1 + factorOff) * (1 + 1e-12);
    centreReach_ = std::sqrt((axis[0] + axis[1]) * formScale_);
    radiusReach_ = std::sqrt(axis[2] * formScale_);
    wholeReach_ = std::sqrt(inverseTrace * formScale_);
    // The reference run once more: its sum of squares, its gradient, its leverages and the sum
    // the held circle reaches on it.
    const PointList& pts = *points_;
    double sum = 0, absSum = 0, heldSquares = 0, gx = 0, gy = 0, gr = 0, leverage = 0;
    for (size_t i = 0; i < modelCount_; ++i) {
        const Point2D& p = pts[start_ + i];
        const double dx = p.x - ref_.cx, dy = p.y - ref_.cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double e = d - ref_.r;
        sum += e * e;
        absSum += std::fabs(e);
        const double h = std::hypot(p.x - held.cx, p.y - held.cy) - held.r;
        heldSquares += h * h;
        const double g[3] = {dx / d, dy / d, 1};
        gx += e * g[0];
        gy += e * g[1];
        gr += e;
        leverage = std::max(leverage, quadraticForm(g));
    }
    const double n = static_cast<double>(modelCount_);
    const double rounding = 16 * kBandRounding * (scale_ + 1);
    modelMin_ = sum - (4 * n * kBandRounding * sum + 2 * rounding * std::sqrt(n * sum));
    heldSum_ = heldSquares + 4 * n * kBandRounding * heldSquares + 2 * rounding * std::sqrt(n * heldSquares)
               + n * rounding * rounding;
    modelGrad_ = std::sqrt(gx * gx + gy * gy + gr * gr) + 2 * n * rounding;
    modelAbsSum_ = absSum * (1 + 2 * n * kBandRounding) + n * rounding;
    modelLeverage_ = leverage;
    modelHigh_ = refHigh_;
    modelLow_ = refLow_;
    modelValid_ = std::isfinite(modelMin_) && std::isfinite(heldSum_) && std::isfinite(modelGrad_);
    if (modelValid_)
        lastMove_ = refitMove(tangentSquare(), nearest_);
}

void GrowingCircleBand::solveFactor(const double g[3], double y[3]) const
{
    const double (&l)[3][3] = chol_;
    y[0] = g[0] / l[0][0];
    y[1] = (g[1] - l[1][0] * y[0]) / l[1][1];
    y[2] = (g[2] - l[2][0] * y[0] - l[2][1] * y[1]) / l[2][2];
}

double GrowingCircleBand::quadraticForm(const double g[3]) const
{
    double y[3];
    solveFactor(g, y);
    return (y[0] * y[0] + y[1] * y[1] + y[2] * y[2]) * formScale_;
}

double GrowingCircleBand::tangentSquare() const
{
    // The arc's directions are f = mid + a, |a| <= h: t(f) = cos a t(mid) - sin a n(mid), so
    // with p and q the factor's solutions for t(mid) and -n(mid) the form is
    // cos^2 a |p|^2 + sin 2a p.q + sin^2 a |q|^2.
    const double mid = std::atan2(baseY_, baseX_) + (angleLow_ + angleHigh_) / 2;
    const double half = std::min((angleHigh_ - angleLow_) / 2 + 1e-12, 3.141592653589793 / 2);
    const double t[3] = {-std::sin(mid), std::cos(mid), 0}, n[3] = {-std::cos(mid), -std::sin(mid), 0};
    double p[3], q[3];
    solveFactor(t, p);
    solveFactor(n, q);
    const double pp = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
    const double qq = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
    const double pq = std::fabs(p[0] * q[0] + p[1] * q[1] + p[2] * q[2]);
    const double s = std::sin(half);
    const double cross = half < 3.141592653589793 / 4 ? std::sin(2 * half) : 1.0;
    return (pp + cross * pq + s * s * qq) * (1 + 1e-9) * formScale_;
}

double GrowingCircleBand::refitMove(double tangent, double nearestDistance) const
{
    // With w the move of centre and radius from the reference, G the rows g of its run, R the
    // residuals at the reference and rho >= 0 the second-order terms of the distances, the
    // run's sum of squares at the refit is |R - G w + rho|^2
    //   >= |R|^2 - 2 (G^T R).w + |G w|^2 + 2 R.rho - 2 (G w).rho,
    // and it is at most the bound held. So b = |G w| obeys
    //   b^2 <= held - |R|^2 + 2 |G^T R| |w| + 2 |R.rho| + 2 b |rho|,
    // with |t.s| <= sqrt(t^T inv t) b, |s| <= sqrt(inv00 + inv11) b and |w| likewise. R.rho is
    // at most sum |R| max rho, or, R being nearly orthogonal to the rows g, R.(rho - G x) +
    // (G^T R).x for the x that makes G x follow rho's shape along a short arc. The smallest b
    // that holds is taken as the refit's move (the fits of the growing run move on
    // continuously from the reference).
    if (!modelValid_ || !std::isfinite(heldSum_))
        return -1;
    const double rootCount = std::sqrt(static_cast<double>(modelCount_));
    const double radius = ref_.r;
    const double spread = std::max(std::fabs(modelLow_), std::fabs(modelHigh_));
    const double half = (angleHigh_ - angleLow_) / 2 + 1e-12;
    // How far cos 2a and sin 2a on |a| <= half stay from their nearest sums of 1, cos a, sin a.
    const double versine = 1 - std::cos(std::min(half, 1.5));
    const double shapeOff = versine * versine / 4 + std::sin(std::min(half, 1.5)) * versine;
    const bool shortArc = half < 1.5 && radius > 0;
    auto bound = [&](double b) {
        const double centre = centreReach_ * b;
        const double left = nearestDistance - centre;
        if (!(left > nearestDistance / 2))
            return std::numeric_limits<double>::infinity();
        const double tangential = tangent * b * b; // (t.s)^2
        const double rho = tangential / (2 * left);
        double overlap = modelAbsSum_ * rho;
        if (shortArc) {
            // rho against (t.s)^2 / (2 r): the distances a = d - n.s differ from r by at most
            // spread + |s|; (t.s)^2 / (2 r) against its nearest G x: |s|^2 / (4 r) shapeOff,
            // |x| <= 10 |s|^2 / (4 r).
            const double toHalfSquare = tangential * (2 * (spread + centre) + tangential / (2 * left)) / (4 * radius * left);
            const double toShape = centre * centre / (4 * radius) * shapeOff;
            const double fitted = modelAbsSum_ * (toHalfSquare + toShape) + modelGrad_ * 10 * centre * centre / (4 * radius);
            overlap = std::min(overlap, fitted);
        }
        const double square = heldSum_ - modelMin_ + 2 * modelGrad_ * wholeReach_ * b + 2 * overlap
                              + 2 * b * rootCount * rho;
        return std::sqrt(std::max(0.0, square));
    };
    double b = 0;
    for (int i = 0; i < 40; ++i) {
        const double next = bound(b);
        if (!std::isfinite(next))
            return -1;
        const bool settled = next <= b * (1 + 1e-9);
        b = next;
        if (settled)
            break;
    }
    const double held = b * (1 + 1e-6) + 1e-300;
    return bound(held) <= held ? held : -1;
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
    if (d == 0) {
        modelValid_ = false;
        return;
    }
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
    if (used_ == 1) {
        baseX_ = nx;
        baseY_ = ny;
    } else {
        const double angle = std::atan2(baseX_ * ny - baseY_ * nx, baseX_ * nx + baseY_ * ny);
        angleLow_ = std::min(angleLow_, angle);
        angleHigh_ = std::max(angleHigh_, angle);
    }
    if (!modelValid_ || count_ <= modelCount_)
        return;
    // A point after the reference run: its leverage, its deviation and what it adds to the sum
    // of squares of the refit after the last one.
    const double g[3] = {nx, ny, 1};
    const double t[3] = {-ny, nx, 0};
    const double leverage = quadraticForm(g);
    addedLeverage_ = std::max(addedLeverage_, leverage);
    addedHigh_ = std::max(addedHigh_, ref_.r - d);
    addedLow_ = std::min(addedLow_, ref_.r - d);
    const double b = lastMove_;
    lastMove_ = -1;
    const double centreMove = centreReach_ * b;
    if (!(b >= 0) || !(d - centreMove > d / 2)) {
        heldSum_ = std::numeric_limits<double>::infinity();
        return;
    }
    const double rho = quadraticForm(t) * b * b / (2 * (d - centreMove));
    const double far = std::fabs(d - ref_.r) + std::sqrt(leverage) * b + rho;
    const double n = static_cast<double>(count_);
    const double rounding = 16 * kBandRounding * (scale_ + 1);
    heldSum_ += far * far + 8 * n * kBandRounding * heldSum_ + 4 * rounding * std::sqrt(n * heldSum_)
                + rounding * rounding;
}

BandVerdict GrowingCircleBand::testBySums(double tolerance, double maxRadius)
{
    const double tangent = tangentSquare();
    const double b = refitMove(tangent, nearest_);
    lastMove_ = b;
    if (b < 0)
        return BandVerdict::Undecided;
    const double centreMove = centreReach_ * b;
    const double radiusMove = radiusReach_ * b;
    const double rho = tangent * b * b / (2 * (nearest_ - centreMove));
    // Deviations move by g.w less rho from the reference's, |g.w| <= sqrt(g^T inv g) b; the
    // refit lies a few stopping sizes from the least-squares circle.
    const double slack = 1e-9 * (1 + scale_);
    const double oldMove = std::sqrt(modelLeverage_) * b;
    const double newMove = std::sqrt(addedLeverage_) * b;
    const double low = std::min(modelLow_ - oldMove, addedLow_ - newMove) - rho - 3 * slack;
    const double high = std::max(modelHigh_ + oldMove, addedHigh_ + newMove) + 3 * slack;
    if (!std::isfinite(low) || !std::isfinite(high) || !(ref_.r - radiusMove - slack > 0)
        || !(ref_.r + radiusMove + slack <= maxRadius))
        return BandVerdict::Undecided;
    if (bandFromZero(low, high) <= tolerance - bandMargin(tolerance))
        return BandVerdict::Pass;
    return BandVerdict::Undecided;
}

BandVerdict GrowingCircleBand::test(double tolerance, double maxRadius, Circle2D& estimate)
{
    if (valid_ && testBySums(tolerance, maxRadius) == BandVerdict::Pass) {
        // The linearised step still gives the nearest circle to start a refit from.
        Circle2D step = ref_;
        testByStep(tolerance, maxRadius, step);
        const bool near = std::isfinite(step.cx) && std::isfinite(step.cy) && std::isfinite(step.r) && step.r > 0;
        estimate = near ? step : ref_;
        return BandVerdict::Pass;
    }
    return testByStep(tolerance, maxRadius, estimate);
}

BandVerdict GrowingCircleBand::testByStep(double tolerance, double maxRadius, Circle2D& estimate) const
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
