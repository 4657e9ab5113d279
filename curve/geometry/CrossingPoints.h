#pragma once
// The crossings a function returns as point elements: one point per place. A search can meet
// one crossing more than once: at a node that ends one interval and starts the next, at the
// first point of a curve whose last point repeats it (closed or not), and where the curve
// passes one place twice. Copies of one crossing lie within the engine's equality tolerance.
#include "curve/geometry/Point2D.h"

namespace curve {

constexpr double kSameCrossing = 1e-6;

// Keeps, in their order, the crossings farther than `tolerance` from every crossing kept before.
void keepDistinctCrossings(PointList& found, double tolerance = kSameCrossing);

} // namespace curve
