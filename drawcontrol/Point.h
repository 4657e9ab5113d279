#pragma once
// One point of an element: position, normal vector, deviation, tolerances and a spare value.
// The field words of line access call the normal components "i", "j", "k".

namespace plotwerk {

struct Point {
    double x = 0.0, y = 0.0, z = 0.0;   // position
    double U = 0.0, V = 0.0, w = 0.0;   // normal vector
    double d = 0.0;                     // deviation
    double UT = 0.0;                    // upper tolerance of the point
    double LT = 0.0;                    // lower tolerance of the point
    double a = 0.0;                     // further value, set and read by the field word "a"
};

} // namespace plotwerk
