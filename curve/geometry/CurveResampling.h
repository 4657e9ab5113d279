#pragma once
// New point sets along a smooth curve.
#include "curve/geometry/ParamCurve.h"

namespace curve {

// Replaces `found` by points along the curve exactly `spacing` apart (straight-line distance),
// in curve order: a fine scan finds the first sample beyond the spacing and the point between
// it and the sample before where the distance equals the spacing. The curve's first point is
// not in the list; its end is when it lies at the spacing. False for a spacing of zero or less.
bool calculate_uniform_points(Spline& curve, PointList& found, double spacing);

// Initialises `target` as an open curve through `count` points of `source`, evenly spaced in
// the index parameter.
void resampleCurve(Spline& source, ParamCurve& target, int count);

} // namespace curve
