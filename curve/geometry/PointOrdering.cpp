#include "curve/geometry/PointOrdering.h"

#include "curve/Logger.h"
#include "curve/geometry/PlaneGeometry.h"

#include <ANN/ANN.h>

#include <algorithm>
#include <memory>

namespace curve {

namespace {

// The points of one range with a kd-tree over them; ids are positions at the start.
class RangeIndex {
public:
    RangeIndex(const PointList& points, size_t start, size_t stop)
        : count_(static_cast<int>(stop - start + 1)), coords_(annAllocPts(count_, 2))
    {
        for (int id = 0; id < count_; ++id) {
            coords_[id][0] = points[start + static_cast<size_t>(id)].x;
            coords_[id][1] = points[start + static_cast<size_t>(id)].y;
        }
        tree_ = std::make_unique<ANNkd_tree>(coords_, count_, 2, 1, ANN_KD_SUGGEST);
    }
    ~RangeIndex()
    {
        tree_.reset();
        annDeallocPts(coords_);
    }

    double x(int id) const { return coords_[id][0]; }
    double y(int id) const { return coords_[id][1]; }
    double dist(int a, int b) const { return pointDistance(x(a), y(a), x(b), y(b)); }

    // Ids within `radius` of the point `centre` (a little more, never less).
    void within(int centre, double radius, std::vector<int>& out)
    {
        const double sq = radius * radius * (1 + 1e-9) + 1e-300;
        if (ids_.size() < 16) {
            ids_.resize(16);
            dists_.resize(16);
        }
        int found = tree_->annkFRSearch(coords_[centre], sq, static_cast<int>(ids_.size()), ids_.data(), dists_.data());
        if (found > static_cast<int>(ids_.size())) {
            ids_.resize(static_cast<size_t>(found));
            dists_.resize(static_cast<size_t>(found));
            found = tree_->annkFRSearch(coords_[centre], sq, found, ids_.data(), dists_.data());
        }
        out.assign(ids_.begin(), ids_.begin() + std::min<size_t>(static_cast<size_t>(found), ids_.size()));
    }

private:
    int count_;
    ANNpointArray coords_;
    std::unique_ptr<ANNkd_tree> tree_;
    std::vector<ANNidx> ids_;
    std::vector<ANNdist> dists_;
};

template <class T>
void applyOrder(std::vector<T>& items, size_t start, const std::vector<int>& order)
{
    std::vector<T> moved;
    moved.reserve(order.size());
    for (int id : order)
        moved.push_back(items[start + static_cast<size_t>(id)]);
    std::copy(moved.begin(), moved.end(), items.begin() + static_cast<std::ptrdiff_t>(start));
}

} // namespace

int reorderPoints(PointList& points, std::vector<Row>* rows, size_t start, size_t stop)
{
    if (stop >= points.size() || stop < start + 2)
        return 0; // fewer than three points in the range never change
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
    applyOrder(points, start, order);
    if (rows && stop < rows->size())
        applyOrder(*rows, start, order);
    return passes;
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
    // Across the seam: the first quarter is appended, reordered with the tail, and copied back.
    for (size_t i = 0; i < q; ++i) {
        points.push_back(points[i]);
        if (withRows)
            rows->push_back((*rows)[i]);
    }
    reorderPoints(points, withRows ? rows : nullptr, t, n + q - 1);
    for (size_t i = 0; i < q; ++i) {
        points[i] = points[n + i];
        if (withRows)
            (*rows)[i] = (*rows)[n + i];
    }
    points.resize(n);
    if (withRows)
        rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(n), rows->begin() + static_cast<std::ptrdiff_t>(n + q));
}

} // namespace curve
