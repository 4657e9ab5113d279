#pragma once
// Normals for every point of a curve from the normals of its thinned copy: the engine computes
// normals after dropping points closer together than a threshold (close points would give
// erratic normals), but a measured scan under evaluation must keep every point. Qt-free.
//
//   std::vector<plotwerk::Point> every = scan.points();
//   if (engine::CarryNormals(thinned.points(), every, closed)) ...   // every point has a normal
//
// `thinned` is `every` with some points left out, in the same order, positions as the engine's
// files round them. A point of `every` that is in `thinned` takes its normal; one left out takes
// the normal interpolated along the chord between the kept points before and after it (on an
// open curve a point beyond the outermost kept one takes that one's normal). Only U, V and w
// change. False, with `every` unchanged, when `thinned` is not such a copy of `every`.
#include "drawcontrol/Point.h"

#include <vector>

namespace engine {

bool CarryNormals(const std::vector<plotwerk::Point>& thinned, std::vector<plotwerk::Point>& every, bool closed);

} // namespace engine
