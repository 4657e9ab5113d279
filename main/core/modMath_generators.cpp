// Point generators of modMath: points along a segment or an arc, appended to the current
// element of the document's drawing.
#include "core/modMath.h"

#include "core/AppSettings.h"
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
void reserveRows(qint64 rows)
{
    if (rows <= 0)
        return;
    std::vector<plotwerk::Point>& points = core::mainWindow()->Draw2D1().GetPSeq()->points();
    points.reserve(points.size() + static_cast<size_t>(rows));
}

// The whole count of intervals for `intervals` (rounded half to even as before), checked
// against the limit before anything is generated: count + 1 points are made. A negative count
// (a negative density) makes no point, as before.
qint64 checkedIntervals(double intervals)
{
    const double limit = MaxPointsPerElement();
    const double rounded = std::nearbyint(intervals);
    if (std::isnan(rounded) || rounded + 1 > limit)
        throw TooManyPoints(rounded + 1, limit);
    return rounded < 0 ? -1 : static_cast<qint64>(rounded);
}

void linePoints(double x1, double y1, double x2, double y2, qint64 intervals, int normalSign, bool skipFirst,
                const QString& plane)
{
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    const double phi = VectorAngleDeg(x2 - x1, y2 - y1);
    const double step = intervals > 0 ? length / static_cast<double>(intervals) : 0.0;
    const double c = CosDeg(phi), s = SinDeg(phi);
    const double nx = CosDeg(phi + 90.0 * normalSign), ny = SinDeg(phi + 90.0 * normalSign);
    reserveRows(intervals + 1);
    for (qint64 i = skipFirst ? 1 : 0; i <= intervals; ++i)
        appendPoint(plane, x1 + static_cast<double>(i) * step * c, y1 + static_cast<double>(i) * step * s, nx, ny);
}

void arcPoints(double xc, double yc, double r, double a0, double step, qint64 last, int normalSign, bool skipFirst,
               const QString& plane)
{
    reserveRows(last + 1);
    for (qint64 i = skipFirst ? 1 : 0; i <= last; ++i) {
        const double a = a0 + static_cast<double>(i) * step;
        const double c = CosDeg(a), s = SinDeg(a);
        appendPoint(plane, xc + r * c, yc + r * s, normalSign * c, normalSign * s);
    }
}

// The signed sweep from start to end: counter-clockwise (sense 1, equal angles a full turn) or
// clockwise.
double sweepWithSense(double startAngle, double endAngle, int sense)
{
    double sweep = endAngle - startAngle;
    if (sense == 1) {
        if (sweep <= 0)
            sweep += 360.0;
    } else if (sweep > 0) {
        sweep -= 360.0;
    }
    return sweep;
}

} // namespace

TooManyPoints::TooManyPoints(double wantedPoints, double limitPoints)
    : std::overflow_error("more points for one element than the limit"), wanted(wantedPoints), limit(limitPoints)
{
}

double MaxPointsPerElement()
{
    const double limit = core::AppSettings.MaxPointsPerElement;
    return limit > 0 ? limit : 1e8;
}

double LinePointCount(double x1, double y1, double x2, double y2, double density)
{
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return std::nearbyint(std::fabs(length * density)) + 2;
}

double ArcPointCountWithSense(double radius, double startAngle, double endAngle, double density, int sense)
{
    const double length = std::fabs(radius * geom::kTwoPi * sweepWithSense(startAngle, endAngle, sense) / 360.0);
    return std::nearbyint(length * density) + 2;
}

void GenerateLinePoints(double x1, double y1, double x2, double y2, double density, int normalSign,
                        bool skipFirst, const QString& plane)
{
    if (x1 == x2 && y1 == y2)
        return;
    const qint64 intervals = checkedIntervals(LinePointCount(x1, y1, x2, y2, density) - 1);
    linePoints(x1, y1, x2, y2, intervals, normalSign, skipFirst, plane);
}

void GenerateLinePointsByCount(double x1, double y1, double x2, double y2, double count, int normalSign,
                               bool skipFirst, const QString& plane)
{
    // One point is the start point alone; fewer is nothing.
    const double whole = std::nearbyint(count);
    if (!(whole >= 1))
        return;
    const qint64 n = checkedIntervals(whole - 1) + 1;
    linePoints(x1, y1, x2, y2, n - 1, normalSign, skipFirst, plane);
}

void GenerateArcPoints(double xc, double yc, double radius, double startAngle, double endAngle, double density,
                       int normalSign, bool skipFirst, const QString& plane)
{
    const double length = std::fabs((startAngle - endAngle) / 360.0 * (radius * geom::kTwoPi));
    const qint64 intervals = checkedIntervals(std::nearbyint(length * density) + 1);
    arcPoints(xc, yc, radius, startAngle, (endAngle - startAngle) / static_cast<double>(intervals), intervals,
              normalSign, skipFirst, plane);
}

void GenerateArcPointsWithSense(double xc, double yc, double radius, double startAngle, double endAngle,
                                double density, int normalSign, bool skipFirst, const QString& plane, int sense)
{
    const double sweep = sweepWithSense(startAngle, endAngle, sense);
    const qint64 intervals = checkedIntervals(ArcPointCountWithSense(radius, startAngle, endAngle, density, sense) - 1);
    arcPoints(xc, yc, radius, startAngle, sweep / static_cast<double>(intervals), intervals, normalSign, skipFirst, plane);
}

void GenerateArcPointsByCount(double xc, double yc, double radius, double startAngle, double endAngle,
                              double count, int normalSign, bool skipFirst, const QString& plane)
{
    const double whole = std::nearbyint(count);
    if (!(whole >= 1))
        return;
    const qint64 n = checkedIntervals(whole - 1) + 1;
    const double step = n > 1 ? (endAngle - startAngle) / static_cast<double>(n - 1) : 0.0;
    arcPoints(xc, yc, radius, startAngle, step, n - 1, normalSign, skipFirst, plane);
}

} // namespace modMath
