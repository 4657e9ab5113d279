#pragma once
// The crossings of straight lines with the polyline through a list of points (closed: the last
// point joined to the first), through a box tree over its segments: a line visits only the
// segments it can reach.
#include "curve/geometry/Point2D.h"
#include "curve/geometry/SegmentIndex.h"

namespace curve {

class PolylineCrossings {
public:
    // The points must outlive this object.
    PolylineCrossings(const PointList& points, bool closed);

    // Replaces `found` by the points where the line meets a segment, segment by segment (a line
    // through a point of the list meets both its segments there).
    void find(const Line2D& line, std::vector<Vec2>& found) const;

private:
    const PointList& points_;
    SegmentIndex index_; // item k joins point k to point k + 1 (the last to the first)
};

} // namespace curve
