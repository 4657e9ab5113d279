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
    // The run points[start, start + count) with `reference` near its least-squares circle.
    void reset(const PointList& points, size_t start, size_t count, const Circle2D& reference);
    void invalidate() { valid_ = false; }
    bool valid() const { return valid_; }
    void addNext();
    // Pass when the run's least-squares circle has a radius finite and at most `maxRadius` and
    // holds every point within `tolerance`; the estimate of that circle goes to `estimate`.
    // Never Fail: what is not proved is Undecided.
    BandVerdict test(double tolerance, double maxRadius, Circle2D& estimate) const;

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

    void take(const Point2D& p);
};

} // namespace curve
