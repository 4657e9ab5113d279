#include "curve/geometry/SegmentIndex.h"

#include <algorithm>
#include <numeric>

namespace curve {

namespace {
constexpr int kLeafSize = 6;
// Leaves of a tree along the order hold consecutive items, tested one after another in memory.
constexpr int kOrderedLeafSize = 12;
}

Box2 Box2::around(const Vec2& p, const Vec2& q)
{
    return Box2 {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

Box2 Box2::around(const Vec2& centre, double radius)
{
    return Box2 {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

bool SegmentIndex::startBuild(std::vector<Box2> boxes, bool alongOrder, size_t nodesExpected)
{
    boxes_ = std::move(boxes);
    alongOrder_ = alongOrder;
    order_.resize(boxes_.size());
    std::iota(order_.begin(), order_.end(), 0);
    nodes_.clear();
    if (boxes_.empty())
        return false;
    nodes_.reserve(nodesExpected);
    return true;
}

void SegmentIndex::build(std::vector<Box2> boxes)
{
    const size_t count = boxes.size();
    if (startBuild(std::move(boxes), false, 2 * count / kLeafSize + 2))
        buildNode(0, static_cast<int>(count));
}

void SegmentIndex::buildAlongOrder(std::vector<Box2> boxes)
{
    const size_t count = boxes.size();
    if (startBuild(std::move(boxes), true, 4 * count / kOrderedLeafSize + 2))
        buildOrderedNode(0, static_cast<int>(count));
}

int SegmentIndex::buildNode(int first, int count)
{
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Box2 box = boxes_[static_cast<size_t>(order_[static_cast<size_t>(first)])];
    for (int i = first + 1; i < first + count; ++i)
        box.extend(boxes_[static_cast<size_t>(order_[static_cast<size_t>(i)])]);
    nodes_[static_cast<size_t>(index)].box = box;
    if (count <= kLeafSize) {
        nodes_[static_cast<size_t>(index)].first = first;
        nodes_[static_cast<size_t>(index)].count = count;
        return index;
    }
    // Halve at the median centre along the wider side.
    const bool alongX = box.xmax - box.xmin >= box.ymax - box.ymin;
    auto centre = [&](int item) {
        const Box2& b = boxes_[static_cast<size_t>(item)];
        return alongX ? b.xmin + b.xmax : b.ymin + b.ymax;
    };
    const int half = count / 2;
    auto begin = order_.begin() + first;
    std::nth_element(begin, begin + half, begin + count, [&](int a, int b) { return centre(a) < centre(b); });
    const int left = buildNode(first, half);
    const int right = buildNode(first + half, count - half);
    nodes_[static_cast<size_t>(index)].left = left;
    nodes_[static_cast<size_t>(index)].right = right;
    return index;
}

int SegmentIndex::buildOrderedNode(int first, int count)
{
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    if (count <= kOrderedLeafSize) {
        Box2 box = boxes_[static_cast<size_t>(first)];
        for (int i = first + 1; i < first + count; ++i)
            box.extend(boxes_[static_cast<size_t>(i)]);
        nodes_[static_cast<size_t>(index)].box = box;
        nodes_[static_cast<size_t>(index)].first = first;
        nodes_[static_cast<size_t>(index)].count = count;
        return index;
    }
    const int half = count / 2;
    const int left = buildOrderedNode(first, half);
    const int right = buildOrderedNode(first + half, count - half);
    Node& node = nodes_[static_cast<size_t>(index)];
    node.box = nodes_[static_cast<size_t>(left)].box;
    node.box.extend(nodes_[static_cast<size_t>(right)].box);
    node.left = left;
    node.right = right;
    return index;
}

template <class Test>
void SegmentIndex::collect(const Test& test, std::vector<int>& out) const
{
    out.clear();
    if (nodes_.empty())
        return;
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (!test(node.box))
            continue;
        if (node.left < 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const int item = order_[static_cast<size_t>(i)];
                if (test(boxes_[static_cast<size_t>(item)]))
                    out.push_back(item);
            }
        } else {
            // The left one is taken first: a tree along the order then lists its items in order.
            stack[top++] = node.right;
            stack[top++] = node.left;
        }
    }
    if (!alongOrder_)
        std::sort(out.begin(), out.end());
}

void SegmentIndex::itemsMeeting(const Line2D& line, std::vector<int>& out) const
{
    collect([&](const Box2& b) { return b.meets(line); }, out);
}

void SegmentIndex::itemsOverlapping(const Box2& box, std::vector<int>& out) const
{
    collect([&](const Box2& b) { return b.overlaps(box); }, out);
}

void SegmentIndex::itemsMeetingWithin(const Line2D& line, const Box2& box, std::vector<int>& out) const
{
    collect([&](const Box2& b) { return b.overlaps(box) && b.meets(line); }, out);
}

bool SegmentIndex::anyWithin(const Vec2& p, double radius, const std::function<bool(int)>& accept) const
{
    const auto near = [&](const Box2& b) {
        const double dx = std::max({b.xmin - p.x, 0.0, p.x - b.xmax});
        const double dy = std::max({b.ymin - p.y, 0.0, p.y - b.ymax});
        return dx * dx + dy * dy <= radius * radius;
    };
    if (nodes_.empty())
        return false;
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (!near(node.box))
            continue;
        if (node.left >= 0) {
            stack[top++] = node.right;
            stack[top++] = node.left;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const int item = order_[static_cast<size_t>(i)];
            if (near(boxes_[static_cast<size_t>(item)]) && accept(item))
                return true;
        }
    }
    return false;
}

} // namespace curve
