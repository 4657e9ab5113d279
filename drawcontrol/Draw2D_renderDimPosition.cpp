// Position dimensions: the coordinates, polar values, diameter and radius of an element (kind 1)
// and the shift and rotation found by a best fit (kind 19), each as a boxed table on a leader.
#include "DimDrawer.h"
#include "DimKinds.h"
#include "DimLabelBox.h"
#include "PlaneAxes.h"

#include "common/geometry/DegMath.h"

namespace plotwerk {
namespace dimkinds {

void position(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    // A circle's leader starts at its edge nearest the label; from its centre when the label
    // stands on the centre.
    if (c.rifType == QLatin1String("CIR")) {
        const double d = geom::Hypot2(c.lx - c.px, c.ly - c.py);
        if (d != 0) {
            c.px += (c.lx - c.px) * c.RifRadius / d;
            c.py += (c.ly - c.py) * c.RifRadius / d;
        }
    }
    DimLabelBox(dr, c.LabelWidth, true)
        .draw({{QStringLiteral(" X"), c.rif.x},
               {QStringLiteral(" Y"), c.rif.y},
               {QStringLiteral(" Z"), c.rif.z},
               {QStringLiteral(" PR"), c.PolarRadius},
               {QStringLiteral(" PA"), c.PolarAngle},
               {QStringLiteral(" D"), c.rifA},
               {QStringLiteral(" R"), c.RifRadius}});
}

void bestFit(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const PlaneAxes* ax = planeAxes(c.call.wplane);
    const double first = ax ? c.rif.*ax->p : 0, second = ax ? c.rif.*ax->q : 0;
    DimLabelBox(dr, c.LabelWidth, true)
        .draw({{QLatin1Char(' ') + c.call.wplane.left(1), first},
               {QLatin1Char(' ') + c.call.wplane.right(1), second},
               {QStringLiteral(" Rot"), c.RifDirAngle}});
}

} // namespace dimkinds
} // namespace plotwerk
