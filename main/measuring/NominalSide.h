#pragma once
// The side codes of a measured curve's comparison with its nominal, taken from the nominal's own
// vectors: a deviation along a nominal vector comes out positive, as the measuring software
// reports it, whatever the order in which the nominal's points are listed.
#include "drawcontrol/Point.h"

#include <QString>

#include <vector>

namespace modMRD {

struct CompareSides {
    QString external = QStringLiteral("Y"); // closed nominals
    QString material = QStringLiteral("L"); // open nominals
};

// The engine's codes for a comparison at the nominal's points along its normals whose result is
// stored as the engine gives it: the engine turns its normals away from the material (out of
// the contour when external), then hands back normals and deviations reversed, so the nominal's
// vectors must lie on the material side there. Which side of the travel (open) or of the contour
// (closed) the vectors lie on is what most points say, in the plane's two coordinates ("XY",
// "YZ", "ZX"). A nominal without vectors in the plane, or whose vectors leave no side, keeps
// external "Y" and material "L".
CompareSides NominalCompareSides(const std::vector<plotwerk::Point>& nominal, const QString& plane, bool closed);

} // namespace modMRD
