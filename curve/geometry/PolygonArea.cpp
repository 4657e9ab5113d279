#include "curve/geometry/PolygonArea.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace curve {

double signedPolygonArea(const PointList& points)
{
    return signedPolygonArea(points.size(), [&points](size_t i) -> const Point2D& { return points[i]; });
}

namespace {

double orient(const Point2D& a, const Point2D& b, const Point2D& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// p on the segment ab, given that the three lie on one line.
bool withinBox(const Point2D& a, const Point2D& b, const Point2D& p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
        && p.y <= std::max(a.y, b.y);
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

bool segmentsMeet(const Point2D& p1, const Point2D& p2, const Point2D& q1, const Point2D& q2)
{
    const int d1 = sign(orient(q1, q2, p1)), d2 = sign(orient(q1, q2, p2));
    const int d3 = sign(orient(p1, p2, q1)), d4 = sign(orient(p1, p2, q2));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && withinBox(q1, q2, p1)) || (d2 == 0 && withinBox(q1, q2, p2))
        || (d3 == 0 && withinBox(p1, p2, q1)) || (d4 == 0 && withinBox(p1, p2, q2));
}

bool report(size_t a, size_t b, size_t* first, size_t* second)
{
    if (first)
        *first = std::min(a, b);
    if (second)
        *second = std::max(a, b);
    return true;
}

} // namespace

bool polygonCrossesItself(const PointList& points, size_t* first, size_t* second)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    auto at = [&](size_t k) -> const Point2D& { return points[k % n]; };

    // Neighbours share a vertex; they overlap only when the second runs back along the first.
    for (size_t i = 0; i < n; ++i) {
        const Point2D &a = at(i), &b = at(i + 1), &c = at(i + 2);
        const double back = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
        if (orient(a, b, c) == 0 && back < 0)
            return report(i, (i + 1) % n, first, second);
    }
    if (n == 3)
        return false;

    struct Box {
        double xmin, xmax, ymin, ymax;
    };
    std::vector<Box> boxes(n);
    for (size_t i = 0; i < n; ++i) {
        const Point2D &a = at(i), &b = at(i + 1);
        boxes[i] = {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t {0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].xmin < boxes[b].xmin; });

    auto neighbours = [n](size_t a, size_t b) { return (a + 1) % n == b || (b + 1) % n == a; };
    std::vector<size_t> active;
    for (size_t e : order) {
        const Box& be = boxes[e];
        for (size_t k = 0; k < active.size();) {
            const size_t o = active[k];
            const Box& bo = boxes[o];
            if (bo.xmax < be.xmin) {
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            if (bo.ymax >= be.ymin && be.ymax >= bo.ymin && !neighbours(e, o)
                && segmentsMeet(at(e), at(e + 1), at(o), at(o + 1)))
                return report(e, o, first, second);
            ++k;
        }
        active.push_back(e);
    }
    return false;
}

} // namespace curve
