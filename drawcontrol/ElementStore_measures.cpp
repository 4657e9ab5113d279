// Measures of the current element: its plane, nearest points, deviations and statistics.
#include "ElementStore.h"

#include "ElementMeasures.h"

#include "PlaneAxes.h"
#include "PointBox.h"

#include "common/geometry/DegMath.h"

#include <cmath>
#include <stdexcept>

namespace plotwerk {
namespace {

// Position (0-based) and distance of the point nearest to (a, b) in the plane; the first point
// wins ties. An unknown plane counts every distance as 0.
struct Nearest {
    size_t at = 0;
    double dist = ElementStore::kNoDistance;
};

Nearest nearestTo(const std::vector<Point>& pts, double a, double b, const QString& wplane)
{
    Nearest best;
    const PlaneAxes* ax = planeAxes(wplane);
    if (!ax) {
        if (!pts.empty())
            best.dist = 0.0;
        return best;
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        const double d = geom::Hypot2(pts[i].*(ax->p) - a, pts[i].*(ax->q) - b);
        if (d < best.dist) {
            best.dist = d;
            best.at = i;
        }
    }
    return best;
}

} // namespace

QString ElementStore::FindWPlane()
{
    const auto& pts = pointsFromFirst();
    if (pts.size() == 1)
        return QString();
    PointBox box(pts[0]);
    for (const Point& p : pts)
        box.add(p);
    const double dx = box.hi[0] - box.lo[0], dy = box.hi[1] - box.lo[1], dz = box.hi[2] - box.lo[2];
    if (dy > dx && dz > dx)
        return QStringLiteral("YZ");
    if (dx > dy && dz > dy)
        return QStringLiteral("ZX");
    return QStringLiteral("XY");
}

void ElementStore::FindCurrentDev(double x, double y, int& imin, double& dcurr, const QString& wplane)
{
    const auto& pts = pointsFromFirst();
    const Nearest best = nearestTo(pts, x, y, wplane);
    imin = static_cast<int>(best.at) + 1;
    dcurr = pts[best.at].d;
}

int ElementStore::FindNearestTo(double X1, double Y1, const QString& wplane)
{
    return static_cast<int>(nearestTo(current().points(), X1, Y1, wplane).at) + 1;
}

double ElementStore::FindMinDistTo(double X1, double Y1, const QString& wplane)
{
    return nearestTo(current().points(), X1, Y1, wplane).dist;
}

QVariant ElementStore::LinearizeCurve(const QString& wplane, double& Ext)
{
    if (Ext == 0.0)
        Ext = Perimeter(false);
    auto& pts = current().points();
    if (pts.empty())
        throw std::out_of_range("LinearizeCurve: the element has no points");
    const PlaneAxes* ax = planeAxes(wplane);
    if (!ax)
        return QVariant();
    const double step = Ext / static_cast<double>(pts.size());
    for (size_t k = 0; k < pts.size(); ++k) {
        Point& p = pts[k];
        p.*(ax->p) = static_cast<double>(k) * step;
        p.*(ax->q) = 0.0;
        p.*(ax->m) = 0.0;
        p.*(ax->n) = 1.0;
    }
    return QVariant();
}

void ElementStore::FindMaxErr(double& MaxPosErr, double& MaxNegErr, int& MaxPosErrN, int& MaxNegErrN)
{
    if (current().Count() == 0)
        pointsFromFirst(); // says which element has no points
    const measures::DeviationExtremes x = measures::deviationExtremes(current());
    MaxPosErr = x.hi;
    MaxNegErr = x.lo;
    MaxPosErrN = x.hiN;
    MaxNegErrN = x.loN;
}

void ElementStore::FindSupInf(double& SupUT, double& InfLT)
{
    if (current().Count() == 0)
        pointsFromFirst();
    measures::supInf(current(), SupUT, InfLT);
}

double ElementStore::FindMean(const QString& Filed) { return measures::mean(current(), Filed); }
double ElementStore::Perimeter(bool Closed) { return measures::perimeter(current(), Closed); }
double ElementStore::CalcSigma(const QString& Field) { return measures::sigma(current(), Field); }

double ElementStore::Average(const QString& sAverageAxis)
{
    const auto field = axisFields(sAverageAxis).pos;
    if (!field)
        return 0.0;
    const auto& pts = pointsFromFirst();
    double sum = 0.0;
    for (const Point& p : pts)
        sum += p.*field;
    return sum / static_cast<double>(pts.size());
}

} // namespace plotwerk
