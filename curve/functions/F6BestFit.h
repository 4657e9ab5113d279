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
// Of movements that fit equally well from places of their own (twins by a symmetry of the
// shape) the smallest is taken; "equally" allows for what the spline through the reference's
// points may stray from the curve they were taken from (SplineErrors).
// The turn counts as determined (curve method) only when turning the fit a degree away from it
// either way, the shift following, raises the sum of squares by more than a sample's variance
// for the curve itself, whatever the spline strays by where each sample lies: over the samples
// whose change the spline's error cannot make alone, or the chords' between the reference's
// points (beside a sharp corner on a point they are the outline while the spline rings). A side
// whose fit finds no minimum a degree off (feet jumping between the walls of a sharp edge) is
// probed a tenth of a degree off. Otherwise (a circle, an arc of one, two
// points that fit a chord at many turns) "B$FIT" gains a fourth field "D" of 0 and the turn is
// the one nearest to 0 that fits as well, with its shift: 0 itself wherever 0 may fit as well
// and its deviations are not far above the least (as for a whole circle), else the least
// turn of a stretch of equal fits, keeping every sample on an open reference.
// A search that does not converge fails the run, unless the turn it leaves open is not
// determined and the shift alone converges.
// A measured point that the fit leaves past an end of an open reference is dropped and counted
// in a "NOTE" line; one at the very end is kept.
// A closed reference that runs one way along the plane's first axis (a cam's lift law, angle in
// degrees against lift) cannot close in the plane: it repeats every 360 degrees of its angle,
// and is measured against as repeated a revolution either way.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PoseFit.h"
#include "curve/geometry/SplineErrors.h"
#include "curve/geometry/Vec2.h"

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
    // The period of a reference whose x runs one way from point to point (a lift law over the
    // angle in degrees: 360), else 0.
    static double lawPeriod(const PointList& reference);
    // The law's points of one revolution: those a revolution or more past the first dropped.
    static void oneRevolution(PointList& law, double period);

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
    // How far the spline through `points` (the sample curve's) may stray from the curve they
    // were taken from, on each interval (splineErrors).
    void estimateFacets(const PointList& points, bool closed);
    // Per sample placed by a pose: its distance from the reference's spline (signed by the side),
    // how far that spline
    // may stray from the curve at the sample's foot, and how fast that may change along the
    // reference (0 past an open reference's ends).
    struct Placed {
        std::vector<double> residual, error, slope;
    };
    Placed placedAt(const PlanePose& pose);
    // The same by the chords between the reference's points: each sample's distance from the
    // nearest chord (signed by its side) and how far that chord may stray from the curve
    // (infinite where it tells nothing, past an open reference's ends among them).
    struct OnChords {
        std::vector<double> residual, error;
    };
    OnChords placedOnChords(const PlanePose& pose) const;
    // The root sum of squares of the errors: what the root sum of squares of the residuals may
    // be off by.
    static double strayNorm(const Placed& placed);
    // The least the sum of squares of the residuals can rise from placing a to placing b for the
    // curve the reference's points were taken from, whatever the spline strays by (or the
    // chords, where they tell more: beside a sharp corner on a point).
    double leastRise(const PlanePose& a, const Placed& pa, const PlanePose& b, const Placed& pb);
    // Samples whose foot would lie past an end of an open reference.
    size_t offTheEnds(const PlanePose& pose);
    // The placing turned to `turn` about `centre` (the point the residuals turn with), the free
    // shifts then fitted at that turn.
    PoseFitResult fitAtTurn(PoseObjective& full, const PlanePose& pose, const Vec2& centre, double turn);
    // The least of the fits at `turn` turned about `centre` and about the samples' own centre
    // that reach their minimum (not converged when none does).
    PoseFitResult probeTurn(PoseObjective& full, const PlanePose& pose, const Vec2& centre, double turn);
    // Keeps the fit's turn when the data determine it; otherwise replaces the fit by the turn
    // nearest to 0 that fits as well and marks the turn not determined. False when a fit whose
    // turn is determined did not converge.
    bool settleTurn(PoseObjective& full, Found& best);
    // A turn of the reference about a centre, and its multiples, seen in equally good fits: the
    // places of the curve are the first one turned about the centre by 2 pi k / count.
    struct Symmetry {
        long count = 0; // 0 where none was seen
        Vec2 centre;
        PlanePose first;
    };
    // Adds the places of the curve that a symmetry of the reference, seen in two equally good
    // fits, gives and the search missed; returns that symmetry. `lowStray` is what the spline
    // may stray by where the lowest fit lays the samples (strayNorm).
    Symmetry completeSymmetry(PoseObjective& full, std::vector<Found>& fits, double lowest, double lowStray);
    // The first place of `symmetry` turned by `turn` about its centre.
    static PlanePose placeOf(const Symmetry& symmetry, double turn);
    // `pose` ends beside one of the places of `symmetry` (less than the turn probe and the way
    // it moves the curve away).
    bool atAPlaceOf(const Symmetry& symmetry, const PlanePose& pose) const;
    // The reference's own points, turned by the symmetry's least turn about its centre, lie on
    // its spline within what the spline may stray by there: the reference repeats under it.
    bool repeatsUnder(const Symmetry& symmetry);
    // Mean square distance the samples travel under the movement.
    double movement(const PlanePose& pose) const;
    // Two sums of squares whose roots are equal within `tolerance` (a slack) and what the local
    // fits can tell apart.
    static bool sameCost(double a, double b, double tolerance);
    PoseFreedoms freedoms() const;
    // The movement with the components switched off set to 0.
    PlanePose held(PlanePose p) const;
    std::unique_ptr<PoseObjective> objective(const PointList& samples);
    void fitByCentroids();
    void pointDeviations();
    bool closestDeviations();
    // The deviation of a point the foot search left (p's normal as the search left it) when it
    // lies at an open reference's end rather than past it; false when it lies past.
    static bool endDeviation(Spline& curve, Point2D& p);

    // Turned this far from the fit either way, the deviations show whether the turn is fixed:
    // a degree, the middle (on a log scale) between a turn known to a tenth of a degree and one
    // not known to ten.
    static constexpr double kTurnProbe = kPi / 180;
    // The precision of the data: the root mean square error of a coordinate rounded to the 5
    // decimals the exchange files keep.
    static constexpr double kPrecision = 3e-6;
    // The most such rounding moves a point of the reference, and the spline through them.
    static constexpr double kRounding = 7e-6;
    // Iterations of a pose refined on all the samples, to its minimum.
    static constexpr int kFullIterations = 300;

    PointList reference_;
    double xShift_ = 0, yShift_ = 0, rotation_ = 0;
    bool rotationDetermined_ = true;
    bool curveMethod_ = true;
    double scale_ = 1; // the reference samples' root mean square distance from their centroid
    double period_ = 0; // a repeating reference's period along x, else 0
    PointList source_;
    PointList referenceSamples_, samples_, coarseSamples_;
    std::unique_ptr<ParamCurve> sampleCurve_;
    SplineErrorBounds facets_; // the spline's error bound on each interval between its points
    PointList chordPoints_;    // the points the reference's spline passes through
    bool chordsClosed_ = false;
    std::vector<double> chordErrors_; // the chords' error bound on each interval
};

} // namespace curve
