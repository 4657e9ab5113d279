#pragma once
// Work plane codes of the engine: "XY" 12, "YZ" 23, "ZX" 31.
namespace curve {

enum PlaneCode : int { PlaneXY = 12, PlaneYZ = 23, PlaneZX = 31 };

inline bool isKnownPlane(int plane)
{
    return plane == PlaneXY || plane == PlaneYZ || plane == PlaneZX;
}

} // namespace curve
