#pragma once
// The first and second work-plane coordinates of anything with x, y and z (elements, points):
// "XY" sets x, y; "YZ" y, z; "ZX" z, x. The third coordinate is left as it is.
#include "airfoil/AirfoilGeometry.h"

#include <QString>

namespace blade {

template <typename WithXYZ>
void SetPlaneCoordinates(WithXYZ& e, const QString& wpl, airfoil::PlanePoint p)
{
    if (wpl == QLatin1String("YZ"))
        e.y = p.a, e.z = p.b;
    else if (wpl == QLatin1String("ZX"))
        e.z = p.a, e.x = p.b;
    else
        e.x = p.a, e.y = p.b;
}

} // namespace blade
