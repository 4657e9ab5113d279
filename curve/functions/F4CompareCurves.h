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
    // normal (both sides); points whose line misses the reference are listed.
    static void deviationsAlongNormals(PointList& evaluated, Spline& reference, std::vector<int>& noResult);
    // Direction 2: the signed distance to the closest point of the reference; points whose
    // closest point would lie beyond an end of an open reference are listed.
    static void deviationsToClosest(PointList& evaluated, Spline& reference, std::vector<int>& noResult);

private:
    // Drops every point whose deviation reaches |nomtol| (nothing when nomtol is 0).
    void dropOutOfTolerance();

    PointList reference_;
};

} // namespace curve
