#pragma once
// Copies the tolerance band of one curve onto another: every target point takes the upper and
// lower tolerance (UT, LT) of the source point nearest to it in the work plane ("XY": X, Y;
// "YZ": Y, Z; "ZX": Z, X), the lower point number on equal distances, with no distance limit.
// Only the targets' point UT and LT change; positions, vectors, deviations, the element-level
// tolerances and flags, and the whole source stay. The nearest points come from a planar index,
// so large curves cost n log n, not n times m.
//
// Failures (a name not in the store, a source or target without points, an unknown plane) are
// reported through engine::ReportFailure (abort flag under a macro run) and change nothing.
// The element current before the call is current again afterwards; the worker neither sets the
// active element nor redraws.
//
//   if (AssignTolBand(QStringLiteral("NOM"), QStringLiteral("MEAS"), core::CurrentWorkPlane)) ...
#include <QString>

#include <vector>

namespace plotwerk {
class ElementStore;
struct Point;
}

namespace curveops {

bool AssignTolBand(const QString& Src, const QString& Targ, const QString& wplane);

// The store-free core: for every target point the position (0-based) of its source point.
// Empty when the source is empty or the plane is unknown.
std::vector<std::ptrdiff_t> NearestSourcePoints(const std::vector<plotwerk::Point>& source,
                                                const std::vector<plotwerk::Point>& target, const QString& wplane);

} // namespace curveops
