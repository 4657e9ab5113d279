#pragma once
// Synthetic scans of gear flanks with known deviations, built from the involute's closed form:
// a point at roll length L of the flank of base radius rb lies at B + L t, with B = rb (cos xi,
// sin xi), t = (sin xi, -cos xi), xi = L / rb; a deviation delta along the flank normal t puts
// it at roll length L + delta. The flanks are placed as the gear-data module places them.
#include "gear/GearData.h"

#include <cmath>
#include <functional>

struct GearScanPoint {
    double x = 0, y = 0;
};

// The point of roll length L moved by `delta` along the normal (away from the material), on the
// right (turned by -Sb / Db) or the left flank (mirrored, turned by +Sb / Db), then turned
// counterclockwise about the gear axis by `turnDeg`.
inline GearScanPoint GearFlankPoint(const GearData& g, bool left, double L, double delta, double turnDeg = 0)
{
    const double rb = g.Db / 2;
    const double xi = L / rb;
    const double l = L + delta;
    double x = rb * std::cos(xi) + l * std::sin(xi);
    double y = rb * std::sin(xi) - l * std::cos(xi);
    if (left)
        y = -y;
    const double a = (left ? 1 : -1) * g.Sb / g.Db + turnDeg * M_PI / 180;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}
