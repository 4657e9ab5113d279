// The search of function 6 for the least-squares movement: local fits from many starts, the
// lowest end kept, the smallest of equal movements, and the turn a round reference leaves open.
#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>

namespace curve {

namespace {

constexpr int kTurnStarts = 36;       // every 10 degrees, for a turn alone
constexpr int kAnchors = 36;          // places along the reference a part of the curve is laid on
constexpr int kCentroidTurns = 12;    // every 30 degrees
constexpr int kFirstIterations = 3;   // every start, on the few samples
constexpr size_t kContinued = 16;     // the lowest of those, on to their minimum
constexpr int kCoarseIterations = 40;
constexpr size_t kRefinedEnds = 8;    // distinct ends refined on all samples

double turnGap(double a, double b) { return std::fabs(std::remainder(a - b, 2 * kPi)); }

} // namespace

PoseFreedoms F6BestFit::freedoms() const { return {par().xshift, par().yshift, par().rotation}; }

PlanePose F6BestFit::held(PlanePose p) const
{
    if (!par().xshift)
        p.x = 0;
    if (!par().yshift)
        p.y = 0;
    if (!par().rotation)
        p.turn = 0;
    return p;
}

std::unique_ptr<PoseObjective> F6BestFit::objective(const PointList& samples)
{
    if (curveMethod_)
        return std::make_unique<CurveDistanceObjective>(samples, *sampleCurve_);
    return std::make_unique<PointPairObjective>(samples, referenceSamples_);
}

bool F6BestFit::sameCost(double a, double b, double tolerance)
{
    // Compared as root sums of squares: a residual that changes by e changes it by e at most.
    // Beside the slack, what the local fits leave (they stop when a step would gain less than
    // 1e-10 of the sum).
    const double ra = std::sqrt(std::max(a, 0.0)), rb = std::sqrt(std::max(b, 0.0));
    return std::fabs(ra - rb) <= tolerance + 1e-8 * std::max(ra, rb);
}

double F6BestFit::movement(const PlanePose& pose) const
{
    double sum = 0;
    for (const Point2D& p : samples_) {
        double qx = 0, qy = 0;
        movePoint(pose, p.x, p.y, qx, qy);
        sum += (qx - p.x) * (qx - p.x) + (qy - p.y) * (qy - p.y);
    }
    return samples_.empty() ? 0 : sum / static_cast<double>(samples_.size());
}

namespace {

// The unit normal (left of the direction of travel) of a list at index i, from the chord
// between the points `reach` before and after it (wrapped round a closed list, held at the
// ends of an open one).
Vec2 chordNormal(const PointList& list, size_t i, size_t reach, bool closed)
{
    const size_t n = list.size();
    size_t a = 0, b = 0;
    if (closed) {
        reach = std::min(reach, n / 2);
        a = (i + n - reach) % n;
        b = (i + reach) % n;
    } else {
        a = i >= reach ? i - reach : 0;
        b = std::min(n - 1, i + reach);
    }
    const double dx = list[b].x - list[a].x, dy = list[b].y - list[a].y;
    const double d = std::hypot(dx, dy);
    return d > 0 ? Vec2 {-dy / d, dx / d} : Vec2 {0, 1};
}

} // namespace

std::vector<PlanePose> F6BestFit::searchStarts()
{
    const PoseFreedoms free = freedoms();
    std::vector<PlanePose> starts {PlanePose {}};
    if (samples_.empty() || referenceSamples_.empty())
        return starts;
    if (!free.anyShift()) {
        for (int k = 1; k < kTurnStarts; ++k)
            starts.push_back(PlanePose {0, 0, std::remainder(2 * kPi * k / kTurnStarts, 2 * kPi)});
        return starts;
    }
    // The middle sample laid onto points all along the reference, its normal onto theirs
    // (either way round when the turn is free, for a curve listed the other way): a part of
    // the curve lands on every part of the reference it might belong to.
    const size_t n = samples_.size(), m = referenceSamples_.size();
    const size_t middle = n / 2, reach = std::max<size_t>(1, n / 20);
    const Point2D& p = samples_[middle];
    const Vec2 pn = chordNormal(samples_, middle, reach, false);
    const double chord = std::hypot(samples_[std::min(n - 1, middle + reach)].x - samples_[middle >= reach ? middle - reach : 0].x,
                                    samples_[std::min(n - 1, middle + reach)].y - samples_[middle >= reach ? middle - reach : 0].y);
    double length = 0;
    for (size_t k = 1; k < m; ++k)
        length += std::hypot(referenceSamples_[k].x - referenceSamples_[k - 1].x,
                             referenceSamples_[k].y - referenceSamples_[k - 1].y);
    const double spacing = m > 1 ? length / static_cast<double>(m - 1) : 1;
    const size_t referenceReach = std::max<size_t>(1, static_cast<size_t>(std::lround(chord / 2 / std::max(spacing, 1e-300))));
    for (int k = 0; k < kAnchors; ++k) {
        const size_t j = static_cast<size_t>(k) * m / kAnchors;
        const Point2D& r = referenceSamples_[j];
        const Vec2 rn = chordNormal(referenceSamples_, j, referenceReach, par().closed);
        for (int side = 0; side < (free.turn ? 2 : 1); ++side) {
            double turn = 0;
            if (free.turn)
                turn = std::remainder(std::atan2(rn.y, rn.x) - std::atan2(pn.y, pn.x) + side * kPi, 2 * kPi);
            const Vec2 back = Vec2 {r.x, r.y}.rotate(-turn);
            starts.push_back(held(PlanePose {back.x - p.x, back.y - p.y, turn}));
        }
    }
    // The centroids laid onto each other at turns all round: a curve measured whole.
    Vec2 cm, cr;
    halfAverages(samples_, &cm, nullptr, nullptr);
    halfAverages(referenceSamples_, &cr, nullptr, nullptr);
    const int turns = free.turn ? kCentroidTurns : 1;
    for (int k = 0; k < turns; ++k) {
        const double turn = std::remainder(2 * kPi * k / turns, 2 * kPi);
        const Vec2 back = cr.rotate(-turn);
        starts.push_back(held(PlanePose {back.x - cm.x, back.y - cm.y, turn}));
    }
    return starts;
}

F6BestFit::Symmetry F6BestFit::completeSymmetry(PoseObjective& full, std::vector<Found>& fits, double lowest,
                                                 double lowStray)
{
    // Two equally good fits a turn apart place the curve at two places that a turn of the
    // reference about a centre maps onto each other: the reference repeats under that turn, and
    // under its multiples. The largest turn that all the equal fits are apart by a multiple of
    // (a fifth of a turn for fits two fifths apart), and the centre, give every place.
    Symmetry symmetry;
    const PoseFreedoms free = freedoms();
    if (!free.turn || !free.x || !free.y)
        return symmetry;
    // Equal to the lowest within what the spline may stray by where the lowest lays the
    // samples, twice; failing a symmetry so, within that and what it strays by where the other
    // does (the spline may pass far closer to the samples at one place than at another).
    const auto equal = [&](const PlanePose& pose, double cost, bool loose) {
        return sameCost(cost, lowest, 2 * lowStray)
               || (loose && curveMethod_ && sameCost(cost, lowest, lowStray + strayNorm(placedAt(pose))));
    };
    const Found* a = nullptr;
    for (const Found& f : fits)
        if (!a || f.cost < a->cost)
            a = &f;
    if (!a)
        return symmetry;
    const Found first = *a;
    Vec2 cm;
    halfAverages(samples_, &cm, nullptr, nullptr);
    Vec2 qa;
    movePoint(first.pose, cm.x, cm.y, qa.x, qa.y);
    Vec2 centre;
    const auto seen = [&](bool loose) {
        std::vector<double> apart;
        for (const Found& b : fits) {
            const double turn = std::remainder(b.pose.turn - first.pose.turn, 2 * kPi);
            if (std::fabs(turn) < 1e-3 || !equal(b.pose, b.cost, loose))
                continue;
            if (apart.empty()) {
                // q_b = c + R(turn) (q_a - c): (I - R(turn)) c = q_b - R(turn) q_a.
                Vec2 qb;
                movePoint(b.pose, cm.x, cm.y, qb.x, qb.y);
                const Vec2 turned = qa.rotate(turn);
                const double c = std::cos(turn), s = std::sin(turn), det = 2 * (1 - c);
                const double rx = qb.x - turned.x, ry = qb.y - turned.y;
                centre = {((1 - c) * rx - s * ry) / det, (s * rx + (1 - c) * ry) / det};
            }
            apart.push_back(turn);
        }
        if (apart.empty())
            return 0L;
        for (long n = 2; n <= kTurnStarts; ++n) {
            const double step = 2 * kPi / static_cast<double>(n);
            bool multiples = true;
            for (double turn : apart)
                multiples = multiples && std::fabs(turn / step - std::round(turn / step)) < 0.01;
            if (multiples)
                return n;
        }
        return 0L;
    };
    bool loose = false;
    long count = seen(loose);
    if (count == 0)
        count = seen(loose = true);
    if (count == 0)
        return symmetry;
    symmetry.centre = centre;
    symmetry.first = first.pose;
    const auto twinAt = [&](double turn) { return placeOf(symmetry, turn); };
    const auto known = [&](const PlanePose& twin) {
        for (const Found& f : fits)
            if (turnGap(f.pose.turn, twin.turn) < 1e-3 && std::hypot(f.pose.x - twin.x, f.pose.y - twin.y) < 1e-4 * scale_)
                return true;
        return false;
    };
    // The equal fits found may show only some of the places (every second of an octagon's): a
    // finer repeat, whose step divides theirs, holds where its first step fits as well.
    for (long finer = 2 * count; finer <= kTurnStarts;) {
        const PlanePose twin = twinAt(2 * kPi / static_cast<double>(finer));
        const PoseFitResult r = refinePose(full, twin, free, scale_, kFullIterations);
        if (std::isfinite(r.cost) && turnGap(r.pose.turn, twin.turn) < 1e-3 && equal(r.pose, r.cost, loose)) {
            if (!known(r.pose))
                fits.push_back({r.pose, r.cost, r.converged});
            count = finer;
            finer = 2 * count;
        } else {
            finer += count;
        }
    }
    for (long k = 1; k < count; ++k) {
        const PlanePose twin = twinAt(2 * kPi * static_cast<double>(k) / static_cast<double>(count));
        if (known(twin))
            continue;
        const PoseFitResult r = refinePose(full, twin, free, scale_, kFullIterations);
        if (std::isfinite(r.cost))
            fits.push_back({r.pose, r.cost, r.converged});
    }
    symmetry.count = count;
    return symmetry;
}

PlanePose F6BestFit::placeOf(const Symmetry& symmetry, double turn)
{
    // The first placing turned about the centre: R(a) (R(t) (p + d) - c) + c = R(t + a) (p + d').
    const Vec2 c = symmetry.centre;
    const Vec2 back = Vec2 {c.x - c.rotate(turn).x, c.y - c.rotate(turn).y}.rotate(-(symmetry.first.turn + turn));
    return PlanePose {symmetry.first.x + back.x, symmetry.first.y + back.y, symmetry.first.turn + turn};
}

bool F6BestFit::atAPlaceOf(const Symmetry& symmetry, const PlanePose& pose) const
{
    if (symmetry.count < 2)
        return false;
    const double step = 2 * kPi / static_cast<double>(symmetry.count);
    const PlanePose place = placeOf(symmetry, step * std::round(std::remainder(pose.turn - symmetry.first.turn, 2 * kPi) / step));
    return !(turnGap(pose.turn, place.turn) > kTurnProbe) && !(std::hypot(pose.x - place.x, pose.y - place.y) > kTurnProbe * scale_);
}

bool F6BestFit::repeatsUnder(const Symmetry& symmetry)
{
    if (symmetry.count < 2 || !sampleCurve_ || facets_.error.empty())
        return false;
    // Each point turned lies on the curve the points were taken from, where the spline may
    // stray from it by its bound (the points themselves rounded to the files' decimals); the
    // centre, found from fits the spline's errors each move, may lie off by as much as the
    // spline strays anywhere.
    const double step = 2 * kPi / static_cast<double>(symmetry.count);
    const bool closed = sampleCurve_->isClosed();
    const double offCentre = *std::max_element(facets_.error.begin(), facets_.error.end());
    for (const Point2D& p : chordPoints_) {
        const Vec2 q = Vec2 {p.x - symmetry.centre.x, p.y - symmetry.centre.y}.rotate(step);
        double d = 0, s = 0;
        if (!sampleCurve_->nearestParameter(q.x + symmetry.centre.x, q.y + symmetry.centre.y, 0, 0, d, &s)
            || !std::isfinite(s) || !(std::fabs(d) <= splineErrorAt(facets_, s, closed) + offCentre + 4 * kRounding))
            return false;
    }
    return true;
}

bool F6BestFit::findTransform()
{
    const PoseFreedoms free = freedoms();
    xShift_ = yShift_ = rotation_ = 0;
    rotationDetermined_ = true;
    if (!free.any())
        return true;
    std::unique_ptr<PoseObjective> full = objective(samples_);
    std::unique_ptr<PoseObjective> coarse = curveMethod_ ? objective(coarseSamples_) : objective(samples_);

    // Every start a few steps on the few samples; the lowest of them on to their minimum.
    const std::vector<PlanePose> starts = searchStarts();
    std::vector<Found> first;
    for (const PlanePose& start : starts) {
        const PoseFitResult r = refinePose(*coarse, start, free, scale_, kFirstIterations);
        if (std::isfinite(r.cost))
            first.push_back({r.pose, r.cost, r.converged});
    }
    if (first.empty()) {
        logError("The best fit cannot measure the curve against the reference");
        return false;
    }
    std::sort(first.begin() + 1, first.end(), [](const Found& a, const Found& b) { return a.cost < b.cost; });
    std::vector<Found> ends;
    for (size_t k = 0; k < first.size() && ends.size() < kContinued; ++k) {
        const PoseFitResult r = refinePose(*coarse, first[k].pose, free, scale_, kCoarseIterations);
        if (std::isfinite(r.cost))
            ends.push_back({r.pose, r.cost, r.converged});
    }
    // The lowest distinct ends; the identity's end among them (the start a fit close to its
    // place settles from) unless it is far worse than the lowest.
    const Found identity = ends.front();
    std::sort(ends.begin(), ends.end(), [](const Found& a, const Found& b) { return a.cost < b.cost; });
    std::vector<PlanePose> chosen;
    if (identity.cost <= 2 * ends.front().cost + static_cast<double>(coarseSamples_.size()) * 1e-12 * scale_ * scale_)
        chosen.push_back(identity.pose);
    for (size_t k = 0; k < ends.size() && chosen.size() < kRefinedEnds; ++k) {
        bool distinct = true;
        for (const PlanePose& c : chosen)
            distinct = distinct
                       && (turnGap(c.turn, ends[k].pose.turn) > 1e-3
                           || std::hypot(c.x - ends[k].pose.x, c.y - ends[k].pose.y) > 1e-4 * scale_);
        if (distinct)
            chosen.push_back(ends[k].pose);
    }

    // Each on all samples; the lowest, and of equal ones the smallest movement.
    std::vector<Found> fits;
    double lowest = std::numeric_limits<double>::infinity();
    for (const PlanePose& start : chosen) {
        const PoseFitResult r = refinePose(*full, start, free, scale_, kFullIterations);
        if (!std::isfinite(r.cost))
            continue;
        fits.push_back({r.pose, r.cost, r.converged});
        lowest = std::min(lowest, r.cost);
        logDebug("fit from %f Deg: %f %f %f Deg, cost %g%s", start.turn * 180 / kPi, r.pose.x, r.pose.y,
                 r.pose.turn * 180 / kPi, r.cost, r.converged ? "" : " (not converged)");
    }
    // What the reference's own spline may stray by where the lowest fit lays the samples.
    const Found* lowestFit = nullptr;
    for (const Found& f : fits)
        if (f.cost == lowest)
            lowestFit = &f;
    const Placed lowestPlaced = lowestFit && curveMethod_ ? placedAt(lowestFit->pose) : Placed {};
    const Symmetry symmetry = completeSymmetry(*full, fits, lowest, strayNorm(lowestPlaced));
    for (const Found& f : fits)
        lowest = std::min(lowest, f.cost);
    // A fit competes with the lowest only from a place of its own (a twin by a symmetry of the
    // reference): one that ends beside the lowest, less than the turn probe and the way it
    // moves the curve away, lies in the lowest's own valley, where the lowest is the minimum.
    const Found* lowestOne = nullptr;
    for (const Found& f : fits)
        if (!lowestOne || f.cost < lowestOne->cost)
            lowestOne = &f;
    const auto apart = [&](const Found& f) {
        return turnGap(f.pose.turn, lowestOne->pose.turn) > kTurnProbe
               || std::hypot(f.pose.x - lowestOne->pose.x, f.pose.y - lowestOne->pose.y) > kTurnProbe * scale_;
    };
    // Equal when the deviations lie no further above the least than half the spline's errors
    // where either lays the samples (as for the turn nearest to 0): the most by which a placing
    // the spline passes as closely fits worse. A local minimum far above the least is no twin,
    // however far a sparse reference's spline may stray. Where the reference repeats under a
    // turn about a centre, the places it gives the lowest fit are one placing of the curve on
    // the shape: their deviations differ only by what the spline strays by where each lays the
    // samples, the sum of both at most.
    // Whether it repeats is asked only of a twin the half would not take.
    int repeats = curveMethod_ && atAPlaceOf(symmetry, lowestOne->pose) ? -1 : 0;
    const Found* pick = lowestOne;
    for (const Found& f : fits) {
        if (!apart(f) || !(movement(f.pose) < movement(pick->pose)))
            continue;
        double slack = 0;
        if (curveMethod_) {
            const double low = strayNorm(lowestPlaced), here = strayNorm(placedAt(f.pose));
            slack = 0.5 * std::max(low, here);
            if (repeats != 0 && !sameCost(f.cost, lowest, slack) && atAPlaceOf(symmetry, f.pose)) {
                if (repeats < 0)
                    repeats = repeatsUnder(symmetry) ? 1 : 0;
                if (repeats > 0)
                    slack = low + here;
            }
        }
        if (sameCost(f.cost, lowest, slack))
            pick = &f;
    }
    if (!pick) {
        logError("The best fit cannot measure the curve against the reference");
        return false;
    }
    Found best = *pick;
    if (!best.converged) {
        // One more run from where it stopped. Crawling where the samples' feet jump from one
        // place of the reference to another (at the points of a sharp corner): a minimum to
        // what the feet allow when that run gains nothing more, neither a millionth of the sum
        // nor a hundredth of what rounding the samples to the exchange files' decimals makes
        // of it.
        const PoseFitResult r = refinePose(*full, best.pose, free, scale_, kFullIterations);
        const double rounding = static_cast<double>(samples_.size()) * kPrecision * kPrecision;
        const bool settled = r.converged || !(r.cost < best.cost * (1 - 1e-6) - 0.01 * rounding);
        if (r.cost <= best.cost)
            best = {r.pose, r.cost, settled};
        else
            best.converged = settled;
    }
    if (curveMethod_ && free.turn) {
        if (!settleTurn(*full, best))
            return false;
    } else if (!best.converged) {
        logError("The best fit did not converge to a minimum");
        return false;
    }
    xShift_ = best.pose.x;
    yShift_ = best.pose.y;
    rotation_ = std::remainder(best.pose.turn, 2 * kPi);
    logDebug("Divergence= %.10f, xm=%.10f, ym=%.10f, am=%.10f Deg", best.cost, xShift_, yShift_, rotation_ * 180 / kPi);
    return true;
}

} // namespace curve
