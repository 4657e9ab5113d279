#include "curve/geometry/PointOrdering.h"

#include "curve/Logger.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PlaneRadiusIndex.h"

#include <algorithm>

namespace curve {

namespace {

// Positions of a run count on past the end of the list into its start (a closed curve's seam).
size_t wrapped(size_t position, size_t size) { return position < size ? position : position - size; }

// The points of one run with a radius index over them; ids are positions at the start.
class RangeIndex {
public:
    RangeIndex(const PointList& points, size_t start, size_t stop)
        : tree_(coords(points, start, stop, 0), coords(points, start, stop, 1))
    {
    }

    double x(int id) const { return tree_.x(id); }
    double y(int id) const { return tree_.y(id); }
    double dist(int a, int b) const { return pointDistance(x(a), y(a), x(b), y(b)); }

    // Ids within `radius` of the point `centre` (a little more, never less).
    void within(int centre, double radius, std::vector<int>& out) const { tree_.within(x(centre), y(centre), radius, out); }

private:
    static std::vector<double> coords(const PointList& points, size_t start, size_t stop, int axis)
    {
        std::vector<double> c(stop - start + 1);
        for (size_t k = start; k <= stop; ++k) {
            const Point2D& p = points[wrapped(k, points.size())];
            c[k - start] = axis == 0 ? p.x : p.y;
        }
        return c;
    }

    PlaneRadiusIndex tree_;
};

template <class T>
void applyOrder(std::vector<T>& items, size_t start, const std::vector<int>& order)
{
    std::vector<T> moved;
    moved.reserve(order.size());
    for (int id : order)
        moved.push_back(items[wrapped(start + static_cast<size_t>(id), items.size())]);
    for (size_t k = 0; k < moved.size(); ++k)
        items[wrapped(start + k, items.size())] = moved[k];
}

// reorderPoints over the positions start to stop, which may run on into the start of the list
// (stop < start + size).
int reorderRun(PointList& points, std::vector<Row>* rows, size_t start, size_t stop)
{
    if (stop < start + 2 || stop - start >= points.size())
        return 0; // fewer than three points in the run never change
    RangeIndex index(points, start, stop);
    const int m = static_cast<int>(stop - start + 1);
    std::vector<int> order(static_cast<size_t>(m)); // order[position - start] = id
    std::vector<int> pos(static_cast<size_t>(m));   // pos[id] = position
    for (int id = 0; id < m; ++id) {
        order[static_cast<size_t>(id)] = id;
        pos[static_cast<size_t>(id)] = static_cast<int>(start) + id;
    }
    auto at = [&](size_t position) { return order[position - start]; };

    std::vector<int> candidates, moves;
    std::vector<char> movedFlag(static_cast<size_t>(m), 0);
    int passes = 0;
    bool changed = true;
    while (changed) {
        if (++passes > kMaxReorderPasses) {
            logError("reorderPoints did not settle after %d passes, the order is kept as it is", kMaxReorderPasses);
            break;
        }
        changed = false;
        for (size_t i = start + 1; i < stop; ++i) {
            const int p = at(i - 1);
            int q = at(i);
            double dPQ = index.dist(p, q);
            if (!(dPQ > 0))
                continue;
            // Within one i the points behind the last move keep their positions, so the
            // candidates can be visited in position order as the scan of k would meet them.
            index.within(p, dPQ, candidates);
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [&](int id) { return pos[static_cast<size_t>(id)] <= static_cast<int>(i); }),
                             candidates.end());
            if (candidates.empty())
                continue;
            std::sort(candidates.begin(), candidates.end(),
                      [&](int a, int b) { return pos[static_cast<size_t>(a)] < pos[static_cast<size_t>(b)]; });
            moves.clear();
            size_t lastMove = i;
            for (int r : candidates) {
                const size_t k = static_cast<size_t>(pos[static_cast<size_t>(r)]);
                const double dPR = index.dist(p, r);
                if (!(dPQ > dPR))
                    continue;
                const double dQR = index.dist(q, r);
                bool move;
                if (k == stop) {
                    move = dPQ < dQR;
                } else {
                    const int t = at(k + 1);
                    const double dQT = index.dist(q, t);
                    move = dPQ + dQR > dQT + dQR || dPQ + dQR + index.dist(r, t) > dPR + index.dist(r, q) + dQT;
                }
                if (!move)
                    continue;
                logDebug("reorderPoints change i=%d, k=%d", static_cast<int>(i), static_cast<int>(k));
                moves.push_back(r);
                q = r;
                dPQ = index.dist(p, q);
                lastMove = k;
                changed = true;
            }
            if (moves.empty())
                continue;
            // Every move put its point at i: the last moved comes first, then the rest in order.
            for (int id : moves)
                movedFlag[static_cast<size_t>(id)] = 1;
            std::vector<int> segment(moves.rbegin(), moves.rend());
            for (size_t k = i; k <= lastMove; ++k) {
                const int id = at(k);
                if (!movedFlag[static_cast<size_t>(id)])
                    segment.push_back(id);
            }
            for (int id : moves)
                movedFlag[static_cast<size_t>(id)] = 0;
            for (size_t k = 0; k < segment.size(); ++k) {
                order[i - start + k] = segment[k];
                pos[static_cast<size_t>(segment[k])] = static_cast<int>(i + k);
            }
        }
    }
    if (passes == 1 && !changed)
        return passes; // nothing moved
    applyOrder(points, start, order);
    if (rows && (stop < rows->size() || (rows->size() == points.size() && stop - start < rows->size())))
        applyOrder(*rows, start, order);
    return passes;
}

} // namespace

int reorderPoints(PointList& points, std::vector<Row>* rows, size_t start, size_t stop)
{
    if (stop >= points.size())
        return 0;
    return reorderRun(points, rows, start, stop);
}

void sortPoints(PointList& points, std::vector<Row>* rows, bool closed)
{
    const size_t n = points.size();
    if (n < 3)
        return;
    if (!closed) {
        reorderPoints(points, rows, 0, n - 1);
        return;
    }
    const size_t h = n / 2, q = n / 4, t = 3 * n / 4;
    const bool withRows = rows && rows->size() == n;
    reorderPoints(points, withRows ? rows : nullptr, 0, h);
    reorderPoints(points, withRows ? rows : nullptr, h, n - 1);
    reorderPoints(points, withRows ? rows : nullptr, q, t);
    // Across the seam: the last quarter and the first run on as one.
    reorderRun(points, withRows ? rows : nullptr, t, n + q - 1);
}

} // namespace curve
