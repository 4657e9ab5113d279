#include "window/ViewMath.h"

#include <algorithm>
#include <cmath>

namespace mainwindow {

void Extents::fold(double x0, double y0, double z0, double x1, double y1, double z1)
{
    if (!counted) {
        xmin = x0, ymin = y0, zmin = z0, xmax = x1, ymax = y1, zmax = z1;
        counted = true;
        return;
    }
    xmin = std::min(xmin, x0), ymin = std::min(ymin, y0), zmin = std::min(zmin, z0);
    xmax = std::max(xmax, x1), ymax = std::max(ymax, y1), zmax = std::max(zmax, z1);
}

void Extents::fold(const Extents& other)
{
    if (other.counted)
        fold(other.xmin, other.ymin, other.zmin, other.xmax, other.ymax, other.zmax);
}

void Extents::inPlane(const QString& plane, double& hmin, double& hmax, double& vmin, double& vmax) const
{
    if (plane == QLatin1String("YZ")) {
        hmin = ymin, hmax = ymax, vmin = zmin, vmax = zmax;
    } else if (plane == QLatin1String("ZX")) {
        hmin = zmin, hmax = zmax, vmin = xmin, vmax = xmax;
    } else {
        hmin = xmin, hmax = xmax, vmin = ymin, vmax = ymax;
    }
}

void BaseWindow(double frameWidth, double frameHeight, double yAmp, double& width, double& height)
{
    width = height = 100.0;
    if (!(frameWidth > 0) || !(frameHeight > 0) || !(yAmp > 0))
        return;
    const double k = frameWidth / frameHeight * yAmp;
    if (k >= 1)
        width = 100.0 * k;
    else
        height = 100.0 / k;
}

View AutoZoom(const Extents& box, const QString& plane, double baseWidth, double baseHeight)
{
    View v;
    if (!box.counted)
        return v;
    double hmin, hmax, vmin, vmax;
    box.inPlane(plane, hmin, hmax, vmin, vmax);
    v.DMovX = (hmin + hmax) / 2;
    v.DMovY = (vmin + vmax) / 2;
    double s = (hmax - hmin) / baseWidth;
    const double sv = (vmax - vmin) / baseHeight;
    if (sv > s)
        s = sv;
    v.ScaleFac = (s > 0 && std::isfinite(s)) ? s : 1.0;
    return v;
}

double AxisStep(double s)
{
    struct Row {
        double below, step;
    };
    static constexpr Row kSteps[] = {
        {0.0002, 0.0001}, {0.0004, 0.0005}, {0.002, 0.001}, {0.004, 0.005}, {0.02, 0.01}, {0.04, 0.05},
        {0.2, 0.1},       {0.4, 0.5},       {2, 1},         {4, 5},         {20, 10},     {40, 50},
        {200, 100},       {400, 500},       {2000, 1000},   {4000, 5000},
    };
    for (const Row& r : kSteps)
        if (s < r.below)
            return r.step;
    return s;
}

View ZoomToBox(const View& v, double x0, double x1, double y0, double y1, double xmin, double xmax, double ymin,
               double ymax)
{
    View out = v;
    if (std::abs(x0 - x1) < 1e-7)
        x0 = x1 + 1e-7;
    if (std::abs(y0 - y1) < 1e-7)
        y0 = y1 + 1e-7;
    out.DMovX = v.DMovX + (x0 + x1) / 2 - (xmin + xmax) / 2;
    out.DMovY = v.DMovY + (y0 + y1) / 2 - (ymin + ymax) / 2;
    const double w = xmax - xmin, h = ymax - ymin;
    if (!(w > 0.001) || !(h > 0))
        return out;
    const double k = w / h;
    const double f = std::abs(x0 - x1) / std::abs(y0 - y1) >= k ? w / std::abs(x0 - x1) : h / std::abs(y0 - y1);
    out.ScaleFac = v.ScaleFac / f * 1.1;
    return out;
}

bool ZoomWindow(View& v, double x1, double y1, double x2, double y2, double xmin, double xmax, double ymin,
                double ymax)
{
    if (std::abs(x1 - x2) < 1e-7 || std::abs(y1 - y2) < 1e-7)
        return false;
    const double w = xmax - xmin, h = ymax - ymin;
    v.DMovX += (x1 + x2) / 2 - (xmin + xmax) / 2;
    v.DMovY += (y1 + y2) / 2 - (ymin + ymax) / 2;
    if (w > 0.001 && h > 0) {
        const double r = std::abs(x1 - x2) / std::abs(y1 - y2) >= w / h ? w / std::abs(x1 - x2)
                                                                       : h / std::abs(y1 - y2);
        v.ScaleFac /= r;
    }
    return true;
}

double Magnification(double drawWidthTwips, double twipsPerMM, double windowWidth)
{
    if (!(twipsPerMM > 0) || !(windowWidth > 0))
        return 0.0;
    return drawWidthTwips * 0.95 / twipsPerMM / windowWidth;
}

double ScaleForMagnification(double scaleFac, double drawWidthTwips, double twipsPerMM, double windowWidth,
                             double millimetres)
{
    if (!(millimetres > 0) || !std::isfinite(millimetres))
        return scaleFac;
    const double now = Magnification(drawWidthTwips, twipsPerMM, windowWidth);
    if (!(now > 0))
        return scaleFac;
    return scaleFac * now / millimetres;
}

QString ChooseWorkPlane(double dx, double dy, double dz)
{
    double m = dz;
    QString plane = QStringLiteral("XY");
    if (dx < m) {
        m = dx;
        plane = QStringLiteral("YZ");
    }
    if (dy < m)
        plane = QStringLiteral("ZX");
    return plane;
}

bool ScaleFacInRange(double scaleFac) { return scaleFac >= kMinScaleFac && scaleFac <= kMaxScaleFac; }

bool ViewOffsetInRange(double offset) { return std::fabs(offset) <= kMaxViewOffset; }

QString ViewValueRefusal(const QString& value)
{
    return QStringLiteral("The view value \"%1\" is out of range: the zoom factor must lie between 1e-12 and 1e150, "
                          "the offsets between -1e150 and 1e150.")
        .arg(value);
}

bool AxisDivisionValid(double step) { return std::isfinite(step) && step > 0; }

} // namespace mainwindow
