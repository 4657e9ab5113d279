#pragma once
// Area and simplicity of the closed polygon through a point list (the last point joins the first).
#include "curve/geometry/Point2D.h"

#include <cstddef>

namespace curve {

// The shoelace sum: positive when the polygon runs counter-clockwise, negative clockwise.
double signedPolygonArea(const PointList& points);

// True when two edges meet anywhere but at the vertex two neighbouring edges share, or when
// an edge folds back over its neighbour. `first` and `second` receive the indices of the two
// edges found (edge k runs from point k to point k + 1). A sweep over x keeps it near linear
// for contours whose edges are short against their extent.
bool polygonCrossesItself(const PointList& points, size_t* first = nullptr, size_t* second = nullptr);

} // namespace curve
