#pragma once
// The crossings of straight lines with the polyline through a list of points (closed: the last
// point joined to the first), through a tree of boxes over runs of consecutive segments: a
// line visits only the segments it can reach. The tree holds a box per run, not per segment,
// so it is small beside the points. Searches only read the object, so threads may search side
// by side, each with its own Scratch.
#include "curve/geometry/Point2D.h"
#include "curve/geometry/SegmentIndex.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace curve {

// How many chords of length `chord` reach `reach` along a curve, 1 to 8: enough that rounding
// and noise of the points do not turn a direction measured over them much, few enough to stay
// on one side of a nearby corner.
inline int spanFor(double reach, double chord)
{
    return chord > 0 && reach > chord ? static_cast<int>(std::min(8.0, std::ceil(reach / chord))) : 1;
}

class PolylineCrossings {
public:
    // The points must outlive this object.
    PolylineCrossings(const PointList& points, bool closed);

    // Where the line meets the polyline: the point, and the segment met there (from point
    // `segment` to the next).
    struct Crossing {
        Vec2 at;
        std::ptrdiff_t segment = -1;
    };
    // What one search keeps between calls: its answer, and a box the polyline keeps out of.
    // Searches of neighbouring points look near one another; a search whose box lies within
    // that box finds nothing at once, without the tree.
    struct Scratch {
        std::vector<Crossing> found; // the answer of the last find()
        Box2 clear;
        bool hasClear = false;
    };
    // Replaces scratch.found by the points where the line meets a segment whose box meets the
    // line within `within`, segment by segment (a line through a point of the list meets both
    // its segments there); a crossing of such a segment may lie outside `within`.
    void find(const Line2D& line, const Box2& within, Scratch& scratch) const { findNear(line, within, 0, scratch); }
    // The same, and besides, for each segment that passes within `tolerance` of the line
    // without meeting it, its end nearer to the line.
    void findNear(const Line2D& line, const Box2& within, double tolerance, Scratch& scratch) const;

private:
    // The box of segment k (point k to point k + 1), grown by what rounding may need.
    Box2 segmentBox(size_t k) const;
    // No segment's box overlaps `box`.
    bool keepsOutOf(const Box2& box) const;
    template <class Visit>
    void visitRuns(const Box2& box, const Line2D* line, double tolerance, const Visit& visit) const;

    const PointList& points_;
    size_t segments_ = 0;
    bool closed_ = false;
    // levels_[0][r] boxes the segments of run r; levels_[l][r] boxes runs 2r and 2r + 1 of the
    // level below; the last level holds one box.
    std::vector<std::vector<Box2>> levels_;
};

} // namespace curve
