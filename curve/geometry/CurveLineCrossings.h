#pragma once
// The crossings of one curve with many straight lines. Each line finds the same crossings, in
// the same order, as mu::lineIntersections (which looks at every point interval of the curve
// for every line): an interval is scanned when its end point lies within four chord lengths
// of the line. Here the discs of those four chord lengths round the interval ends sit in a
// box tree, so a line visits only the intervals it can reach.
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/SegmentIndex.h"

namespace curve {

class CurveLineCrossings {
public:
    // The curve must outlive this object.
    explicit CurveLineCrossings(Spline& curve);

    // Appends the crossings with the line through (px, py) with direction (ux, uy); true when
    // the list then holds a point. False also when a crossing cannot be refined.
    bool find(double ux, double uy, double px, double py, PointList& found);

private:
    Spline& curve_;
    std::vector<Vec2> ends_;      // curve point at s = i, i = 0 .. last
    std::vector<double> reach_;   // four chord lengths of interval i (ending at point i)
    SegmentIndex index_;          // item k is interval k + 1
    std::vector<int> candidates_;
};

} // namespace curve
