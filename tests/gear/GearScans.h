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

struct GearScanPoint3 {
    double x = 0, y = 0, z = 0;
};

// The point of roll length L moved by delta(L) along the flank normal as GearFlankPoint moves
// it, on the flank at height z of a helix of signed lead `lead` (> 0 turns counterclockwise with
// rising z, a right hand; 0 a spur gear), then moved by `offset` along the unit normal of the
// flank surface as measured (the deviation tilts it) on the side delta moves to: with `offset`
// a probe radius away from the material, the centre of the ball touching the flank there. The
// surface normal of S(L, z) = Rot(2 pi z / lead) P(L) is orthogonal to the section's tangent
// dP/dL and to dS/dz = (2 pi / lead) J S + e_z.
inline GearScanPoint3 GearHelicalFlankPoint(const GearData& g, bool left, double L,
                                            const std::function<double(double)>& delta, double z, double lead,
                                            double offset)
{
    const double turn = lead == 0 ? 0 : 360.0 * z / lead;
    const GearScanPoint p = GearFlankPoint(g, left, L, delta(L), turn);
    const GearScanPoint out = GearFlankPoint(g, left, L, delta(L) + 1, turn);   // linear in delta
    const double h = 1e-4;
    const GearScanPoint a = GearFlankPoint(g, left, L - h, delta(L - h), turn);
    const GearScanPoint b = GearFlankPoint(g, left, L + h, delta(L + h), turn);
    double tx = b.x - a.x, ty = b.y - a.y;
    const double tl = std::hypot(tx, ty);
    tx /= tl;
    ty /= tl;
    // The nominal normal without its part along the measured tangent.
    double nx = out.x - p.x, ny = out.y - p.y;
    const double along = nx * tx + ny * ty;
    nx -= along * tx;
    ny -= along * ty;
    const double k = lead == 0 ? 0 : 2 * M_PI / lead;
    const double nz = -k * (nx * -p.y + ny * p.x);
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    return {p.x + offset * nx / len, p.y + offset * ny / len, z + offset * nz / len};
}
