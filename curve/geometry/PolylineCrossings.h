#pragma once
// The crossings of straight lines with the polyline through a list of points (closed: the last
// point joined to the first), through a box tree over its segments: a line visits only the
// segments it can reach. Searches only read the object, so threads may search side by side.
#include "curve/geometry/Point2D.h"
#include "curve/geometry/SegmentIndex.h"

namespace curve {

class PolylineCrossings {
public:
    // The points must outlive this object.
    PolylineCrossings(const PointList& points, bool closed);

    // Replaces `found` by the points where the line meets a segment whose box meets the line
    // within `within`, segment by segment (a line through a point of the list meets both its
    // segments there); a crossing of such a segment may lie outside `within`.
    void find(const Line2D& line, const Box2& within, std::vector<Vec2>& found) const;

private:
    const PointList& points_;
    SegmentIndex index_; // item k joins point k to point k + 1 (the last to the first)
};

} // namespace curve
