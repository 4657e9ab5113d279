#include "curve/geometry/EnclosingCircle.h"

#include <cmath>

namespace curve {

Circle2D smallestEnclosingCircle(const PointList& points)
{
    return EnclosingCircle(points).circle();
}

static double dot(const Vec2& a, const Vec2& b)
{
    return a.x * b.x + a.y * b.y;
}

static double squaredDistance(const Vec2& a, const Vec2& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

EnclosingCircle::EnclosingCircle(const PointList& points)
{
    const int n = static_cast<int>(points.size());
    nodes_.reserve(points.size());
    for (int i = 0; i < n; ++i) {
        const Point2D& p = points[static_cast<size_t>(i)];
        nodes_.push_back(Node {Vec2 {p.x, p.y}, i + 1 < n ? i + 1 : kEnd, i - 1});
    }
    first_ = n > 0 ? 0 : kEnd;
    supportEnd_ = first_;
    if (n > 0)
        pivot();
}

Circle2D EnclosingCircle::circle() const
{
    if (squaredRadius_ < 0)
        return Circle2D {centre_.x, centre_.y, -1};
    return Circle2D {centre_.x, centre_.y, std::sqrt(squaredRadius_)};
}

bool EnclosingCircle::push(const Vec2& p)
{
    const int m = level_;
    if (m == 0) {
        q0_ = p;
        centres_[0] = p;
        squaredRadii_[0] = 0;
    } else {
        // v: p less q0, made orthogonal to the earlier support directions.
        Vec2 v {p.x - q0_.x, p.y - q0_.y};
        for (int i = 1; i < m; ++i) {
            const double alpha = 2 * dot(v_[i], v) / z_[i];
            v.x -= alpha * v_[i].x;
            v.y -= alpha * v_[i].y;
        }
        const double z = 2 * dot(v, v);
        if (z < 1e-32 * squaredRadius_)
            return false;
        const double e = squaredDistance(p, centres_[m - 1]) - squaredRadii_[m - 1];
        const double f = e / z;
        centres_[m] = Vec2 {centres_[m - 1].x + f * v.x, centres_[m - 1].y + f * v.y};
        squaredRadii_[m] = squaredRadii_[m - 1] + e * f / 2;
        v_[m] = v;
        z_[m] = z;
    }
    centre_ = centres_[m];
    squaredRadius_ = squaredRadii_[m];
    level_ = m + 1;
    return true;
}

double EnclosingCircle::excess(const Vec2& p) const
{
    return squaredDistance(p, centre_) - squaredRadius_;
}

void EnclosingCircle::moveToFront(Iter j)
{
    if (supportEnd_ == j)
        supportEnd_ = following(j);
    if (j == first_)
        return;
    Node& node = nodes_[static_cast<size_t>(j)];
    nodes_[static_cast<size_t>(node.prev)].next = node.next;
    if (node.next != kEnd)
        nodes_[static_cast<size_t>(node.next)].prev = node.prev;
    node.prev = kEnd;
    node.next = first_;
    nodes_[static_cast<size_t>(first_)].prev = j;
    first_ = j;
}

void EnclosingCircle::moveToFrontFrom(Iter end)
{
    supportEnd_ = first_;
    if (level_ == 3)
        return;
    for (Iter k = first_; k != end;) {
        const Iter j = k;
        k = following(k);
        if (excess(point(j)) > 0 && push(point(j))) {
            moveToFrontFrom(j);
            pop();
            moveToFront(j);
        }
    }
}

void EnclosingCircle::pivot()
{
    Iter t = following(first_);
    moveToFrontFrom(t);
    double maxExcess = 0, oldSquaredRadius = -1;
    do {
        Iter pivotPoint = kEnd;
        maxExcess = 0;
        for (Iter k = t; k != kEnd; k = following(k)) {
            const double e = excess(point(k));
            if (e > maxExcess) {
                maxExcess = e;
                pivotPoint = k;
            }
        }
        if (maxExcess > 0) {
            t = supportEnd_;
            if (t == pivotPoint)
                t = following(t);
            oldSquaredRadius = squaredRadius_;
            push(point(pivotPoint));
            moveToFrontFrom(supportEnd_);
            pop();
            moveToFront(pivotPoint);
        }
    } while (maxExcess > 0 && squaredRadius_ > oldSquaredRadius);
}

} // namespace curve
