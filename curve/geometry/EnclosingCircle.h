#pragma once
// The smallest circle enclosing a point set: Welzl's move-to-front method with Gärtner's
// pivoting, in the plane. Expected linear time; exact up to rounding.
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/Vec2.h"

#include <list>

namespace curve {

Circle2D smallestEnclosingCircle(const PointList& points);

class EnclosingCircle {
public:
    explicit EnclosingCircle(const PointList& points);

    // Centre and radius; radius 0 at the single point of a one-point set, -1 for no points.
    Circle2D circle() const;

private:
    using Iter = std::list<Vec2>::iterator;

    // The support set: up to three points on the boundary of the current circle.
    bool push(const Vec2& p);
    void pop() { --level_; }
    double excess(const Vec2& p) const;

    void moveToFrontFrom(Iter end);
    void moveToFront(Iter j);
    void pivot();

    std::list<Vec2> points_;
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
