#pragma once
// Between nine-value element rows and working points, by the plane code of the run:
// 12 (XY) takes x, y, u, v; 23 (YZ) y, z, v, w; 31 (ZX) z, x, w, u. r, a and d go along in
// every plane; the two out-of-plane fields of a row are left as they are.
#include "curve/Element.h"
#include "curve/geometry/Point2D.h"

namespace curve {

// Replaces `target` by the rows flattened into the plane; false (with an ERROR line) for a
// plane code other than 12, 23 and 31 when there is a row to map.
bool inputTo2D(PointList& target, const std::vector<Row>& rows, int plane);

// Writes the point into the row; with an unknown plane only r, a and d (and false).
bool to3D(const Point2D& point, Row& row, int plane);

// A fresh row of zeros holding the point, its position across the plane at `level` (the level
// of the section it was computed in; the normal stays in the plane).
Row rowFrom2D(const Point2D& point, int plane, double level);

// The level of rows across the plane (z in XY, x in YZ, y in ZX): the value they share, or
// their mean when they differ; 0 without rows or with an unknown plane.
double planeLevel(const std::vector<Row>& rows, int plane);

// The two in-plane coordinates of a 3D position given as three parameters (the centre or
// start point of a function); false for an unknown plane, the outputs then untouched.
bool planeCoordinates(double x, double y, double z, int plane, double& first, double& second);

} // namespace curve
