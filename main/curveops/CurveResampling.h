#pragma once
// Resampling a curve through the engine: points spread evenly along a smooth curve laid through
// the source's points in the work plane, by a number of points ("number") or points per
// millimetre ("density"), with normals to the chosen side. The engine reads the value as it is
// evaluated: with "number" its whole part is the count of points, with "density" the whole part
// of the curve's length times the value is the count of equal gaps; a closed curve has as many
// gaps as points (round to its first point again), an open one keeps its first and last point
// with a gap fewer than points. Repeated neighbouring points of the source (and a closed
// curve's last point on its first) are dropped first. The result is stored as the source's name
// followed by the suffix (an element of that name is replaced, the source too with an empty
// suffix) with the source's appearance but the closed flag asked for, current and active; the
// source is not changed.
//
// Refused before anything runs, with the reason reported (abort flag under a macro run): a
// source not in the store, a value that does not evaluate or is 0 or below, a result name that
// cannot be stored. A curve the engine cannot take (fewer than 3 points that lie apart) is
// refused with the engine's reason, which names its points. A failed run leaves the document as
// it was. Nothing is recorded, the tree is the caller's.
//
//   curveops::NormalizePoints("SCAN", "_Recalc", "Y", "Y", "L", "number", "100");
#include <QString>

namespace curveops {

bool NormalizePoints(const QString& OriName, const QString& Suffix, const QString& sClosed, const QString& sExternal,
                     const QString& sMaterial, const QString& sMode, const QString& sValue);

} // namespace curveops
