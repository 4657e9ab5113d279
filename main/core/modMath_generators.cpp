// Point generators of modMath: points along a segment or an arc, appended to the current
// element of the document's drawing.
#include "core/modMath.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

#include <cmath>
#include <stdexcept>

namespace modMath {
namespace {

// Puts the in-plane position (p1, p2) and normal (n1, n2) on the plane's axes; the third
// coordinate, the third normal component, the deviation and the tolerances are 0.
void appendPoint(const QString& plane, double p1, double p2, double n1, double n2)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (plane == QLatin1String("XY"))
        d.LoadLine(p1, p2, 0, n1, n2, 0, 0, 0, 0);
    else if (plane == QLatin1String("YZ"))
        d.LoadLine(0, p1, p2, 0, n1, n2, 0, 0, 0);
    else if (plane == QLatin1String("ZX"))
        d.LoadLine(p2, 0, p1, n2, 0, n1, 0, 0, 0);
}

// Room for the rows about to be appended, so a long run does not grow the element step by step.
void reserveRows(int rows)
{
    if (rows <= 0)
        return;
    std::vector<plotwerk::Point>& points = core::mainWindow()->Draw2D1().GetPSeq()->points();
    points.reserve(points.size() + static_cast<size_t>(rows));
}

int roundedCount(double value)
{
    qint32 n = 0;
    if (!numtext::RoundToInt32(value, &n))
        throw std::overflow_error("point count out of range");
    return n;
}

void linePoints(double x1, double y1, double x2, double y2, int intervals, int normalSign, bool skipFirst,
                const QString& plane)
{
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    const double phi = VectorAngleDeg(x2 - x1, y2 - y1);
    const double step = intervals > 0 ? length / intervals : 0.0;
    const double c = CosDeg(phi), s = SinDeg(phi);
    const double nx = CosDeg(phi + 90.0 * normalSign), ny = SinDeg(phi + 90.0 * normalSign);
    reserveRows(intervals + 1);
    for (int i = skipFirst ? 1 : 0; i <= intervals; ++i)
        appendPoint(plane, x1 + i * step * c, y1 + i * step * s, nx, ny);
}

void arcPoints(double xc, double yc, double r, double a0, double step, int last, int normalSign, bool skipFirst,
               const QString& plane)
{
    reserveRows(last + 1);
    for (int i = skipFirst ? 1 : 0; i <= last; ++i) {
        const double a = a0 + i * step;
        const double c = CosDeg(a), s = SinDeg(a);
        appendPoint(plane, xc + r * c, yc + r * s, normalSign * c, normalSign * s);
    }
}

} // namespace

void GenerateLinePoints(double x1, double y1, double x2, double y2, double density, int normalSign,
                        bool skipFirst, const QString& plane)
{
    if (x1 == x2 && y1 == y2)
        return;
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    const int intervals = roundedCount(std::fabs(length * density)) + 1;
    linePoints(x1, y1, x2, y2, intervals, normalSign, skipFirst, plane);
}

void GenerateLinePointsByCount(double x1, double y1, double x2, double y2, double count, int normalSign,
                               bool skipFirst, const QString& plane)
{
    // One point is the start point alone; fewer is nothing.
    const int n = roundedCount(count);
    if (n < 1)
        return;
    linePoints(x1, y1, x2, y2, n - 1, normalSign, skipFirst, plane);
}

void GenerateArcPoints(double xc, double yc, double radius, double startAngle, double endAngle, double density,
                       int normalSign, bool skipFirst, const QString& plane)
{
    const double length = std::fabs((startAngle - endAngle) / 360.0 * (radius * geom::kTwoPi));
    const int intervals = roundedCount(length * density) + 1;
    arcPoints(xc, yc, radius, startAngle, (endAngle - startAngle) / intervals, intervals, normalSign, skipFirst,
              plane);
}

void GenerateArcPointsWithSense(double xc, double yc, double radius, double startAngle, double endAngle,
                                double density, int normalSign, bool skipFirst, const QString& plane, int sense)
{
    double sweep = endAngle - startAngle;
    if (sense == 1) {
        if (sweep <= 0)
            sweep += 360.0;
    } else if (sweep > 0) {
        sweep -= 360.0;
    }
    const double length = std::fabs(radius * geom::kTwoPi * sweep / 360.0);
    const int intervals = roundedCount(length * density) + 1;
    arcPoints(xc, yc, radius, startAngle, sweep / intervals, intervals, normalSign, skipFirst, plane);
}

void GenerateArcPointsByCount(double xc, double yc, double radius, double startAngle, double endAngle,
                              double count, int normalSign, bool skipFirst, const QString& plane)
{
    const int n = roundedCount(count);
    if (n < 1)
        return;
    const double step = n > 1 ? (endAngle - startAngle) / (n - 1) : 0.0;
    arcPoints(xc, yc, radius, startAngle, step, n - 1, normalSign, skipFirst, plane);
}

} // namespace modMath
