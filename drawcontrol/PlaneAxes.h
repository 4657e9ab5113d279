#pragma once
// Which point fields a work plane or a rotation axis takes, in order: the two in-plane
// coordinates (p, q), the third coordinate c, and the matching normal components (m, n, o).
#include "Point.h"

#include <QString>

namespace plotwerk {

struct PlaneAxes {
    double Point::*p;
    double Point::*q;
    double Point::*c;
    double Point::*m;
    double Point::*n;
    double Point::*o;
};

inline constexpr PlaneAxes kPlaneXY{&Point::x, &Point::y, &Point::z, &Point::U, &Point::V, &Point::w};
inline constexpr PlaneAxes kPlaneYZ{&Point::y, &Point::z, &Point::x, &Point::V, &Point::w, &Point::U};
inline constexpr PlaneAxes kPlaneZX{&Point::z, &Point::x, &Point::y, &Point::w, &Point::U, &Point::V};

// The plane words "XY", "YZ", "ZX" (exact); nullptr for any other word.
inline const PlaneAxes* planeAxes(const QString& word)
{
    if (word == QLatin1String("XY"))
        return &kPlaneXY;
    if (word == QLatin1String("YZ"))
        return &kPlaneYZ;
    if (word == QLatin1String("ZX"))
        return &kPlaneZX;
    return nullptr;
}

// The plane across a rotation axis: "Z" -> XY, "X" -> YZ, "Y" -> ZX (exact); nullptr otherwise.
inline const PlaneAxes* axisPlane(const QString& axis)
{
    if (axis == QLatin1String("Z"))
        return &kPlaneXY;
    if (axis == QLatin1String("X"))
        return &kPlaneYZ;
    if (axis == QLatin1String("Y"))
        return &kPlaneZX;
    return nullptr;
}

// The coordinate and the normal component of an axis word "X", "Y", "Z" (exact);
// nullptr for both otherwise.
struct AxisFields {
    double Point::*pos = nullptr;
    double Point::*nor = nullptr;
};

inline AxisFields axisFields(const QString& axis)
{
    if (axis == QLatin1String("X"))
        return {&Point::x, &Point::U};
    if (axis == QLatin1String("Y"))
        return {&Point::y, &Point::V};
    if (axis == QLatin1String("Z"))
        return {&Point::z, &Point::w};
    return {};
}

} // namespace plotwerk
