#include "curve/geometry/PlaneRadiusIndex.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace curve {
namespace {
constexpr int kRadiusIndexBucket = 8;
constexpr int kRadiusIndexMaxDepth = 128;
} // namespace

PlaneRadiusIndex::PlaneRadiusIndex(std::vector<double> xs, std::vector<double> ys)
    : xs_(std::move(xs)), ys_(std::move(ys))
{
    const int n = static_cast<int>(std::min(xs_.size(), ys_.size()));
    treeIds_.resize(static_cast<size_t>(n));
    std::iota(treeIds_.begin(), treeIds_.end(), 0);
    nodes_.reserve(static_cast<size_t>(2 * (n / kRadiusIndexBucket + 1)));
    if (n > 0)
        build(0, n);
    treeXs_.resize(static_cast<size_t>(n));
    treeYs_.resize(static_cast<size_t>(n));
    for (size_t k = 0; k < treeIds_.size(); ++k) {
        treeXs_[k] = xs_[static_cast<size_t>(treeIds_[k])];
        treeYs_[k] = ys_[static_cast<size_t>(treeIds_[k])];
    }
}

int PlaneRadiusIndex::build(int begin, int end)
{
    const int self = static_cast<int>(nodes_.size());
    nodes_.push_back(Node {0, begin, end, -1, -1, 0});
    if (end - begin <= kRadiusIndexBucket)
        return self;
    double x0 = xs_[static_cast<size_t>(treeIds_[static_cast<size_t>(begin)])], x1 = x0;
    double y0 = ys_[static_cast<size_t>(treeIds_[static_cast<size_t>(begin)])], y1 = y0;
    for (int k = begin + 1; k < end; ++k) {
        const size_t id = static_cast<size_t>(treeIds_[static_cast<size_t>(k)]);
        x0 = std::min(x0, xs_[id]);
        x1 = std::max(x1, xs_[id]);
        y0 = std::min(y0, ys_[id]);
        y1 = std::max(y1, ys_[id]);
    }
    if (!(x1 > x0) && !(y1 > y0))
        return self; // all in one spot (or not numbers): one bucket, however large
    const int axis = x1 - x0 >= y1 - y0 ? 0 : 1;
    const std::vector<double>& c = axis == 0 ? xs_ : ys_;
    const int mid = begin + (end - begin) / 2;
    std::nth_element(treeIds_.begin() + begin, treeIds_.begin() + mid, treeIds_.begin() + end,
                     [&c](int a, int b) { return c[static_cast<size_t>(a)] < c[static_cast<size_t>(b)]; });
    const double split = c[static_cast<size_t>(treeIds_[static_cast<size_t>(mid)])];
    const int left = build(begin, mid);
    const int right = build(mid, end);
    Node& node = nodes_[static_cast<size_t>(self)];
    node.split = split;
    node.axis = axis;
    node.left = left;
    node.right = right;
    return self;
}

void PlaneRadiusIndex::within(double x, double y, double radius, std::vector<int>& out) const
{
    out.clear();
    if (nodes_.empty())
        return;
    // The same slack as a search on squared distances must give: never miss a point at r.
    const double reach = radius * (1 + 1e-9) + 1e-300;
    const double reachSq = reach * reach;
    auto scan = [&](const Node& node) {
        for (int k = node.begin; k < node.end; ++k) {
            const double dx = treeXs_[static_cast<size_t>(k)] - x, dy = treeYs_[static_cast<size_t>(k)] - y;
            if (dx * dx + dy * dy <= reachSq)
                out.push_back(treeIds_[static_cast<size_t>(k)]);
        }
    };
    int stack[kRadiusIndexMaxDepth];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        // A leaf, or deeper than median splits ever go: every point of the node is looked at.
        if (node.left < 0 || top + 2 > kRadiusIndexMaxDepth) {
            scan(node);
            continue;
        }
        const double d = (node.axis == 0 ? x : y) - node.split;
        if (d <= reach)
            stack[top++] = node.left;
        if (d >= -reach)
            stack[top++] = node.right;
    }
}

int PlaneRadiusIndex::nearest(double x, double y, double& squaredDistance) const
{
    int best = -1;
    squaredDistance = std::numeric_limits<double>::infinity();
    if (nodes_.empty())
        return best;
    // Nodes still to look at, with the squared distance of their side of the split.
    struct Pending {
        int node;
        double below;
    };
    Pending stack[kRadiusIndexMaxDepth];
    int top = 0;
    stack[top++] = {0, 0};
    while (top > 0) {
        const Pending pending = stack[--top];
        if (pending.below > squaredDistance)
            continue;
        const Node& node = nodes_[static_cast<size_t>(pending.node)];
        if (node.left < 0 || top + 2 > kRadiusIndexMaxDepth) {
            for (int k = node.begin; k < node.end; ++k) {
                const double dx = treeXs_[static_cast<size_t>(k)] - x, dy = treeYs_[static_cast<size_t>(k)] - y;
                const double d2 = dx * dx + dy * dy;
                const int id = treeIds_[static_cast<size_t>(k)];
                if (d2 < squaredDistance || (d2 == squaredDistance && id < best)) {
                    squaredDistance = d2;
                    best = id;
                }
            }
            continue;
        }
        // The far side first onto the stack, so the near side is searched first.
        const double d = (node.axis == 0 ? x : y) - node.split;
        const int nearSide = d <= 0 ? node.left : node.right;
        const int farSide = d <= 0 ? node.right : node.left;
        stack[top++] = {farSide, std::max(pending.below, d * d)};
        stack[top++] = {nearSide, pending.below};
    }
    return best;
}

} // namespace curve
