#pragma once
// Band tests on a run of points that grows one point at a time, as the split of a profile grows
// a segment. Each keeps running sums, so the fit of the run is updated per added point in
// constant time, and the deviations of a reference fit, so a pass is proved by a bound on how
// far any deviation can move between the two fits. What the bound cannot settle comes back
// undecided: the caller then tests the whole run exactly, and the verdicts are always those of
// the exact test.
//  - GrowingLineBand: the line through the averages of the first and second half of the run
//    (as initialLine gives it); deviations a x + b y + c.
//  - GrowingCircleBand: the least-squares circle of the run, one linearised Gauss-Newton step
//    from the reference circle, with a bound on that step's error; deviations r - distance.
//    A second proof needs no estimate of the new circle: each refit lowers the sum of squares
//    on its points, so the sum the run's circle reaches is bounded by the sum at the reference
//    plus what every added point can add; the points of the reference run hold that sum, and
//    its growth above their least-squares minimum bounds how far any deviation can move
//    (leverages of the reference run's normal matrix), the arc's tangents bounding the
//    curvature terms. On a short arc the centre moves far while the deviations hardly move:
//    this proof holds there as well, so a pass costs constant time at any point density.
// The band of deviations is measured from 0 as the split measures it: max(0, highest) less
// min(0, lowest).
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/Point2D.h"

#include <cstddef>
#include <vector>

namespace curve {

enum class BandVerdict { Pass, Fail, Undecided };

class GrowingLineBand {
public:
    // The run points[start, start + count).
    void reset(const PointList& points, size_t start, size_t count);
    // Takes the next point of the list into the run.
    void addNext();
    // Whether the run's line holds every point within `tolerance`.
    BandVerdict test(double tolerance);

private:
    const PointList* points_ = nullptr;
    size_t start_ = 0, count_ = 0;
    double ox_ = 0, oy_ = 0;          // the first point: sums and lines are relative to it
    double xmax_ = 0, ymax_ = 0;      // largest |x|, |y| of the run, relative
    std::vector<double> sumX_, sumY_; // prefix sums of the relative coordinates
    bool refValid_ = false;
    double ra_ = 0, rb_ = 0, rc_ = 0; // the reference line, relative
    double refHigh_ = 0, refLow_ = 0; // extreme deviations from it

    void take(const Point2D& p);
};

class GrowingCircleBand {
public:
    // The run points[start, start + count) with `reference` its least-squares circle (to the
    // refit's stopping size) and `held` the circle the refits of the run go on from.
    void reset(const PointList& points, size_t start, size_t count, const Circle2D& reference,
               const Circle2D& held);
    void invalidate() { valid_ = false; }
    bool valid() const { return valid_; }
    void addNext();
    // Pass when the run's least-squares circle has a radius finite and at most `maxRadius` and
    // holds every point within `tolerance`; the estimate of that circle goes to `estimate`.
    // Never Fail: what is not proved is Undecided. Each test is taken as the refit of its
    // length: the sum bound of the next lengths goes on from it.
    BandVerdict test(double tolerance, double maxRadius, Circle2D& estimate);

private:
    const PointList* points_ = nullptr;
    size_t start_ = 0, count_ = 0;
    bool valid_ = false;
    Circle2D ref_;
    double refHigh_ = 0, refLow_ = 0;
    double nearest_ = 0; // smallest distance of a point from the reference centre
    double scale_ = 0;   // largest coordinate size of the run and the centre
    // Sums over the points of n n^T, n, d n and d, n the unit direction from the reference
    // centre and d the distance; `used` counts the points off the centre.
    double sxx_ = 0, sxy_ = 0, syy_ = 0, sx_ = 0, sy_ = 0, sdx_ = 0, sdy_ = 0, sd_ = 0, used_ = 0;

    // The sum bound, from the reference run (its first `modelCount_` points) on.
    bool modelValid_ = false;
    size_t modelCount_ = 0;
    double chol_[3][3] = {};      // Cholesky factor of the run's sum of g g^T, g = (n, 1)
    double formScale_ = 1;        // widens a quadratic form of its inverse by its roundings
    double centreReach_ = 0, radiusReach_ = 0, wholeReach_ = 0; // bounds of |s|, |dr|, |w| per |G w|
    double modelMin_ = 0;         // sum of squared residuals at the reference
    double modelGrad_ = 0;        // length of sum (d - r) g at the reference
    double modelAbsSum_ = 0;      // sum |d - r| at the reference
    double modelLeverage_ = 0;    // largest g^T inv g of the reference run's points
    double modelHigh_ = 0, modelLow_ = 0;
    double addedLeverage_ = 0, addedHigh_ = 0, addedLow_ = 0;
    double heldSum_ = 0;          // bound of the sum of squares the last refit reached
    double lastMove_ = -1;        // bound of |G w| of the last refit (below 0: none)
    double baseX_ = 0, baseY_ = 0, angleLow_ = 0, angleHigh_ = 0; // the arc's directions

    void take(const Point2D& p);
    void snapshotModel(const Circle2D& held);
    // Bound of (t.s)^2 per |G w|^2 for a centre move s, t the tangent of any direction of the arc.
    double tangentSquare() const;
    // y = L^-1 g with L the Cholesky factor.
    void solveFactor(const double g[3], double y[3]) const;
    // g^T inv g, widened by the roundings.
    double quadraticForm(const double g[3]) const;
    // Bound of |G w| for the refit holding at most heldSum_, below 0 when none is proved.
    double refitMove(double tangent, double nearestDistance) const;
    BandVerdict testBySums(double tolerance, double maxRadius);
    // The estimate by one linearised step from the reference, with its error bound.
    BandVerdict testByStep(double tolerance, double maxRadius, Circle2D& estimate) const;
};

} // namespace curve
