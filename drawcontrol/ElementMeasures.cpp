#include "ElementMeasures.h"

#include "PSeq.h"

#include <cmath>

namespace plotwerk {
namespace measures {
namespace {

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

} // namespace

DeviationExtremes deviationExtremes(const PSeq& e)
{
    const auto& pts = e.points();
    DeviationExtremes out;
    out.hi = out.lo = pts[0].d;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].d > out.hi) {
            out.hi = pts[i].d;
            out.hiN = static_cast<int>(i) + 1;
        }
        if (pts[i].d < out.lo) {
            out.lo = pts[i].d;
            out.loN = static_cast<int>(i) + 1;
        }
    }
    return out;
}

void supInf(const PSeq& e, double& SupUT, double& InfLT)
{
    for (const Point& p : e.points()) {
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

double mean(const PSeq& e, const QString& field)
{
    const auto f = meanField(field);
    if (!isCurveOfTwo(e) || !f)
        return 0.0;
    double sum = 0.0;
    for (const Point& p : e.points())
        sum += p.*f;
    return sum / static_cast<double>(e.Count());
}

double perimeter(const PSeq& e, bool closed)
{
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
    if (closed)
        sum += dist(pts.back(), pts.front());
    return sum;
}

double sigma(const PSeq& e, const QString& field)
{
    if (!isCurveOfTwo(e))
        return 0.0;
    double Point::*f = nullptr;
    if (field == QLatin1String("X") || field == QLatin1String("Y") || field == QLatin1String("Z")
        || field == QLatin1String("D"))
        f = meanField(field);
    if (!f)
        return 0.0;
    const auto& pts = e.points();
    const double n = static_cast<double>(pts.size());
    double sum = 0.0;
    for (const Point& p : pts)
        sum += p.*f;
    const double m = sum / n;
    double squares = 0.0;
    for (const Point& p : pts) {
        const double dv = p.*f - m;
        squares += dv * dv;
    }
    return std::sqrt(squares / (n - 1.0));
}

} // namespace measures
} // namespace plotwerk
