#pragma once
// Removal of points that coincide with their predecessor, in one pass: a removed point is
// compared no more, the kept one meets the next, exactly as a scan restarted after every
// removal would find them.
#include "curve/Element.h"
#include "curve/geometry/Point2D.h"

namespace curve {

enum class DuplicateLog { Point, LocalPoint };

// Removes every point within `tolerance` of the point kept before it and, on a closed curve,
// last points within it of the first; the paired rows go with them when given. Each removal
// writes "deleted point %d" (or "deleted local point %d") with the index of the kept point.
void removeDuplicates(PointList& points, std::vector<Row>* rows, double tolerance, bool closed, DuplicateLog log);

} // namespace curve
