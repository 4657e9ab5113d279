#pragma once
// Function 6: moves input element 1 onto input element 2 by a shift along the plane's axes and
// a rotation about its origin (each may be switched off), found by Nelder-Mead on the squared
// deviations or by a closed form from centroids. Output element 1 is input element 1 moved,
// with deviations to the reference; "B$FIT" carries the shift and the rotation in degrees.
// The transform maps p to R(rotation) (p + shift).
// A curve that fits as well turned as not (a circle onto a circle) leaves the rotation to
// chance: the curve method then fits by the shift alone and "B$FIT" gains a fourth field "D"
// of 0 (the rotation is not determined by the data); a determined fit writes the three fields.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneGeometry.h"

#include <array>
#include <memory>
#include <vector>

namespace curve {

class F6BestFit : public Function {
public:
    bool calculate() override;

    double xShift() const { return xShift_; }
    double yShift() const { return yShift_; }
    double rotation() const { return rotation_; } // radians
    bool rotationDetermined() const { return rotationDetermined_; }

    // Both lists hold the same number of points with exactly equal x and y.
    static bool sameCurve(const PointList& a, const PointList& b);
    // Every step-th point of `source` (step n / max when n > max, else 1), appended.
    static void subsample(const PointList& source, PointList& target, size_t max);

    // The minimised sum of squared deviations for one transform.
    double cost(double x, double y, double angle);

private:
    bool prepareSamples();
    void findTransform();
    // Starts for the curve method's search over the full circle: the best angles of a coarse
    // scan, each with the shift that matches the centroids.
    std::vector<std::array<double, 3>> rotationStarts();
    // Whether turning the fitted curve a little, its shift fitted anew, raises the cost above
    // the level of rounding (kFlatRotation of what the turn would cost were every sample's
    // move seen in full).
    bool rotationIsDetermined();
    // The lowest cost at a fixed angle over the shift, from the shift (x, y) with the simplex's
    // first step and size tolerance; (x, y) receive it.
    double bestShiftCost(double angle, double& x, double& y, double step, double tolerance);
    void fitByCentroids();
    void pointDeviations();
    bool closestDeviations();

    static constexpr double kScanStep = kPi / 18; // 10 degrees
    static constexpr size_t kRefinedStarts = 3;
    static constexpr double kProbeTurn = 0.05;      // radians
    static constexpr double kFlatRotation = 1e-10;

    PointList reference_;
    double xShift_ = 0, yShift_ = 0, rotation_ = 0;
    bool rotationDetermined_ = true;
    bool curveMethod_ = true;
    PointList source_;
    PointList moved_, referenceSamples_, samples_;
    std::unique_ptr<ParamCurve> sampleCurve_;
};

} // namespace curve
