// Measures of the current element: its plane, nearest points, deviations and statistics.
#include "ElementStore.h"

#include "PlaneAxes.h"
#include "PointBox.h"

#include "common/geometry/DegMath.h"

#include <cmath>
#include <stdexcept>

namespace plotwerk {
namespace {

// Field names of FindMean; CalcSigma knows the first three and "D".
double Point::*meanField(const QString& name)
{
    if (name == QLatin1String("X")) return &Point::x;
    if (name == QLatin1String("Y")) return &Point::y;
    if (name == QLatin1String("Z")) return &Point::z;
    if (name == QLatin1String("U")) return &Point::U;
    if (name == QLatin1String("V")) return &Point::V;
    if (name == QLatin1String("W")) return &Point::w;
    if (name == QLatin1String("D")) return &Point::d;
    if (name == QLatin1String("UT")) return &Point::UT;
    if (name == QLatin1String("LT")) return &Point::LT;
    return nullptr;
}

bool isCurveOfTwo(const PSeq& e) { return e.EleType == QLatin1String("CRV") && e.Count() >= 2; }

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
    const auto& pts = pointsFromFirst();
    double hi = pts[0].d, lo = pts[0].d;
    size_t hiAt = 0, loAt = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].d > hi) {
            hi = pts[i].d;
            hiAt = i;
        }
        if (pts[i].d < lo) {
            lo = pts[i].d;
            loAt = i;
        }
    }
    MaxPosErr = hi;
    MaxNegErr = lo;
    MaxPosErrN = static_cast<int>(hiAt) + 1;
    MaxNegErrN = static_cast<int>(loAt) + 1;
}

void ElementStore::FindSupInf(double& SupUT, double& InfLT)
{
    const auto& pts = pointsFromFirst();
    const PSeq& e = current();
    for (const Point& p : pts) {
        const double ut = e.UseGenTols ? e.UT : p.UT;
        const double lt = e.UseGenTols ? e.LT : p.LT;
        const double over = p.d - ut;
        if (over > 0.0 && over > SupUT)
            SupUT = over;
        const double under = p.d - lt;
        if (under < 0.0 && under < InfLT)
            InfLT = under;
    }
}

double ElementStore::FindMean(const QString& Filed)
{
    const PSeq& e = current();
    if (!isCurveOfTwo(e))
        return 0.0;
    const auto field = meanField(Filed);
    if (!field)
        return 0.0;
    double sum = 0.0;
    for (const Point& p : e.points())
        sum += p.*field;
    return sum / static_cast<double>(e.Count());
}

double ElementStore::Perimeter(bool Closed)
{
    const PSeq& e = current();
    if (!isCurveOfTwo(e))
        return 0.0;
    const auto& pts = e.points();
    auto dist = [](const Point& a, const Point& b) {
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    double sum = 0.0;
    for (size_t i = 1; i < pts.size(); ++i)
        sum += dist(pts[i - 1], pts[i]);
    if (Closed)
        sum += dist(pts.back(), pts.front());
    return sum;
}

double ElementStore::CalcSigma(const QString& Field)
{
    const PSeq& e = current();
    if (!isCurveOfTwo(e))
        return 0.0;
    double Point::*field = nullptr;
    if (Field == QLatin1String("X") || Field == QLatin1String("Y") || Field == QLatin1String("Z")
        || Field == QLatin1String("D"))
        field = meanField(Field);
    if (!field)
        return 0.0;
    const auto& pts = e.points();
    const double n = static_cast<double>(pts.size());
    double sum = 0.0;
    for (const Point& p : pts)
        sum += p.*field;
    const double mean = sum / n;
    double squares = 0.0;
    for (const Point& p : pts) {
        const double dv = p.*field - mean;
        squares += dv * dv;
    }
    return std::sqrt(squares / (n - 1.0));
}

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
