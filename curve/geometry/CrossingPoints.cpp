#include "curve/geometry/CrossingPoints.h"

#include "curve/geometry/PlaneGeometry.h"

#include <map>

namespace curve {

void keepDistinctCrossings(PointList& found, double tolerance)
{
    // The kept crossings by x, so each one is compared with the few near it only.
    std::multimap<double, size_t> keptByX;
    size_t kept = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const Point2D q = found[i];
        bool copy = false;
        for (auto k = keptByX.lower_bound(q.x - tolerance); k != keptByX.end() && k->first <= q.x + tolerance; ++k) {
            if (pointDistance(found[k->second], q) <= tolerance) {
                copy = true;
                break;
            }
        }
        if (copy)
            continue;
        found[kept] = q;
        keptByX.emplace(q.x, kept);
        ++kept;
    }
    found.resize(kept);
}

} // namespace curve
