#include "curveops/PlanarNearestIndex.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace curveops {

PlanarNearestIndex::PlanarNearestIndex(const std::vector<double>& c1, const std::vector<double>& c2)
    : c1_(c1), c2_(c2), order_(std::min(c1.size(), c2.size()))
{
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    build(0, order_.size(), 0);
}

void PlanarNearestIndex::build(std::size_t lo, std::size_t hi, int depth)
{
    // Iterative on the larger half would bound the stack; the depth is log2(n) here anyway.
    if (hi - lo < 2)
        return;
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::vector<double>& key = depth % 2 == 0 ? c1_ : c2_;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(lo), order_.begin() + static_cast<std::ptrdiff_t>(mid),
                     order_.begin() + static_cast<std::ptrdiff_t>(hi),
                     [&key](std::size_t l, std::size_t r) { return key[l] < key[r]; });
    build(lo, mid, depth + 1);
    build(mid + 1, hi, depth + 1);
}

void PlanarNearestIndex::search(std::size_t lo, std::size_t hi, int depth, double a, double b, Best& best) const
{
    if (lo >= hi)
        return;
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::size_t k = order_[mid];
    // The store's own distance formula, so equal distances are equal here too.
    const double d = geom::Hypot2(c1_[k] - a, c2_[k] - b);
    const auto at = static_cast<std::ptrdiff_t>(k);
    if (d < best.dist || (d == best.dist && at < best.at))
        best = {d, at};
    const double diff = depth % 2 == 0 ? a - c1_[k] : b - c2_[k];
    const bool leftFirst = diff <= 0;
    if (leftFirst)
        search(lo, mid, depth + 1, a, b, best);
    else
        search(mid + 1, hi, depth + 1, a, b, best);
    // The far side can hold a point no nearer than the distance formula gives for |diff| alone
    // (the formula is monotone, rounding included); an equal distance may still win by a lower
    // position, so only a strictly larger bound is skipped.
    if (geom::Hypot2(diff, 0.0) <= best.dist) {
        if (leftFirst)
            search(mid + 1, hi, depth + 1, a, b, best);
        else
            search(lo, mid, depth + 1, a, b, best);
    }
}

std::ptrdiff_t PlanarNearestIndex::Nearest(double a, double b) const
{
    Best best{std::numeric_limits<double>::infinity(), -1};
    search(0, order_.size(), 0, a, b, best);
    // No distance below infinity (overflowing or undefined coordinates): the first point, as
    // the store's walk answers.
    if (best.at < 0 && !order_.empty())
        return 0;
    return best.at;
}

} // namespace curveops
