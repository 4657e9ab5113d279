#pragma once
// The smallest circle enclosing a point set: Welzl's move-to-front method with Gärtner's
// pivoting, in the plane. Expected linear time; exact up to rounding.
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/Vec2.h"

#include <vector>

namespace curve {

Circle2D smallestEnclosingCircle(const PointList& points);

class EnclosingCircle {
public:
    explicit EnclosingCircle(const PointList& points);

    // Centre and radius; radius 0 at the single point of a one-point set, -1 for no points.
    Circle2D circle() const;

private:
    // The points in move-to-front order: a list linked through indices into one array, so
    // moving a point costs no allocation. kEnd is the position past the last point.
    using Iter = int;
    static constexpr int kEnd = -1;
    struct Node {
        Vec2 at;
        int next, prev;
    };
    Iter first_ = kEnd;
    std::vector<Node> nodes_;
    Iter following(Iter i) const { return nodes_[static_cast<size_t>(i)].next; }
    const Vec2& point(Iter i) const { return nodes_[static_cast<size_t>(i)].at; }

    // The support set: up to three points on the boundary of the current circle.
    bool push(const Vec2& p);
    void pop() { --level_; }
    double excess(const Vec2& p) const;

    void moveToFrontFrom(Iter end);
    void moveToFront(Iter j);
    void pivot();

    Iter supportEnd_;
    int level_ = 0;
    Vec2 q0_;
    Vec2 centres_[4];
    double squaredRadii_[4] = {0, 0, 0, 0};
    Vec2 v_[4];
    double z_[4] = {0, 0, 0, 0};
    Vec2 centre_;
    double squaredRadius_ = -1;
};

} // namespace curve
