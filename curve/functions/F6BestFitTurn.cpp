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
    // Every other point; an open curve keeps its last point, so none lies beyond the ends.
    PointList half;
    for (size_t j = 0; j < m; j += 2)
        half.push_back(points[j]);
    const bool lastKept = !closed && m % 2 == 0;
    if (lastKept)
        half.push_back(points[m - 1]);
    bool distinct = half.size() >= 4;
    for (size_t j = 1; distinct && j <= half.size(); ++j) {
        if (j == half.size() && !closed)
            break;
        const Point2D& a = half[j - 1];
        const Point2D& b = half[j % half.size()];
        distinct = a.x != b.x || a.y != b.y;
    }
    ParamCurve coarse;
    if (distinct && coarse.init(half, closed)) {
        // The spline through twice as many points strays about 16 times less, but next to its
        // ends, and where a closed one closes, about 4 times less: there its end conditions leave
        // an error that falls with the square of the spacing.
        const auto share = [&](size_t k) {
            const bool nearEnd = closed ? (k + 2 >= intervals || k == 0) : (k < 2 || k + 2 >= intervals);
            return nearEnd ? 0.25 : 1.0 / 16;
        };
        for (size_t j = 1; j < m - (lastKept ? 1 : 0); j += 2) {
            double d = 0;
            coarse.nearestParameter(points[j].x, points[j].y, 0, 0, d);
            interval[j - 1] = std::fabs(d) * share(j - 1);
            if (j < intervals)
                interval[j] = std::fabs(d) * share(j);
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
    // An interval left unmeasured (the closing one of an odd count) takes its neighbours' error.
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
