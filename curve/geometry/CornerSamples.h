#pragma once
// Samples a spacing apart round a closed curve that has corners (a pointed edge, the two
// corners of a cut-off edge). A sample that misses a corner cuts it off, by as much as the
// spacing, and where the samples fall depends on where the point list starts: so every corner
// is a sample, and the samples of each stretch between two corners are laid from both of its
// ends towards its middle. The samples then depend only on the curve, not on which of its
// points the list starts at nor on which way it runs.
//
//   std::vector<size_t> corners = curve::polylineCorners(points, curve::kCornerTurn);
//   if (!corners.empty()) { rotate the points to start at corners[0]; build the closed curve;
//       curve::cornerKeepingSamples(curve, cornerParameters, spacing, samples); }
#include "curve/geometry/ParamCurve.h"

#include <vector>

namespace curve {

// A point where the polyline through the points turns by more than this (radians) is a corner.
// A pointed blade edge turns by well over 90 degrees, either corner of a cut-off edge by about
// 90, while a smooth curve measured at any usable density turns by a few degrees a point.
constexpr double kCornerTurn = 0.7853981633974483; // 45 degrees

// The indexes, ascending, of the points of the closed list where the polyline turns by more than
// `minTurn` radians, and in `turns` (when given) each one's turn. Neighbours at the same place
// are passed over when the turn is taken.
std::vector<size_t> polylineCorners(const PointList& points, double minTurn, std::vector<double>* turns = nullptr);

// The samples of the closed curve: the corners (index parameters, ascending, in [0, count))
// and, in each stretch between one corner and the next (the last stretch back round to the
// first), samples a spacing apart laid from both ends towards its middle. Where the two walks
// meet closer than half a spacing, their last two samples become one midway between them (or
// the one that is no corner goes). The list starts at the first corner.
bool cornerKeepingSamples(Spline& curve, const std::vector<double>& corners, double spacing, PointList& found);

} // namespace curve
