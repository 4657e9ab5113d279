// Function 6: what the reference's spline may stray by, and whether the data determine the turn.
#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {

// Distance of b from the line through a and c (from a itself when a and c coincide).
double offLine(const Point2D& a, const Point2D& b, const Point2D& c)
{
    const double dx = c.x - a.x, dy = c.y - a.y, d = std::hypot(dx, dy);
    if (!(d > 0))
        return std::hypot(b.x - a.x, b.y - a.y);
    return std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx) / d;
}

// How far the spline through every `step`-th point (an open curve's last point kept) passes by
// the points halfway between its own, by index; -1 elsewhere. False when that spline cannot be
// made (too few points, or two of them at one place).
bool coarseSplineMisses(const PointList& points, bool closed, size_t step, std::vector<double>& miss)
{
    const size_t m = points.size();
    miss.assign(m, -1);
    PointList coarse;
    for (size_t j = 0; j < m; j += step)
        coarse.push_back(points[j]);
    const size_t lastTaken = (m - 1) / step * step;
    if (!closed && lastTaken != m - 1)
        coarse.push_back(points[m - 1]);
    if (coarse.size() < 4)
        return false;
    for (size_t j = 1; j <= coarse.size(); ++j) {
        if (j == coarse.size() && !closed)
            break;
        const Point2D& a = coarse[j - 1];
        const Point2D& b = coarse[j % coarse.size()];
        if (a.x == b.x && a.y == b.y)
            return false;
    }
    ParamCurve spline;
    if (!spline.init(coarse, closed))
        return false;
    // The points halfway between two taken ones (past the last one taken of an open curve none).
    for (size_t j = step / 2; j < m; j += step) {
        if (!closed && j > lastTaken)
            break;
        double d = 0;
        spline.nearestParameter(points[j].x, points[j].y, 0, 0, d);
        miss[j] = std::fabs(d);
    }
    return true;
}

} // namespace

void F6BestFit::estimateFacets(const PointList& points, bool closed)
{
    const size_t m = points.size();
    facets_.assign(m, 0);
    if (m < 3)
        return;
    // The error of each knot interval of the full spline (interval k runs from point k to k + 1,
    // the last of a closed curve back to point 0); -1 where nothing was measured.
    const size_t intervals = closed ? m : m - 1;
    std::vector<double> interval(intervals, -1);
    std::vector<double> half, quarter;
    if (coarseSplineMisses(points, closed, 2, half)) {
        // The spline's error falls with a power of the spacing: the fourth where the curve is
        // smooth, the second where its curvature jumps (a line meeting an arc) or next to the
        // spline's ends, the first at a corner. The splines through every other and every fourth
        // point show the power where they are: the full spline strays less than the one through
        // every other point by the same ratio.
        const bool orders = coarseSplineMisses(points, closed, 4, quarter);
        for (size_t j = 1; j < m; j += 2) {
            if (half[j] < 0)
                continue;
            double ratio = 4;
            if (orders) {
                const size_t beside = j % 4 == 1 ? j + 1 : j - 1; // the neighbour halfway in the coarser spline
                if (beside < m && quarter[beside] >= 0)
                    ratio = half[j] > 0 ? std::clamp(quarter[beside] / half[j], 2.0, 16.0) : 16;
            }
            const double e = half[j] / ratio;
            interval[j - 1] = e;
            if (j < intervals)
                interval[j] = e;
        }
    } else {
        // Too few points for a second spline: how far each point lies off the chord of its
        // neighbours, more than the spline can stray.
        for (size_t j = 0; j < m; ++j) {
            if (!closed && (j == 0 || j + 1 == m))
                continue;
            const double e = offLine(points[(j + m - 1) % m], points[j], points[(j + 1) % m]);
            interval[(j + m - 1) % m] = std::max(interval[(j + m - 1) % m], e);
            if (j < intervals)
                interval[j] = std::max(interval[j], e);
        }
    }
    // An interval left unmeasured (the closing one of an odd count, the last of an open curve of
    // an even count) takes its neighbours' error.
    for (size_t k = 0; k < intervals; ++k) {
        if (interval[k] >= 0)
            continue;
        double e = 0;
        if (k > 0 || closed)
            e = std::max(e, interval[(k + intervals - 1) % intervals]);
        if (k + 1 < intervals || closed)
            e = std::max(e, interval[(k + 1) % intervals]);
        interval[k] = e;
    }
    for (size_t j = 0; j < m; ++j) {
        double e = 0;
        if (j < intervals)
            e = interval[j];
        if (j > 0 || closed)
            e = std::max(e, interval[(j + intervals - 1) % intervals]);
        facets_[j] = e;
    }
    logDebug("The reference's spline strays by up to %g from the curve its points were taken from",
             *std::max_element(facets_.begin(), facets_.end()));
}

