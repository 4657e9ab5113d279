#pragma once
// The crossings of one curve with many straight lines. Each line finds the same crossings, in
// the same order, as mu::lineIntersections (which looks at every point interval of the curve
// for every line): an interval is scanned when its end point lies within four chord lengths
// of the line. Here only the intervals that can hold a crossing are scanned: each interval's
// cubic lies within the hull of its four control points, so an interval whose hull keeps clear
// of the line finds nothing and is passed over. The boxes round those hulls sit in a box tree,
// so a line visits only the intervals it can reach.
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

    // The crossing of that line nearest to (px, py): the point find() lists first among those
    // at the least distance. The search looks within a square round the point first (sized by
    // the answer of the call before, as neighbouring points have near crossings) and widens it
    // until a crossing lies within it; intervals are scanned nearest first and the search stops
    // when no further one can come nearer. False when the line finds no crossing.
    bool findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance);

private:
    // Interval i (from point i - 1 to point i) may hold a crossing with the line.
    bool mayCross(size_t i, const Line2D& line) const;
    // findNearest over the intervals in candidates_: 1 found, 0 none, -1 a crossing could not
    // be refined.
    int nearestAmongCandidates(const Line2D& line, const Vec2& p, Point2D& nearest, double& distance);

    Spline& curve_;
    std::vector<Vec2> ends_;     // curve point at s = i, i = 0 .. last
    std::vector<Vec2> inner_;    // the two inner control points of interval i at 2i, 2i + 1
    std::vector<double> reach_;  // four chord lengths of interval i (ending at point i)
    std::vector<double> margin_; // what rounding may put a computed curve point outside the hull
    SegmentIndex index_;         // item k is interval k + 1, boxed round its hull
    std::vector<int> candidates_;
    std::vector<std::pair<double, int>> nearFirst_;
    PointList found_;
    double lastDistance_ = -1; // the answer of the call before, -1 for none
    double typicalChord_ = 0;
};

} // namespace curve
