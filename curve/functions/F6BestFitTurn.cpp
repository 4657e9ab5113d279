// Function 6: what the reference's spline may stray by where the samples lie, and whether the
// data determine the turn.
#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/SplineErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

void F6BestFit::estimateFacets(const PointList& points, bool closed)
{
    facets_ = splineErrors(points, closed);
    chordPoints_ = points;
    chordsClosed_ = closed;
    chordErrors_ = chordErrors(points, closed);
    if (!facets_.error.empty())
        logDebug("The reference's spline strays by up to %g from the curve its points were taken from",
                 *std::max_element(facets_.error.begin(), facets_.error.end()));
}

F6BestFit::Placed F6BestFit::placedAt(const PlanePose& pose)
{
    Placed out;
    out.residual.assign(samples_.size(), 0);
    out.error.assign(samples_.size(), kRounding);
    out.slope.assign(samples_.size(), 0);
    if (!sampleCurve_)
        return out;
    const bool closed = sampleCurve_->isClosed();
    const int points = sampleCurve_->pointCount();
    for (size_t i = 0; i < samples_.size(); ++i) {
        double qx = 0, qy = 0, d = 0, s = 0;
        movePoint(pose, samples_[i].x, samples_[i].y, qx, qy);
        // Past an end of an open reference the distance is the end point's, which the spline
        // passes through.
        const bool foot = sampleCurve_->nearestParameter(qx, qy, 0, 0, d, &s);
        out.residual[i] = std::fabs(d);
        if (!foot || !std::isfinite(s))
            continue;
        // Signed by the side of the reference the sample lies on, as the fit's residuals are.
        Vec2 at, along;
        if (sampleCurve_->evalPoint(s, at) && sampleCurve_->evalTangent(s, along)
            && (qx - at.x) * -along.y + (qy - at.y) * along.x < 0)
            out.residual[i] = -out.residual[i];
        if (facets_.error.empty())
            continue;
        // The reference points rounded to the decimals of the exchange files move the spline by
        // their own error, which changes from point to point.
        out.error[i] = splineErrorAt(facets_, s, closed) + kRounding;
        const long last = static_cast<long>(facets_.error.size()) - 1, k = static_cast<long>(std::floor(s));
        const size_t interval = static_cast<size_t>(closed ? ((k % points) + points) % points : std::clamp(k, 0L, last));
        const Vec2 a = sampleCurve_->pointAt(static_cast<int>(interval));
        const Vec2 b = sampleCurve_->pointAt(static_cast<int>((interval + 1) % static_cast<size_t>(points)));
        const double h = std::hypot(b.x - a.x, b.y - a.y);
        if (h > 0)
            out.slope[i] = (std::max(facets_.start[interval], facets_.end[interval]) + 4 * kRounding) / h;
    }
    return out;
}

F6BestFit::OnChords F6BestFit::placedOnChords(const PlanePose& pose) const
{
    OnChords out;
    out.residual.assign(samples_.size(), 0);
    out.error.assign(samples_.size(), std::numeric_limits<double>::infinity());
    const size_t m = chordPoints_.size();
    const size_t chords = chordsClosed_ ? m : (m > 0 ? m - 1 : 0);
    if (chordErrors_.size() != chords || chords < 2)
        return out;
    for (size_t i = 0; i < samples_.size(); ++i) {
        Vec2 q;
        movePoint(pose, samples_[i].x, samples_[i].y, q.x, q.y);
        double nearest = std::numeric_limits<double>::infinity(), along = 0;
        size_t chord = 0;
        for (size_t k = 0; k < chords; ++k) {
            const Point2D &a = chordPoints_[k], &b = chordPoints_[(k + 1) % m];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
            if (d < nearest) {
                nearest = d;
                along = t;
                chord = k;
            }
        }
        // Past an open reference's ends the chords tell nothing.
        if (!chordsClosed_ && ((chord == 0 && along <= 0) || (chord + 1 == chords && along >= 1)))
            continue;
        // The side: of the chord, or at a point of both chords' left normals together.
        const auto leftNormal = [&](size_t k) {
            const Point2D &a = chordPoints_[k % m], &b = chordPoints_[(k + 1) % m];
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            return l > 0 ? Vec2 {-(b.y - a.y) / l, (b.x - a.x) / l} : Vec2 {0, 0};
        };
        Vec2 normal = leftNormal(chord);
        size_t other = chord;
        const Point2D* corner = nullptr;
        if (along <= 0) {
            other = (chord + chords - 1) % chords;
            corner = &chordPoints_[chord];
        } else if (along >= 1) {
            other = (chord + 1) % chords;
            corner = &chordPoints_[(chord + 1) % m];
        }
        if (corner) {
            const Vec2 beside = leftNormal(other);
            normal = {normal.x + beside.x, normal.y + beside.y};
        }
        const Point2D& a = corner ? *corner : chordPoints_[chord];
        const double side = (q.x - a.x) * normal.x + (q.y - a.y) * normal.y;
        out.residual[i] = side < 0 ? -nearest : nearest;
        // At a point, either chord beside it may hold the foot.
        out.error[i] = std::max(chordErrors_[chord], chordErrors_[other]) + kRounding;
    }
    return out;
}

