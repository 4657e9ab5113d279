#pragma once
// Turning computed normals to the free side of the material.
#include "curve/geometry/Point2D.h"

namespace curve {

// Open curves: normals away from the material, which lies on the left ('L') or right ('R')
// of the direction of travel, judged by the normal of the second point. Closed curves and
// lists of fewer than two points stay as they are.
void correctMaterialSide(PointList& points, char material, bool closed);

// Closed curves: normals out of the contour (external) or into it, judged by whether the first
// point moved 0.01 along its normal lies inside the polygon of the points.
void correctClosedSide(PointList& points, bool closed, bool external);

void flipNormals(PointList& points);
void negateValues(PointList& points);

} // namespace curve
