#pragma once
// Function 4: one curve (the evaluated one) gets normals like function 1 and, for each point,
// its signed deviation from the other curve (the reference) in column 8: along the point's
// normal or to the closest point of the reference. Points without a deviation, and on request
// points whose deviation is too large, are dropped.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"

#include <vector>

namespace curve {

class F4CompareCurves : public Function {
public:
    bool calculate() override;

    // Direction 1: the nearest crossing of the reference with the line along each point's
    // normal (both sides); points whose line misses the reference are listed, and so are
    // points whose nearest crossing is far (see isFarCrossing): such a line went through a gap
    // of the reference (the seam of an open scan of a closed contour, say), missed the near
    // side and met the far one. Returns how many of the listed points are of the second kind.
    static size_t deviationsAlongNormals(PointList& evaluated, Spline& reference, std::vector<int>& noResult);

    // A crossing at `crossing` from the point is far when it lies more than 3 times the
    // point's distance from the reference curve (`nearest`) plus `margin` away from it; the
    // margin is a thousandth of the diagonal of the box round the reference's points
    // (farMargin). Along a smooth reference the crossing lies 1 / cos of the angle between the
    // point's normal and the reference's normal times `nearest` away: 3 allows that angle up
    // to 70 degrees. The distance is that of a point of the reference's spline found within
    // (crossing - margin) / 3 of the point (CurveLineCrossings::pointWithin); where none is
    // found the crossing is taken.
    static bool isFarCrossing(double crossing, double nearest, double margin) { return crossing > 3 * nearest + margin; }
    static double farMargin(const Spline& reference) { return 1e-3 * reference.pointBoxDiagonal(); }
    // Direction 2: the signed distance to the closest point of the reference; points whose
    // closest point would lie beyond an end of an open reference are listed.
    static void deviationsToClosest(PointList& evaluated, Spline& reference, std::vector<int>& noResult);

private:
    // Drops every point whose deviation reaches |nomtol| (nothing when nomtol is 0).
    void dropOutOfTolerance();

    PointList reference_;
};

} // namespace curve
