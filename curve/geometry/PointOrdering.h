#pragma once
// Orders scattered points into a path. A point R further down the list moves in front of Q,
// the point after P, when it lies nearer to P than Q does and the path gets shorter by the
// rules of `reorderPoints`; passes repeat until one makes no move. Only points within
// |P - Q| of P can move, so they are found through a kd-tree instead of a scan of the whole
// tail: an ordered curve of a million points settles in one quick pass.
#include "curve/Element.h"
#include "curve/geometry/Point2D.h"

namespace curve {

// The whole list (open) or the list in four overlapping runs across the seam (closed); the
// paired rows move with their points when given.
void sortPoints(PointList& points, std::vector<Row>* rows, bool closed);

// One reordering over the positions start to stop (stop < size); returns the number of passes.
// Each move writes "reorderPoints change i=%d, k=%d".
int reorderPoints(PointList& points, std::vector<Row>* rows, size_t start, size_t stop);

// Passes beyond this count end the reordering with an ERROR line (a list that never settles).
constexpr int kMaxReorderPasses = 10000;

} // namespace curve
