#pragma once
// Geometry of direct measuring on a controller: the approach and scan directions offered per
// scan plane, the start vector and direction point of a scan, the side a probed point is
// corrected to, and the material letter of the radius correction after a run. Qt-free.
#include <array>

namespace directmeasure {

using Vec3 = std::array<double, 3>;

// Texts of the approach items of plane 0 "XY", 1 "YZ", 2 "ZX" (four each).
const std::array<const char*, 4>& ApproachItems(int plane);
// Texts of the two scan-direction items for a plane and approach index.
std::array<const char*, 2> ScanDirectionItems(int plane, int approach);

struct ScanGeometry {
    Vec3 startVector{};    // from the surface towards the probe, opposite to the approach
    Vec3 directionPoint{}; // lastPos with one coordinate moved by sign x step
};
// Start vector and direction point of a scan; scanDirection 0 is the first item (sign +1),
// 1 the second (sign -1). Steps: 1 in "XY", 0.5 in "YZ" and "ZX".
ScanGeometry ScanStart(int plane, int approach, int scanDirection, const Vec3& lastPos);

// Index into "+X", "-X", "+Y", "-Y", "+Z", "-Z" of the probing direction: the axis of the
// largest move from q (before the hit) to p (earlier axis on ties), "+" for a positive move.
int ApproachDirection(const Vec3& p, const Vec3& q);
// The point moved by r along direction index 0..5 (another index leaves it).
Vec3 MoveAlong(const Vec3& p, int direction, double r);

// Material letter of the radius correction: "R" material left of travel, "L" right.
char MaterialLetter(int approach, int scanDirection);

} // namespace directmeasure
