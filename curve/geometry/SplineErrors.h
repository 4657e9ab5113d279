#pragma once
// How far the spline through a list of points (ParamCurve) may stray from the curve the points
// were taken from, interval by interval: from the jumps of the spline's third derivative at the
// points, which give the curve's fourth derivative there (a cubic spline strays by at most
// 5/384 h^4 of it over an interval h long where the curve is smooth), with what the natural end
// of an open spline adds next to its ends (it holds the curvature at 0 there) and what the
// wrapped ends of a closed one leave where it closes. Each value bounds its own interval: next
// to a corner it is large where the spline rings, and falls off with the ringing.
//
//   const SplineErrorBounds e = splineErrors(points, closed);
//   e.error[k]: the most the spline strays between point k and point k + 1 (a closed curve's
//   last interval runs back to point 0); splineErrorAt(e, s, closed): the bound at the spline's
//   parameter s (s = k at point k), 0 at the points themselves.
#include "curve/geometry/Point2D.h"

#include <vector>

namespace curve {

struct SplineErrorBounds {
    std::vector<double> error;     // per interval
    // How fast the bound may rise from the interval's first and last point, per unit of the
    // point index: the error's slope there times the interval's length at most.
    std::vector<double> start, end;
};

// All 0 below four points: nothing then tells how the curve runs between them.
SplineErrorBounds splineErrors(const PointList& points, bool closed);

// The bound at parameter s: the interval's value, falling to 0 at the points the spline passes
// through as its steepness allows. 0 outside the intervals of an open curve.
double splineErrorAt(const SplineErrorBounds& bounds, double s, bool closed);

// How far the chords between the points (the polygon through them) may stray from the curve
// they were taken from, per interval: 0 on a flat (four points in a row to the decimals of the
// exchange files), else from the cubic through the points on the interval's own side; infinite
// where fewer than five points tell nothing. Where a sharp corner lies on a point, the chords
// beside it are exact while the spline rings.
std::vector<double> chordErrors(const PointList& points, bool closed);

} // namespace curve
