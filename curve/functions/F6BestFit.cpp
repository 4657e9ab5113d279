#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/SimplexMinimizer.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace curve {

bool F6BestFit::calculate()
{
    const Dat2dPar& p = par();
    const Element* reference = requireInput(1);
    if (!reference || !copyInputToOutput() || !inputTo2D() || !curve::inputTo2D(reference_, reference->rows, p.plane))
        return false;
    const bool same = sameCurve(points_, reference_);
    curveMethod_ = strcasecmp(p.method.c_str(), "curve") == 0;
    deleteDuplicates();
    deleteLocalDuplicates(reference_);
    // Pairs by index need as many points on both sides once both are cleaned alike; otherwise
    // every transform would cost the same and the result would mean nothing.
    if (!curveMethod_ && points_.size() != reference_.size()) {
        logError("The point method needs curves of equal point counts after coincident points are removed: %d %d",
                 static_cast<int>(points_.size()), static_cast<int>(reference_.size()));
        return false;
    }
    calcVectors(p.closed);

    if (p.minimize) {
        if (!prepareSamples())
            return false;
        findTransform();
        // Only the curve method can slide a curve along itself; pairs by index fix the turn.
        if (curveMethod_ && p.rotation && !rotationIsDetermined()) {
            rotationDetermined_ = false;
            // The same placing without the turn: the moved samples' centroid stays where it was.
            Vec2 cm;
            halfAverages(samples_, &cm, nullptr, nullptr);
            const Vec2 placed = Vec2 {cm.x + xShift_, cm.y + yShift_}.rotate(rotation_);
            double x = placed.x - cm.x, y = placed.y - cm.y;
            bestShiftCost(0, x, y, 1, 1e-7);
            xShift_ = x;
            yShift_ = y;
            rotation_ = 0;
            logDebug("The data do not determine the rotation: fitted by the shift alone");
        }
    } else {
        fitByCentroids();
    }
    if (!p.xshift)
        xShift_ = 0;
    if (!p.yshift)
        yShift_ = 0;
    if (!p.rotation)
        rotation_ = 0;
    translatePoints(points_, xShift_, yShift_);
    rotatePoints(points_, rotation_);

    if (!curveMethod_) {
        pointDeviations();
    } else if (same) {
        for (Point2D& q : points_) {
            q.u = 0;
            q.v = 1;
            q.a = 0;
        }
    } else if (!closestDeviations()) {
        return false;
    }
    storeOutput();

    const double degrees = rotation_ * 180 / kPi;
    Element fit;
    fit.nam = "B$FIT";
    fit.typ = "ACT";
    fit.fld = "A,B,C";
    fit.columns = 3;
    fit.rows.push_back(Row {xShift_, yShift_, degrees});
    if (!rotationDetermined_) {
        fit.fld = "A,B,C,D";
        fit.columns = 4;
        fit.rows.back().r = 0;
    }
    outputs().push_back(std::move(fit));
    logDebug("x=%f, y=%f, a=%f", xShift_, yShift_, degrees);
    return true;
}

