#include "window/ScreenMeasure.h"

#include "common/geometry/DegMath.h"
#include "drawcontrol/PlaneAxes.h"

namespace mainwindow {

MeasureFigures MeasureOnPlane(const QString& plane, const plotwerk::Point& p1, const plotwerk::Point& p2)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax)
        ax = &plotwerk::kPlaneXY;
    const double a1 = p1.*(ax->p), b1 = p1.*(ax->q), a2 = p2.*(ax->p), b2 = p2.*(ax->q);
    MeasureFigures f;
    f.distance = geom::Hypot2(a1 - a2, b1 - b2);
    f.delta1 = a2 - a1;
    f.delta2 = b2 - b1;
    f.angle = geom::VectorAngleDeg(f.delta1, f.delta2);
    return f;
}

void DifferenceLabelKeys(const QString& plane, QString& first, QString& second)
{
    const QString dx = QStringLiteral("SCRMEA06"), dy = QStringLiteral("SCRMEA07"), dz = QStringLiteral("SCRMEA08");
    if (plane == QLatin1String("YZ"))
        first = dy, second = dz;
    else if (plane == QLatin1String("ZX"))
        first = dz, second = dx;
    else
        first = dx, second = dy;
}

} // namespace mainwindow