double F6BestFit::slack(const PlanePose& pose, bool rounding)
{
    double sum = 0;
    if (sampleCurve_ && !facets_.empty()) {
        for (const Point2D& p : samples_) {
            double qx = 0, qy = 0, d2 = 0;
            movePoint(pose, p.x, p.y, qx, qy);
            const int k = sampleCurve_->nearestKnot(qx, qy, d2);
            if (k >= 0 && static_cast<size_t>(k) < facets_.size()) {
                const double e = facets_[static_cast<size_t>(k)] + (rounding ? kPrecision : 0);
                sum += e * e;
            }
        }
    }
    // Each residual may change by twice the spline's error, the root sum of squares by the root
    // sum of those.
    return 2 * std::sqrt(sum);
}

PoseFitResult F6BestFit::fitAtTurn(PoseObjective& full, const PlanePose& pose, const Vec2& centre, double turn)
{
    // R(a) (q - c) + c with q = R(t) (p + s) and a = turn - t is R(turn) (p + s + R(-turn) (c - R(a) c)).
    const Vec2 turned = centre.rotate(turn - pose.turn);
    const Vec2 offset = Vec2 {centre.x - turned.x, centre.y - turned.y}.rotate(-turn);
    PoseFreedoms shifts = freedoms();
    shifts.turn = false;
    return refinePose(full, held(PlanePose {pose.x + offset.x, pose.y + offset.y, turn}), shifts, scale_, kFullIterations);
}

bool F6BestFit::settleTurn(PoseObjective& full, Found& best)
{
    // The point the residuals turn with: the samples move by R(turn) d + J q for a unit turn with
    // the shift d following it, a turn about c = J R(turn) d.
    Vec2 centre;
    {
        PoseNormal eq;
        double cost = 0, dx = 0, dy = 0;
        if (full.evaluate(best.pose, cost, &eq))
            shiftFollowingTurn(eq, freedoms(), dx, dy);
        const Vec2 d = Vec2 {dx, dy}.rotate(best.pose.turn);
        centre = {-d.y, d.x};
    }
    PoseFitResult here = fitAtTurn(full, best.pose, centre, best.pose.turn);
    if (!(here.cost < best.cost))
        here = {best.pose, best.cost, best.converged, 0};
    const double lowest = here.cost;
    const double n = static_cast<double>(samples_.size());
    const double tolerance = slack(best.pose, true);
    // The rise that one sample's scatter explains: the turn is then known to about the probe.
    const double variance = std::max(lowest / std::max(n - 3, 1.0), kPrecision * kPrecision);
    const double scatter = std::sqrt(lowest + variance) - std::sqrt(lowest);
    bool determined = true;
    for (int side : {-1, 1}) {
        const PoseFitResult r = fitAtTurn(full, here.pose, centre, here.pose.turn + side * kTurnProbe);
        const double rise = std::isfinite(r.cost) ? std::sqrt(r.cost) - std::sqrt(lowest) : std::numeric_limits<double>::infinity();
        logDebug("turned %+d Deg: deviations rise by %g (scatter %g, reference spacing %g)", side, rise, scatter, tolerance);
        determined = determined && rise > scatter + tolerance;
    }
    if (determined) {
        if (!best.converged) {
            logError("The best fit did not converge to a minimum");
            return false;
        }
        return true;
    }
    // The turn nearest to 0 that fits as well: 0 itself, or the end of the stretch of equally
    // good turns on the way there (an arc that may slide along a longer one).
    logDebug("The data do not determine the rotation: fitted by the shift at the turn nearest to 0");
    rotationDetermined_ = false;
    auto asGood = [&](const PoseFitResult& r, double within) {
        return std::isfinite(r.cost) && (r.cost <= lowest || sameCost(r.cost, lowest, within));
    };
    PoseFitResult kept = here;
    const PoseFitResult zero = fitAtTurn(full, here.pose, centre, 0);
    if (asGood(zero, tolerance)) {
        kept = zero;
    } else {
        // Towards the end of the stretch, as good as the spline's own error allows: a turn past
        // it costs that much more for every sample that leaves the reference's end.
        const double within = slack(here.pose, false);
        double good = std::remainder(here.pose.turn, 2 * kPi), bad = 0;
        for (int k = 0; k < 30 && std::fabs(good - bad) > 1e-9; ++k) {
            const double mid = (good + bad) / 2;
            const PoseFitResult r = fitAtTurn(full, here.pose, centre, mid);
            if (asGood(r, within)) {
                good = mid;
                kept = r;
            } else {
                bad = mid;
            }
        }
    }
    logDebug("turn %f Deg, cost %g against %g", kept.pose.turn * 180 / kPi, kept.cost, lowest);
    if (!kept.converged) {
        logError("The best fit did not converge to a minimum");
        return false;
    }
    best = {kept.pose, kept.cost, true};
    return true;
}

} // namespace curve
