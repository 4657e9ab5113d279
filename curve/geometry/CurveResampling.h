#pragma once
// New point sets along a smooth curve.
#include "curve/geometry/ParamCurve.h"

namespace curve {

// Replaces `found` by points along the curve about `spacing` apart: each the first sample of a
// fine scan farther than `spacing` from the one before (the curve's first point is not in the
// list). False for a spacing of zero or less.
bool calculate_uniform_points(Spline& curve, PointList& found, double spacing);

// Initialises `target` as an open curve through `count` points of `source`, evenly spaced in
// the index parameter.
void resampleCurve(Spline& source, ParamCurve& target, int count);

} // namespace curve
