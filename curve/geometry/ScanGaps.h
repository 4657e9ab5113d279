#pragma once
// Gaps in a measured list: two consecutive points lying far farther apart than the list's own
// spacing around them, where the scan stopped and went on elsewhere (two scans in one list, a
// stretch the probe could not reach). The chord between them is a bridge over a stretch
// nobody measured: a comparison takes no crossing on it, so the list is compared as separate
// runs. Chord k runs from point k to point k + 1 (round a closed list, the last point to the
// first). It is a bridge when
//   - it is more than 2.5 times as long as the spacing around it: the larger of the median
//     chords among up to 4 on either side of it (a scan whose spacing changes, sparse here and
//     dense there, has neighbours of either spacing beside each chord); and
//   - the points on either side stay apart: for each m from 1 to 5, the points m before and
//     m after the chord lie farther apart than 2 m spacings and 2.5 more (a spike or dent on 1
//     to 5 samples climbs and comes back within them: its flanks are no bridge). Within 5
//     points of an open list's end there is none: a spike on the first samples could not be
//     told from a short run there.
// An evenly sparse list has no bridge, whatever its spacing.
#include "curve/geometry/Point2D.h"

#include <cstddef>
#include <vector>

namespace curve {

class ScanGaps {
public:
    ScanGaps() = default;
    ScanGaps(const PointList& points, bool closed);

    bool empty() const { return bridges_.empty(); }
    size_t count() const { return bridges_.size(); }
    // Chord k is a bridge.
    bool isBridge(std::ptrdiff_t k) const;

private:
    std::vector<size_t> bridges_; // ascending
};

} // namespace curve
