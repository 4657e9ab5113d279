#pragma once
// The tolerance band of one curve copied onto another: every target point takes the upper and
// lower tolerance of the source point nearest to it in the work plane (the first of equally
// near ones). A grid over the source keeps this fast for large curves.
#include "drawcontrol/Point.h"

#include <QString>

#include <vector>

namespace engine {

void AssignTolBand(const std::vector<plotwerk::Point>& source, std::vector<plotwerk::Point>& target,
                   const QString& plane);

// The same on elements of the document's drawing; the element current before is current again
// afterwards. False (nothing changed) when either name is missing or the source has no point.
bool AssignTolBand(const QString& Src, const QString& Targ);

} // namespace engine
