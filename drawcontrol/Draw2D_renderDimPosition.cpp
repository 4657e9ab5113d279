// Position dimensions: the coordinates, polar values, diameter and radius of an element (kind 1)
// and the shift and rotation found by a best fit (kind 19), each as a boxed table on a leader.
#include "DimDrawer.h"
#include "DimKinds.h"
#include "DimLabelBox.h"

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
        .draw({{QStringLiteral(" X"), c.value(1)},
               {QStringLiteral(" Y"), c.value(2)},
               {QStringLiteral(" Z"), c.value(3)},
               {QStringLiteral(" PR"), c.value(4)},
               {QStringLiteral(" PA"), c.value(5)},
               {QStringLiteral(" D"), c.value(6)},
               {QStringLiteral(" R"), c.value(7)}});
}

void bestFit(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    DimLabelBox(dr, c.LabelWidth, true)
        .draw({{QLatin1Char(' ') + c.call.wplane.left(1), c.value(1)},
               {QLatin1Char(' ') + c.call.wplane.right(1), c.value(2)},
               {QStringLiteral(" Rot"), c.value(3)}});
}

} // namespace dimkinds
} // namespace plotwerk
