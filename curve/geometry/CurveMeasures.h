#pragma once
// Normals, length and deviations of points measured on a smooth curve.
#include "curve/geometry/ParamCurve.h"

#include <vector>

namespace curve {

// Sets u, v of every point to the unit normal of the spline through the list, on the left of
// the direction of growing point index; false when the spline cannot be built or derived.
bool calcCosVect(PointList* points, bool closed);

// Length of the curve, each point interval counted as the circular arc through its ends and
// its middle (as the chord where those three lie on a line).
double curveLength(Spline& curve);

// a of every point becomes its signed deviation from the curve (positive when the curve lies
// on the side the point's normal pointed to) and the normal turns along the line to the
// nearest curve point. A point without a foot gets a = 0 and its index in `notFound` when
// that list is given; otherwise it keeps the distance to the nearest curve point. `feet`, when
// given, learns each point's nearest curve point as its index parameter (NaN without a foot).
bool calcCurveDeviations(PointList& points, Spline& curve, std::vector<int>* notFound = nullptr,
                         std::vector<double>* feet = nullptr);

} // namespace curve
