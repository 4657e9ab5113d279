#pragma once
// New point sets along a smooth curve.
#include "curve/geometry/ParamCurve.h"

namespace curve {

// Replaces `found` by points along the curve exactly `spacing` apart (straight-line distance),
// in curve order: a fine scan finds the first sample beyond the spacing and the point between
// it and the sample before where the distance equals the spacing. The curve's first point is
// not in the list; its end is when it lies at the spacing. False for a spacing of zero or less.
bool calculate_uniform_points(Spline& curve, PointList& found, double spacing);

// Points along the curve at equal straight-line gaps, the curve's start the first of them:
// `gaps` gaps round a closed curve, the last one back to its start (`gaps` points), or from the
// start to the end of an open curve, both kept (`gaps` + 1 points). The gap is corrected from
// walks along the curve (calculate_uniform_points) until a walk ends on the curve's end. False
// (with an ERROR line) for no gap, or when no gap brings a walk to the end.
bool equalGapPoints(Spline& curve, size_t gaps, PointList& found);

// Initialises `target` as an open curve through `count` points of `source`, evenly spaced in
// the index parameter.
void resampleCurve(Spline& source, ParamCurve& target, int count);

} // namespace curve
