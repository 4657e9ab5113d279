#include "DimKindTable.h"

#include "Draw2D_angles.h"
#include "ElementStore.h"
#include "PSeq.h"
#include "PlaneAxes.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace plotwerk {
namespace dimtable {
namespace {

// clang-format off
constexpr KindInfo kKinds[] = {
    {1, 7, false, {"X", "Y", "Z", "PR", "PA", "Dia", "Rad"}},
    {2, 1, false, {"Rad"}},
    {3, 1, false, {"Dia"}},
    {4, 1, false, {"Ang"}},
    {5, 1, false, {"Ang"}},
    {6, 1, true, {"Dist"}},
    {7, 1, true, {"Dist"}},
    {8, 4, false, {"Ang", "Ang", "Ang", "Ang"}},
    {10, 1, true, {"Dist2D"}},
    {11, 2, true, {"Ang", "Ang"}},
    {12, 1, false, {"MinMax"}},
    {13, 1, false, {"Min"}},
    {14, 1, false, {"Max"}},
    {15, 1, false, {"AbsMax"}},
    {16, 1, false, {"Perim."}},
    {17, 1, false, {"Average"}},
    {18, 1, false, {"6*Sigma"}},
    {19, 3, true, {"BF-Off X", "BF-Off Y", "BF-Rot"}},
    {20, 7, false, {"MinMax", "Form", "Min", "Max", "MaxAbs", "SupUT", "InfLT"}},
};
// clang-format on

Point placeOf(const PSeq& e) { return Point{e.x, e.y, e.z, e.U, e.V, e.w, 0, 0, 0, 0}; }

double below180(double a) { return a > 180 ? a - 360 : a; }

// The direction angle of an element's (U, V, W) in the plane, [0, 360); 0 for no plane.
double directionAngle(const PSeq& e, const QString& plane)
{
    const PlaneAxes* ax = planeAxes(plane);
    if (!ax)
        return 0;
    const Point p = placeOf(e);
    return geom::VectorAngleDeg(p.*ax->m, p.*ax->n);
}

} // namespace

const KindInfo* kindOf(double A)
{
    for (const KindInfo& k : kKinds)
        if (A == k.A)
            return &k;
    return nullptr;
}

int rowsOf(double A)
{
    const KindInfo* k = kindOf(A);
    return k ? k->rows : 0;
}

bool needsSecondReference(double A)
{
    const KindInfo* k = kindOf(A);
    return k && k->twoReferences;
}

QStringList printLabels(double A)
{
    QStringList out;
    if (const KindInfo* k = kindOf(A))
        for (int i = 0; i < k->rows; ++i)
            out << QString::fromLatin1(k->labels[static_cast<size_t>(i)]);
    return out;
}

std::array<double, 7> positionValues(const PSeq& rif, const QString& plane)
{
    double pr = 0, pa = 0;
    if (const PlaneAxes* ax = planeAxes(plane)) {
        const Point p = placeOf(rif);
        pr = geom::Hypot2(p.*ax->p, p.*ax->q);
        pa = geom::VectorAngleDeg(p.*ax->p, p.*ax->q);
    }
    return {rif.x, rif.y, rif.z, pr, pa, rif.a, rif.a / 2};
}

std::array<double, 3> bestFitValues(const PSeq& line, const QString& plane)
{
    const PlaneAxes* ax = planeAxes(plane);
    if (!ax)
        return {0, 0, 0};
    const Point p = placeOf(line);
    return {p.*ax->p, p.*ax->q, below180(directionAngle(line, plane))};
}

double lineAxisAngle(const PSeq& line, const QString& plane, bool secondary)
{
    const double a0 = directionAngle(line, plane);
    return below180(secondary ? a0 - 90 : a0);
}

double distanceValue(double A, const PSeq& rif, const PSeq& rif1, const QString& plane, double D, double E)
{
    const PlaneAxes* ax = planeAxes(plane);
    const Point p = placeOf(rif), q = placeOf(rif1);
    const double da = ax ? q.*ax->p - p.*ax->p : 0, db = ax ? q.*ax->q - p.*ax->q : 0;
    const double add = D * rif.a * 0.5 + E * rif1.a * 0.5;
    if (A == 6)
        return std::abs(da) + add;
    if (A == 7)
        return std::abs(db) + add;
    return geom::Hypot2(da, db) + add;
}

FormValues formValues(const CurveStats& s)
{
    FormValues f;
    if (!s.hasPoints)
        return f;
    f.max = s.extremes.hi;
    f.min = s.extremes.lo;
    f.minMax = std::abs(f.max - f.min);
    // A tie keeps the magnitude of the largest deviation.
    f.maxAbs = std::abs(f.min) > std::abs(f.max) ? std::abs(f.min) : std::abs(f.max);
    f.twoWorst = 2 * f.maxAbs;
    f.supUT = s.SupUT;
    f.infLT = s.InfLT;
    return f;
}

CurveStats curveStats(const PSeq& e)
{
    CurveStats s;
    s.hasPoints = e.Count() > 0;
    if (s.hasPoints) {
        s.extremes = measures::deviationExtremes(e);
        measures::supInf(e, s.SupUT, s.InfLT);
    }
    s.perimeter = measures::perimeter(e, e.Closed);
    s.mean = measures::mean(e, QStringLiteral("D"));
    s.sigma = measures::sigma(e, QStringLiteral("D"));
    return s;
}

double curveValue(double A, const CurveStats& stats, int pointCount)
{
    if (A == 16)
        return stats.perimeter;
    if (A == 17)
        return stats.mean;
    if (A == 18)
        return 6 * stats.sigma;
    if (pointCount < 2)
        return 0;
    const FormValues f = formValues(stats);
    if (A == 12)
        return f.minMax;
    if (A == 13)
        return f.min;
    if (A == 14)
        return f.max;
    return f.maxAbs;
}

std::vector<double> rowValues(double A, const PSeq& rif, const PSeq* rif1, const QString& plane, double D, double E,
                              const CurveStats* stats)
{
    const KindInfo* k = kindOf(A);
    if (!k || (k->twoReferences && !rif1 && A != 19))
        return {};
    switch (k->A) {
    case 1: {
        const auto v = positionValues(rif, plane);
        return {v.begin(), v.end()};
    }
    case 2:
        return {rif.a / 2};
    case 3:
        return {rif.a};
    case 4:
    case 5:
        return {lineAxisAngle(rif, plane, k->A == 5)};
    case 6:
    case 7:
    case 10:
        return {distanceValue(A, rif, *rif1, plane, D, E)};
    case 8: {
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
        angles::CalcAllAngles(ElementAxis{rif.U, rif.V, rif.w}, a1, a2, a3, a4, plane);
        return {a1, a2, a3, a4};
    }
    case 11: {
        double ang = std::abs(directionAngle(rif, plane) - directionAngle(*rif1, plane));
        if (ang > 180)
            ang = 360 - ang;
        return {ang, 180 - ang};
    }
    case 19: {
        const auto v = bestFitValues(rif, plane);
        return {v.begin(), v.end()};
    }
    default:
        break;
    }
    const CurveStats own = stats ? CurveStats{} : curveStats(rif);
    const CurveStats& s = stats ? *stats : own;
    if (k->A == 20) {
        const FormValues f = formValues(s);
        return {f.minMax, f.twoWorst, f.min, f.max, f.maxAbs, f.supUT, f.infLT};
    }
    return {curveValue(A, s, rif.Count())};
}

std::vector<DimRowSpec> rowsFrom(const std::vector<double>& values, const std::vector<bool>& shown)
{
    std::vector<DimRowSpec> rows;
    rows.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        rows.push_back({i < shown.size() && shown[i], values[i]});
    return rows;
}

void WriteDimension(ElementStore& store, const QString& name, const DimensionSpec& spec)
{
    store.InitPSeq();
    store.SetDoubleProp(QStringLiteral("A"), spec.kind);
    store.SetDoubleProp(QStringLiteral("X"), spec.x);
    store.SetDoubleProp(QStringLiteral("Y"), spec.y);
    store.SetDoubleProp(QStringLiteral("Z"), spec.z);
    store.SetDoubleProp(QStringLiteral("U"), spec.u);
    store.SetDoubleProp(QStringLiteral("V"), spec.v);
    store.SetDoubleProp(QStringLiteral("W"), spec.w);
    for (const DimRowSpec& r : spec.rows)
        store.LoadLine(r.shown ? 1 : 0, 0, 0, 0, 0, r.actual, 0, 0, 0);
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
    store.SetStringProp(QStringLiteral("Rif"), spec.rif);
    if (!spec.rif1.isEmpty())
        store.SetStringProp(QStringLiteral("Rif1"), spec.rif1);
    if (spec.kind == 6 || spec.kind == 7 || spec.kind == 10) {
        store.SetDoubleProp(QStringLiteral("D"), spec.D);
        store.SetDoubleProp(QStringLiteral("E"), spec.E);
    }
    store.SavePseq(name);
}

void PlaneNormal(const QString& plane, double& u, double& v, double& w)
{
    u = v = w = 0;
    if (plane == QLatin1String("YZ"))
        u = 1;
    else if (plane == QLatin1String("ZX"))
        v = 1;
    else
        w = 1;
}

} // namespace dimtable
} // namespace plotwerk
