#pragma once
// The main program's own record of one measured point (the rotor definition keeps its profile
// points in them). Distinct from the drawing control's point record: the two are never
// converted into each other.

namespace core {

class Point {
public:
    double X = 0, Y = 0, Z = 0;   // position
    double u = 0, v = 0, w = 0;   // normal vector (i, j, k)
    double d = 0;                 // deviation
    double LT = 0;                // lower tolerance
    double UT = 0;                // upper tolerance
};

} // namespace core