double F6BestFit::strayNorm(const Placed& placed)
{
    double sum = 0;
    for (double e : placed.error)
        sum += e * e;
    return std::sqrt(sum);
}

namespace {

// The least B^2 - A^2 of a sample's distance from the curve itself, A at one placing and B at
// another, where the spline shows a and b: A within `ea` of a, B within `eb` of b, their
// difference within `change` of b - a (what the spline's error may change by on the way), and
// within `travel` of 0 (a distance changes by no more than the point moves). Over the corners of
// the region those bounds leave, and where it crosses B = 0.
double leastRiseOfSquare(double a, double b, double ea, double eb, double change, double travel)
{
    // The region's edges p A + q B = r.
    const double d = b - a;
    const double lines[8][3] = {{1, 0, a - ea},         {1, 0, a + ea},         {0, 1, b - eb}, {0, 1, b + eb},
                                {-1, 1, d - change},    {-1, 1, d + change},    {-1, 1, -travel}, {-1, 1, travel}};
    const double slack = 1e-12 * (std::fabs(a) + std::fabs(b) + ea + eb + change + travel);
    const auto inside = [&](double A, double B) {
        return A >= a - ea - slack && A <= a + ea + slack && B >= b - eb - slack && B <= b + eb + slack
               && B - A >= std::max(d - change, -travel) - slack && B - A <= std::min(d + change, travel) + slack;
    };
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) {
            const double det = lines[i][0] * lines[j][1] - lines[i][1] * lines[j][0];
            if (det == 0)
                continue;
            const double A = (lines[i][2] * lines[j][1] - lines[i][1] * lines[j][2]) / det;
            const double B = (lines[i][0] * lines[j][2] - lines[i][2] * lines[j][0]) / det;
            if (inside(A, B))
                least = std::min(least, B * B - A * A);
        }
    }
    for (double A : {a - ea, a + ea})
        if (inside(A, 0))
            least = std::min(least, -A * A);
    // No region (the spline moved the sample further than it moved): what the spline shows.
    return std::isfinite(least) ? least : b * b - a * a;
}

} // namespace

double F6BestFit::leastRise(const PlanePose& a, const Placed& pa, const PlanePose& b, const Placed& pb)
{
    // Each sample's residual at the two placings from the reference's spline, less or more the
    // spline's error at its feet there; where it moves less than the points' spacing, its
    // change from one to the other within what the error's slope allows over the way it
    // moves. The least the sum of squares can rise for the curve the points were taken from,
    // over the samples whose change the spline's error cannot make alone (a round reference's
    // samples change only by it).
    const OnChords ca = placedOnChords(a), cb = placedOnChords(b);
    double sum = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        movePoint(a, samples_[i].x, samples_[i].y, ax, ay);
        movePoint(b, samples_[i].x, samples_[i].y, bx, by);
        const double travel = std::hypot(bx - ax, by - ay);
        const double change = std::min(pa.error[i] + pb.error[i], travel * std::max(pa.slope[i], pb.slope[i]));
        // A sample whose change the spline's errors at its two places may make, or hide, says
        // nothing of the curve; nor by the chords. Where both tell, the curve's residuals lie
        // within both bounds: the larger of the two least rises holds.
        double least = 0;
        bool told = false;
        if (std::fabs(pb.residual[i] - pa.residual[i]) > pa.error[i] + pb.error[i]) {
            least = leastRiseOfSquare(pa.residual[i], pb.residual[i], pa.error[i], pb.error[i], change, travel);
            told = true;
        }
        const double ea = ca.error[i], eb = cb.error[i];
        if (std::isfinite(ea) && std::isfinite(eb) && std::fabs(cb.residual[i] - ca.residual[i]) > ea + eb) {
            const double byChords = leastRiseOfSquare(ca.residual[i], cb.residual[i], ea, eb, std::min(ea + eb, travel), travel);
            least = told ? std::max(least, byChords) : byChords;
            told = true;
        }
        if (told)
            sum += least;
    }
    return sum;
}