bool F6BestFit::sameCurve(const PointList& a, const PointList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

void F6BestFit::subsample(const PointList& source, PointList& target, size_t max)
{
    const size_t n = source.size();
    const double step = n > max ? static_cast<double>(n) / static_cast<double>(max) : 1.0;
    for (double f = 0; f < static_cast<double>(n); f += step)
        target.push_back(source[static_cast<size_t>(f)]);
}

bool F6BestFit::prepareSamples()
{
    const size_t m = curveMethod_ ? 500 : 100000;
    // The point method pairs the cleaned lists point by point; the curve method samples the
    // moving curve as read.
    if (curveMethod_)
        curve::inputTo2D(source_, input(0)->rows, par().plane);
    else
        source_ = points_;
    moved_.clear();
    referenceSamples_.clear();
    samples_.clear();
    subsample(source_, moved_, m);
    // The point method pairs samples by index, so both sides take the same indices.
    subsample(reference_, referenceSamples_, curveMethod_ ? 3 * m : m);
    if (curveMethod_) {
        sampleCurve_ = std::make_unique<ParamCurve>();
        if (!sampleCurve_->init(referenceSamples_, par().closed)) {
            logError("The reference curve cannot carry a spline");
            return false;
        }
    }
    samples_ = moved_;
    return true;
}

double F6BestFit::cost(double x, double y, double angle)
{
    if (!par().xshift)
        x = 0;
    if (!par().yshift)
        y = 0;
    if (!par().rotation)
        angle = 0;
    translateRotate(moved_, samples_, x, y, angle);
    if (!curveMethod_)
        return calcRelatedPointsDistance(moved_, referenceSamples_);
    calcCurveDeviations(moved_, *sampleCurve_);
    double sum = 0;
    for (const Point2D& q : moved_)
        sum += q.a * q.a;
    return sum;
}

void F6BestFit::findTransform()
{
    SimplexMinimizer simplex([this](const double* v) { return cost(v[0], v[1], v[2]); }, 200);
    simplex.setProgress([](int iteration, const double* v, double size) {
        if (iteration % 10 == 0)
            logDebug("%5d %.5f %.5f %.5f %10.10f\n", iteration, v[0], v[1], v[2], size);
    });
    SimplexMinimizer::Result best = simplex.minimise({0, 0, 0}, {1, 1, 1});
    if (best.stop == SimplexMinimizer::Stop::StatusBreak)
        logDebug("break at if status: %d", best.status);
    else if (best.stop == SimplexMinimizer::Stop::IterationLimit)
        logDebug("reached %d iterations without minimum, break", 200);
    // The search from the identity finds the nearest minimum only: a curve turned far enough
    // settles in a wrong one. The best starts of a scan over the full circle are refined too;
    // another minimum replaces the identity's only when it is clearly lower.
    if (curveMethod_ && par().rotation) {
        double bestCost = cost(best.x[0], best.x[1], best.x[2]);
        SimplexMinimizer refine([this](const double* v) { return cost(v[0], v[1], v[2]); }, 200);
        for (const std::array<double, 3>& start : rotationStarts()) {
            const SimplexMinimizer::Result r = refine.minimise({start[0], start[1], start[2]}, {1, 1, kScanStep});
            const double c = cost(r.x[0], r.x[1], r.x[2]);
            logDebug("start at %f Deg: cost %g", start[2] * 180 / kPi, c);
            if (c < bestCost * (1 - 1e-6) - 1e-12) {
                bestCost = c;
                best = r;
                best.x[2] = std::remainder(r.x[2], 2 * kPi);
            }
        }
    }
    xShift_ = best.x[0];
    yShift_ = best.x[1];
    rotation_ = best.x[2];
    logDebug("Divergence= %.10f, xm=%.10f, ym=%.10f, am=%.10f Deg", best.size, xShift_, yShift_, rotation_ * 180 / kPi);
}

double F6BestFit::bestShiftCost(double angle, double& x, double& y, double step, double tolerance)
{
    SimplexMinimizer shift([this, angle](const double* v) { return cost(v[0], v[1], angle); }, 500, tolerance);
    const SimplexMinimizer::Result r = shift.minimise({x, y}, {step, step});
    x = r.x[0];
    y = r.x[1];
    return cost(x, y, angle);
}

bool F6BestFit::rotationIsDetermined()
{
    // The turn is about the moved samples' centroid; rho^2 is their mean square distance from it.
    Vec2 cm;
    halfAverages(samples_, &cm, nullptr, nullptr);
    double rho2 = 0;
    for (const Point2D& q : samples_)
        rho2 += (q.x - cm.x) * (q.x - cm.x) + (q.y - cm.y) * (q.y - cm.y);
    const double n = static_cast<double>(samples_.size());
    if (!(rho2 > 0) || n < 1)
        return true;
    const double rho = std::sqrt(rho2 / n);
    // Shifts this close leave an error in the rise far below the threshold.
    const double tolerance = 1e-8 * rho;
    const Vec2 placed = Vec2 {cm.x + xShift_, cm.y + yShift_}.rotate(rotation_);
    // The cost with the shift fitted anew at the angle found and a little to either side; the
    // mean of the two sides less the middle is free of a slope left by the first search.
    double level[3];
    for (int k = 0; k < 3; ++k) {
        const double angle = rotation_ + (k - 1) * kProbeTurn;
        const Vec2 back = placed.rotate(-angle);
        double x = back.x - cm.x, y = back.y - cm.y;
        level[k] = bestShiftCost(angle, x, y, 0.1 * rho * kProbeTurn, tolerance);
    }
    const double rise = (level[0] + level[2]) / 2 - level[1];
    const double full = rho2 * kProbeTurn * kProbeTurn;
    logDebug("rotation check: rise %g against %g", rise, full);
    return rise > kFlatRotation * full;
}

std::vector<std::array<double, 3>> F6BestFit::rotationStarts()
{
    // Each angle with the shift that lays the moving samples' centroid onto the reference's.
    Vec2 cm, cr;
    halfAverages(samples_, &cm, nullptr, nullptr);
    halfAverages(referenceSamples_, &cr, nullptr, nullptr);
    const int steps = static_cast<int>(std::lround(2 * kPi / kScanStep));
    std::vector<std::array<double, 4>> scan; // x, y, angle, cost
    for (int k = 0; k < steps; ++k) {
        const double angle = k * kScanStep;
        const Vec2 back = cr.rotate(-angle);
        const double x = back.x - cm.x, y = back.y - cm.y;
        scan.push_back({x, y, angle, cost(x, y, angle)});
    }
    // The lowest local minima of the scan, around the circle.
    std::vector<std::array<double, 4>> minima;
    for (int k = 0; k < steps; ++k) {
        const double c = scan[k][3];
        if (c <= scan[(k + steps - 1) % steps][3] && c < scan[(k + 1) % steps][3])
            minima.push_back(scan[k]);
    }
    std::sort(minima.begin(), minima.end(), [](const auto& a, const auto& b) { return a[3] < b[3]; });
    std::vector<std::array<double, 3>> starts;
    for (size_t i = 0; i < minima.size() && i < kRefinedStarts; ++i)
        starts.push_back({minima[i][0], minima[i][1], minima[i][2]});
    return starts;
}

void F6BestFit::fitByCentroids()
{
    Vec2 cm, h1m, h2m, cr, h1r, h2r;
    halfAverages(points_, &cm, &h1m, &h2m);
    halfAverages(reference_, &cr, &h1r, &h2r);
    double rm = 0, phiM = 0, rr = 0, phiR = 0;
    toPolar(h2m.x - h1m.x, h2m.y - h1m.y, rm, phiM);
    toPolar(h2r.x - h1r.x, h2r.y - h1r.y, rr, phiR);
    rotation_ = phiR - phiM;
    const Vec2 back = cr.rotate(-rotation_);
    xShift_ = back.x - cm.x;
    yShift_ = back.y - cm.y;
    logDebug("x = %f, y = %f, r = %f", xShift_, yShift_, rotation_ * 180 / kPi);
}

void F6BestFit::pointDeviations()
{
    for (size_t i = 0; i < points_.size() && i < reference_.size(); ++i) {
        Point2D& q = points_[i];
        const Point2D& target = reference_[i];
        const double d = pointDistance(q, target);
        q.a = d;
        if (d > 0) {
            q.u = (target.x - q.x) / d;
            q.v = (target.y - q.y) / d;
        } else {
            q.u = 0;
            q.v = 1;
        }
    }
}

bool F6BestFit::closestDeviations()
{
    ParamCurve curve;
    if (!curve.init(reference_, par().closed)) {
        logError("The reference curve cannot carry a spline");
        return false;
    }
    std::vector<int> noResult;
    calcCurveDeviations(points_, curve, &noResult);
    logDebug("deleting: %d points", static_cast<int>(noResult.size()));
    removePoints(noResult);
    return true;
}

} // namespace curve
