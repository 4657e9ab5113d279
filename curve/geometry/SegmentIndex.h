#pragma once
// A bounding-box tree over the boxes of many small items (segments of a curve, or discs
// round its points): finds the items that a straight line or a box may touch without
// looking at every item. Built once, then queried many times; answers list item numbers in
// ascending order, so callers keep the order of a scan over all items.
#include "curve/geometry/Line2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace curve {

struct Box2 {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

    static Box2 around(const Vec2& p, const Vec2& q);
    static Box2 around(const Vec2& centre, double radius);
    bool overlaps(const Box2& o) const
    {
        return xmin <= o.xmax && o.xmin <= xmax && ymin <= o.ymax && o.ymin <= ymax;
    }
    // The infinite line a x + b y + c = 0 meets the box (its edges included).
    bool meets(const Line2D& line) const
    {
        const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
        const double hx = (xmax - xmin) / 2, hy = (ymax - ymin) / 2;
        return std::fabs(line.signedDistance(cx, cy)) <= std::fabs(line.a) * hx + std::fabs(line.b) * hy;
    }
    void extend(const Box2& o)
    {
        xmin = std::min(xmin, o.xmin);
        ymin = std::min(ymin, o.ymin);
        xmax = std::max(xmax, o.xmax);
        ymax = std::max(ymax, o.ymax);
    }
};

class SegmentIndex {
public:
    SegmentIndex() = default;
    // Item i is boxes[i].
    explicit SegmentIndex(std::vector<Box2> boxes) { build(std::move(boxes)); }
    void build(std::vector<Box2> boxes);
    // The same answers for items whose neighbours in number lie near each other (the intervals
    // of a curve): the tree groups consecutive items, which is built in one pass without sorting,
    // and lists a query's items in order as it meets them.
    void buildAlongOrder(std::vector<Box2> boxes);

    size_t size() const { return boxes_.size(); }
    const Box2& box(int item) const { return boxes_[static_cast<size_t>(item)]; }

    // Items whose box the infinite line meets; `out` is replaced.
    void itemsMeeting(const Line2D& line, std::vector<int>& out) const;
    // Items whose box overlaps `box`; `out` is replaced.
    void itemsOverlapping(const Box2& box, std::vector<int>& out) const;
    // Items whose box both overlaps `box` and meets the line; `out` is replaced.
    void itemsMeetingWithin(const Line2D& line, const Box2& box, std::vector<int>& out) const;
    // Calls accept(item) for items whose box lies within `radius` of p, until one returns
    // true; true when one did.
    bool anyWithin(const Vec2& p, double radius, const std::function<bool(int)>& accept) const;

private:
    struct Node {
        Box2 box;
        int first = 0, count = 0; // a leaf's items: order_[first .. first + count)
        int left = -1, right = -1;
    };
    // Takes the boxes for a new tree; false when there are none.
    bool startBuild(std::vector<Box2> boxes, bool alongOrder, size_t nodesExpected);
    int buildNode(int first, int count);
    int buildOrderedNode(int first, int count);
    template <class Test>
    void collect(const Test& test, std::vector<int>& out) const;

    std::vector<Box2> boxes_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
    bool alongOrder_ = false; // built by buildAlongOrder
};

} // namespace curve
