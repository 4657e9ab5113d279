// Function 6: what the reference's spline may stray by, and whether the data determine the turn.
#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"
#include "curve/geometry/SplineErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

void F6BestFit::estimateFacets(const PointList& points, bool closed)
{
    facets_ = splineErrors(points, closed);
    if (!facets_.empty())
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
    // Determined when turning by the probe either way raises the sum of squares by more than one
    // sample's variance (the turn is then known to better than the probe: its standard error
    // lies below a degree), at least that of data rounded to 5 decimals, and the root of the sum
    // by more than the reference's spline and rounding can make two placings differ by.
    const double variance = std::max(lowest / std::max(n - 3, 1.0), kPrecision * kPrecision);
    const double scatter = std::sqrt(lowest + variance) - std::sqrt(lowest);
    bool determined = true;
    for (int side : {-1, 1}) {
        const PoseFitResult r = fitAtTurn(full, here.pose, centre, here.pose.turn + side * kTurnProbe);
        const double rise = std::isfinite(r.cost) ? std::sqrt(r.cost) - std::sqrt(lowest) : std::numeric_limits<double>::infinity();
        logDebug("turned %+d Deg: deviations rise by %g (scatter %g, reference spline %g)", side, rise, scatter, tolerance);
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
    // 0 fits as well when the sums differ by less than half of what the reference's spline and
    // rounding may make two placings differ by: that bound holds for the worst placings, two
    // placings commonly differ by a tenth of it, and a turn merely weakly fixed must not cost
    // more than its spline error.
    const PoseFitResult zero = fitAtTurn(full, here.pose, centre, 0);
    if (asGood(zero, tolerance / 2)) {
        kept = zero;
    } else {
        // Towards the end of a stretch of equally good turns: within a millionth of the
        // deviations, where a turn past the end raises them for every sample that leaves the
        // reference.
        const double within = 1e-6 * std::sqrt(lowest);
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
