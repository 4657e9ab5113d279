#pragma once
// The engine's working point: a row of an element flattened into the plane of the run.
#include <vector>

namespace curve {

struct Point2D {
    double x = 0, y = 0; // in-plane coordinates
    double r = 0;        // column 4 of the row, carried unchanged
    double u = 0, v = 0; // in-plane normal; unit length once the normals are computed
    double a = 0;        // column 8, the value column (deviations and other results)
    double d = 0;        // column 9, carried unchanged
};

using PointList = std::vector<Point2D>;

} // namespace curve
