#pragma once
// Running bounds of x, y and z over points, seeded by one point, with the positions where
// they were found; only a strictly greater (smaller) value widens them, so ties keep the
// earlier point.
#include "Point.h"

#include <cstddef>

namespace plotwerk {

struct PointBox {
    double lo[3], hi[3];
    size_t loAt[3] = {0, 0, 0}, hiAt[3] = {0, 0, 0};

    explicit PointBox(const Point& p) : lo{p.x, p.y, p.z}, hi{p.x, p.y, p.z} {}
    void add(const Point& p, size_t at = 0)
    {
        const double v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            if (v[k] > hi[k]) {
                hi[k] = v[k];
                hiAt[k] = at;
            }
            if (v[k] < lo[k]) {
                lo[k] = v[k];
                loAt[k] = at;
            }
        }
    }
};

} // namespace plotwerk
