#pragma once
// Nearest point in a plane among many, without a walk over all of them per query.
//
// The points are given once as (c1, c2) pairs; `Nearest(a, b)` returns the position (0-based)
// of the point with the smallest distance sqrt((c1 - a)^2 + (c2 - b)^2), computed exactly as
// the element store computes it, so the answer is the store's own: the strictly nearest point,
// the lower position on equal distances, and no distance limit. An empty set answers -1.
//
//   PlanarNearestIndex index(c1s, c2s);
//   for (...) { const std::ptrdiff_t k = index.Nearest(a, b); ... }
//
// Built in O(n log n) as a balanced 2-d tree; a query visits O(log n) nodes on spread data.
#include <cstddef>
#include <vector>

namespace curveops {

class PlanarNearestIndex {
public:
    PlanarNearestIndex(const std::vector<double>& c1, const std::vector<double>& c2);

    std::ptrdiff_t Nearest(double a, double b) const;
    std::size_t size() const { return order_.size(); }

private:
    struct Best {
        double dist;
        std::ptrdiff_t at;
    };
    void build(std::size_t lo, std::size_t hi, int depth);
    void search(std::size_t lo, std::size_t hi, int depth, double a, double b, Best& best) const;

    std::vector<double> c1_, c2_;
    std::vector<std::size_t> order_;  // tree layout: the median of each range is its node
};

} // namespace curveops
