#include "curve/geometry/DuplicateRemoval.h"

#include "curve/Logger.h"
#include "curve/geometry/PlaneGeometry.h"

namespace curve {

static void logRemoval(DuplicateLog log, size_t keptIndex)
{
    if (log == DuplicateLog::Point)
        logDebug("deleted point %d", static_cast<int>(keptIndex));
    else
        logDebug("deleted local point %d", static_cast<int>(keptIndex));
}

void removeDuplicates(PointList& points, std::vector<Row>* rows, double tolerance, bool closed, DuplicateLog log)
{
    const size_t n = points.size();
    if (n == 0)
        return;
    std::vector<char> keep(n, 1);
    size_t kept = 0;     // index of the last kept point in the result
    size_t keptFrom = 0; // its index in the input
    for (size_t i = 1; i < n; ++i) {
        if (pointDistance(points[keptFrom], points[i]) <= tolerance) {
            keep[i] = 0;
            logRemoval(log, kept);
        } else {
            ++kept;
            keptFrom = i;
        }
    }
    size_t count = kept + 1;
    // The closing pair: last points that repeat the first go one by one.
    if (closed) {
        size_t last = n - 1;
        while (count > 1) {
            while (!keep[last])
                --last;
            if (last == 0 || pointDistance(points[last], points[0]) > tolerance)
                break;
            keep[last] = 0;
            --count;
            logRemoval(log, count);
        }
    }
    if (count == 1)
        logError("Number of points is 1, input possibly incorrect");
    if (count == n)
        return;
    size_t w = 0;
    for (size_t i = 0; i < n; ++i)
        if (keep[i])
            points[w++] = points[i];
    points.resize(w);
    if (rows) {
        std::vector<Row>& r = *rows;
        size_t rw = 0;
        for (size_t i = 0; i < r.size(); ++i)
            if (i >= n || keep[i])
                r[rw++] = r[i];
        r.resize(rw);
    }
}

} // namespace curve
