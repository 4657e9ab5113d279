#pragma once
// New point sets along a smooth curve.
#include "curve/geometry/ParamCurve.h"

#include <vector>

namespace curve {

// Appends the parameters (the curve's index parameter) of points along the curve a `spacing`
// (straight-line distance) apart, from `from` towards `to` in either direction, each from the
// one before: a fine scan finds the first step beyond the spacing and the point between it and
// the step before where the distance equals the spacing. `from` itself is not listed; the walk
// stops before it would pass `to`, and with `endCounts` lists `to` when it lies at the spacing.
void walkParameters(Spline& curve, double from, double to, double spacing, std::vector<double>& found,
                    bool endCounts = false);

// Replaces `found` by points along the curve exactly `spacing` apart (straight-line distance),
// in curve order (walkParameters from its start to its end). The curve's first point is not in
// the list; its end is when it lies at the spacing. False for a spacing of zero or less.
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
