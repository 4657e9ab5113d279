#pragma once
// How far the spline through a list of points (ParamCurve) may stray from the curve the points
// were taken from, next to each point: from the splines through every other and every fourth
// point, which show how fast the error falls with the spacing where they are (with its fourth
// power where the curve is smooth, its second where the curvature jumps or next to the
// spline's ends, its first at a corner).
//
//   const std::vector<double> e = splineErrors(points, closed);
//   e[i]: the error on either interval beside point i
#include "curve/geometry/Point2D.h"

#include <vector>

namespace curve {

std::vector<double> splineErrors(const PointList& points, bool closed);

} // namespace curve
