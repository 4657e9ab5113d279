#include "profile/BladeScanGeometry.h"

#include <cmath>

namespace blade {

namespace {

// Per side: the shift of S by the overtravel, the step to the direction point, the outward
// vector at S (the one at E is its opposite).
struct ScanSideFrame {
    double shiftX, shiftY;
    double stepX, stepY;
    double outX, outY;
};

constexpr ScanSideFrame kScanSideFrames[4] = {
    {0, 1, 0, -1, -1, 0},  // Down
    {-1, 0, 1, 0, 0, -1},  // Right
    {0, -1, 0, 1, 1, 0},   // Up
    {1, 0, -1, 0, 0, 1},   // Left
};

} // namespace

ScanPathSearch ScanPathSearchOfSide(int side)
{
    return {side % 2, side >= 2};
}

ScanPath BuildScanPath(int side, ScanPathPoint start, const ScanPathPoint& end, const ScanPathSpeeds& speeds,
                       double overtravel, double move, double lePerc, double tePerc)
{
    const ScanSideFrame& f = kScanSideFrames[side & 3];
    start.x += f.shiftX * overtravel;
    start.y += f.shiftY * overtravel;
    double cx = end.x - start.x, cy = end.y - start.y;
    if (const double len = std::hypot(cx, cy); len > 0) {
        cx /= len;
        cy /= len;
    } else {
        cx = cy = 0;
    }
    const double nx = cy, ny = -cx;

    ScanPath p;
    p.rows[0] = {start.x, start.y, start.z, f.outX, f.outY, 0, speeds.edgeSpeed, speeds.edgeDensity};
    p.rows[1] = {start.x + f.stepX, start.y + f.stepY, start.z, 0, 0, 0, 0, 0};
    const double at[3] = {lePerc, 1 - 2 * tePerc, 1 - tePerc};
    const double speed[3] = {speeds.sideSpeed, speeds.edgeSpeed, speeds.edgeSpeed};
    const double density[3] = {speeds.sideDensity, speeds.sideDensity, speeds.edgeDensity};
    for (int k = 0; k < 3; ++k)
        p.rows[size_t(2 + k)] = {start.x + at[k] * (end.x - start.x), start.y + at[k] * (end.y - start.y), start.z,
                                 cx, cy, 0, speed[k], density[k]};
    p.rows[5] = {end.x, end.y, end.z, -f.outX, -f.outY, 0, 0, 0};
    p.approach = {start.x + move * nx, start.y + move * ny, start.z};
    p.retract = {end.x + move * nx, end.y + move * ny, end.z};
    return p;
}

} // namespace blade