size_t F6BestFit::offTheEnds(const PlanePose& pose)
{
    if (!sampleCurve_ || sampleCurve_->isClosed())
        return 0;
    size_t count = 0;
    for (const Point2D& p : samples_) {
        double qx = 0, qy = 0, d = 0;
        movePoint(pose, p.x, p.y, qx, qy);
        if (!sampleCurve_->nearestParameter(qx, qy, 0, 0, d))
            ++count;
    }
    return count;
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

PoseFitResult F6BestFit::probeTurn(PoseObjective& full, const PlanePose& pose, const Vec2& centre, double turn)
{
    // Turned about the point the residuals turn with; where that fit does not reach a minimum, or
    // ends on a ridge, also turned about the samples' own centre (that point may lie far off, the
    // samples too few to place it) and from there a little aside both ways along the shift the
    // residuals feel least (a fit that starts where a symmetry balances it stays on the ridge):
    // the least of the fits that reach their minimum.
    Vec2 middle;
    halfAverages(samples_, &middle, nullptr, nullptr);
    Vec2 placed;
    movePoint(pose, middle.x, middle.y, placed.x, placed.y);
    const PoseFreedoms free = freedoms();
    PoseFitResult best;
    PoseFreedoms shifts = free;
    shifts.turn = false;
    auto consider = [&](PoseFitResult r) {
        if (std::isfinite(r.cost) && !r.converged) {
            // Crawling where the samples' feet jump from one place of the reference to another:
            // a minimum to what the feet allow when a second run gains nothing more.
            const PoseFitResult again = refinePose(full, r.pose, shifts, scale_, kFullIterations);
            r.converged = again.converged || !(again.cost < r.cost * (1 - 1e-6));
            if (again.cost < r.cost)
                r = {again.pose, again.cost, r.converged, r.iterations + again.iterations};
        }
        if (std::isfinite(r.cost) && r.converged && !(best.converged && best.cost <= r.cost))
            best = r;
    };
    consider(fitAtTurn(full, pose, centre, turn));
    // The shifts' part of J^T J where the fit ended: a weak axis far below the strong one is a
    // ridge a symmetry may balance the fit on (two points on a diameter).
    PoseNormal eq;
    double cost = 0;
    Vec2 weak {free.x ? 1.0 : 0.0, free.x ? 0.0 : 1.0};
    bool ridge = !best.converged;
    if (free.anyShift() && full.evaluate(best.converged ? best.pose : pose, cost, &eq) && free.x && free.y) {
        const double a = eq.jtj[0][0], b = eq.jtj[0][1], c = eq.jtj[1][1];
        const double mean = (a + c) / 2, spread = std::hypot((a - c) / 2, b);
        const double angle = 0.5 * std::atan2(2 * b, a - c) + kPi / 2;
        weak = {std::cos(angle), std::sin(angle)};
        ridge = ridge || mean - spread <= 1e-6 * (mean + spread);
    }
    if (!ridge || !free.anyShift())
        return best;
    consider(fitAtTurn(full, pose, placed, turn));
    const double aside = 0.1 * kTurnProbe * scale_;
    for (int side : {-1, 1}) {
        const Vec2 at {placed.x + side * aside * weak.x, placed.y + side * aside * weak.y};
        PlanePose from = pose;
        // The shift in the pose's own frame: p + s before the turn.
        const Vec2 moved = Vec2 {at.x - placed.x, at.y - placed.y}.rotate(-pose.turn);
        from.x += moved.x;
        from.y += moved.y;
        consider(fitAtTurn(full, from, placed, turn));
    }
    return best;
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
    const Placed herePlaced = placedAt(here.pose);
    // Determined when turning by the probe either way raises the sum of squares by more than one
    // sample's variance (the turn is then known to better than the probe: its standard error
    // lies below a degree), and more than rounding to 5 decimals makes of all of them, for the
    // curve the reference's points were taken from, whatever the spline through them strays by.
    // A side whose fit does not reach its minimum (the samples' feet jumping between the walls
    // beside a sharp edge, which they leave a degree off) is probed a tenth as far: a rise
    // beyond the variance there fixes the turn the more. A side whose fit reaches no minimum
    // there either shows nothing.
    const double variance = std::max(lowest / std::max(n - 3, 1.0), n * kPrecision * kPrecision);
    bool determined = true;
    for (int side : {-1, 1}) {
        double probe = kTurnProbe;
        PoseFitResult r = probeTurn(full, here.pose, centre, here.pose.turn + side * probe);
        if (!r.converged) {
            probe = kTurnProbe / 10;
            r = probeTurn(full, here.pose, centre, here.pose.turn + side * probe);
        }
        if (!r.converged) {
            logDebug("turned %+g Deg: the shift found no minimum", side * probe * 180 / kPi);
            determined = false;
            continue;
        }
        const double rise = r.cost - lowest, least = leastRise(here.pose, herePlaced, r.pose, placedAt(r.pose));
        logDebug("turned %+g Deg: the sum of squares rises by %g, for the curve itself by %g at least (variance %g)",
                 side * probe * 180 / kPi, rise, least, variance);
        determined = determined && rise > variance && least > variance;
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
    PoseFitResult kept = here;
    // 0 fits as well when the sum of squares there may lie above the least by no more than a
    // sample's variance for the curve the reference's points were taken from (the spline's
    // errors where both lay the samples account for the rest), and its root no further than
    // half the root sum of squares of the spline's errors where they lie
    // (the most by which a placing the spline passes as closely fits worse), and no more than
    // twice as large: a pose whose deviations lie far above the least is not taken for the
    // turn nearest to 0.
    const PoseFitResult zero = fitAtTurn(full, here.pose, centre, 0);
    bool zeroFits = std::isfinite(zero.cost) && zero.cost <= lowest;
    if (std::isfinite(zero.cost) && !zeroFits) {
        const Placed zeroPlaced = placedAt(zero.pose);
        const double least = leastRise(here.pose, herePlaced, zero.pose, zeroPlaced);
        const double rise = std::sqrt(zero.cost) - std::sqrt(lowest);
        const double spline = 0.5 * std::max(strayNorm(herePlaced), strayNorm(zeroPlaced));
        logDebug("at 0 Deg the deviations rise by %g (reference spline %g), the sum of squares for the curve itself by %g at "
                 "least",
                 rise, spline, least);
        // Nor where the deviations at 0 lie far above the least: more than twice as large.
        const bool near = std::sqrt(zero.cost / n) <= 2 * std::sqrt(lowest / n) + 3 * kPrecision;
        zeroFits = least <= variance && rise <= spline + 1e-8 * std::sqrt(lowest) && near;
    }
    if (zeroFits) {
        kept = zero;
    } else {
        // Towards the end of a stretch of equally good turns: within a millionth of the
        // deviations, where a turn past the end raises them for every sample that leaves the
        // reference, and no sample leaving an open reference's ends.
        const double within = 1e-6 * std::sqrt(lowest);
        const size_t off = offTheEnds(here.pose);
        double good = std::remainder(here.pose.turn, 2 * kPi), bad = 0;
        for (int k = 0; k < 30 && std::fabs(good - bad) > 1e-9; ++k) {
            const double mid = (good + bad) / 2;
            const PoseFitResult r = fitAtTurn(full, here.pose, centre, mid);
            if (std::isfinite(r.cost) && (r.cost <= lowest || sameCost(r.cost, lowest, within)) && offTheEnds(r.pose) <= off) {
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
