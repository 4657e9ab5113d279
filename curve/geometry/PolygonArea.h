#pragma once
// Area and simplicity of the closed polygon through a point list (the last point joins the first).
#include "curve/geometry/Point2D.h"

#include <cstddef>

namespace curve {

// The shoelace sum: positive when the polygon runs counter-clockwise, negative clockwise.
double signedPolygonArea(const PointList& points);
// The same over n points given one by one (point(i) has x and y), without a list of them.
template <class PointAt>
double signedPolygonArea(size_t n, const PointAt& point)
{
    if (n < 3)
        return 0;
    // Measured from the first point, so far-off coordinates do not swamp the sum.
    const auto first = point(0);
    const double x0 = first.x, y0 = first.y;
    double twice = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto p = point(i), q = point((i + 1) % n);
        twice += (p.x - x0) * (q.y - y0) - (q.x - x0) * (p.y - y0);
    }
    return twice / 2;
}

// True when two edges meet anywhere but at the vertex two neighbouring edges share, or when
// an edge folds back over its neighbour. `first` and `second` receive the indices of the two
// edges found (edge k runs from point k to point k + 1). A sweep over x keeps it near linear
// for contours whose edges are short against their extent.
bool polygonCrossesItself(const PointList& points, size_t* first = nullptr, size_t* second = nullptr);

} // namespace curve
