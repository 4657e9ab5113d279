#pragma once
// Function 6: moves input element 1 onto input element 2 by a shift along the plane's axes and
// a rotation about its origin (each may be switched off), found as the least-squares minimum
// of the deviations (minimize Y) or by a closed form from centroids (minimize N). Output
// element 1 is input element 1 moved, with deviations to the reference; "B$FIT" carries the
// shift and the rotation in degrees. The transform maps p to R(rotation) (p + shift).
//
// The minimum is the global one: local searches start from the identity, from the middle of
// the curve laid onto places all along the reference (turned to match there when the turn is
// free) and from the centroids laid onto each other at turns all round; the lowest end wins.
// Of movements that fit equally well (a shape with a symmetry) the smallest is taken. A
// reference that does not fix the turn where the points lie (a circle, or an arc of one) leaves
// it to chance: the curve method then fits by the shift alone and "B$FIT" gains a fourth field
// "D" of 0 (the rotation is not determined by the data); a determined fit writes three fields.
// A search that does not converge fails the run.
// A closed reference that runs one way along the plane's first axis (a cam's lift law, angle
// against lift) cannot close in the plane: it repeats, by its extent and one mean step, and is
// measured against as repeated a period either way.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PoseFit.h"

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
    // The period of a reference whose x runs one way from point to point (its extent and one
    // mean step), else 0.
    static double lawPeriod(const PointList& reference);

private:
    // The end of one local fit.
    struct Found {
        PlanePose pose;
        double cost = 0;
        bool converged = false;
    };

    bool prepareSamples();
    // The list, and the list moved a period back and on, in order.
    PointList repeated(const PointList& list) const;
    // The least-squares movement into xShift_, yShift_, rotation_; false when the search did
    // not converge.
    bool findTransform();
    std::vector<PlanePose> searchStarts();
    // How firmly the reference fixes the turn where the moved samples lie: the rise of their
    // sum of squares for a turn of one radian, the shift following, over their spread about
    // their centroid (`spread`, the rise were every sample's travel felt in full).
    double turnStiffness(PoseObjective& full, const PlanePose& pose, double& spread);
    // The same placing without the turn: turned back about the centre the turn leaves the
    // residuals alone about.
    PlanePose unturned(PoseObjective& full, const PlanePose& pose);
    // Adds the places of the curve that a symmetry of the reference, seen in two equally good
    // fits, gives and the search missed.
    void completeSymmetry(PoseObjective& full, std::vector<Found>& fits, double lowest);
    // Mean square distance the samples travel under the movement.
    double movement(const PlanePose& pose) const;
    // Two sums of squares equal within what the search can tell apart.
    bool sameCost(double a, double b) const;
    PoseFreedoms freedoms() const;
    // The movement with the components switched off set to 0.
    PlanePose held(PlanePose p) const;
    std::unique_ptr<PoseObjective> objective(const PointList& samples);
    void fitByCentroids();
    void pointDeviations();
    bool closestDeviations();

    // A turn counts as fixed when turning the samples by one radian, the shift following,
    // raises their sum of squares by more than this share of their spread about their
    // centroid: where they lie, and on the way back to no turn. A circle given by 36 points or
    // more stays below it, an ellipse 4e-4 out of round lies above.
    static constexpr double kTurnFixed = 1e-8;

    PointList reference_;
    double xShift_ = 0, yShift_ = 0, rotation_ = 0;
    bool rotationDetermined_ = true;
    bool curveMethod_ = true;
    double scale_ = 1; // the reference samples' root mean square distance from their centroid
    double period_ = 0; // a repeating reference's period along x, else 0
    PointList source_;
    PointList referenceSamples_, samples_, coarseSamples_;
    std::unique_ptr<ParamCurve> sampleCurve_;
};

} // namespace curve
