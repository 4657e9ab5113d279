#include "window/InsertDimValues.h"

#include "common/geometry/DegMath.h"
#include "drawcontrol/ElementStore.h"

#include <cmath>

namespace mainwindow {
namespace {

struct Code {
    const char* sax;
    int kind;
};
constexpr Code kCodes[] = {{"R", 2},    {"D", 3},        {"AM", 4}, {"AS", 5}, {"F", 12}, {"FMin", 13},
                           {"FMax", 14}, {"FMaxAbs", 15}, {"L", 16},  {"M", 17},  {"S", 18}};

double below180(double a) { return a > 180 ? a - 360 : a; }

} // namespace

void LineAxisAngles(double U, double V, double W, const QString& plane, double& main, double& secondary)
{
    double a = U, b = V;
    if (plane == QLatin1String("YZ"))
        a = V, b = W;
    else if (plane == QLatin1String("ZX"))
        a = W, b = U;
    const double a0 = geom::VectorAngleDeg(a, b);
    main = below180(a0);
    secondary = below180(a0 - 90);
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

DimValue InsertDimValue(plotwerk::ElementStore& store, const QString& plane, const QString& Sax)
{
    DimValue out;
    for (const Code& c : kCodes)
        if (Sax == QLatin1String(c.sax)) {
            out.known = true;
            out.kind = c.kind;
        }
    if (!out.known)
        return out;

    const double A = store.GetDoubleProp(QStringLiteral("A"));
    switch (out.kind) {
    case 2:
        out.value = A / 2;
        return out;
    case 3:
        out.value = A;
        return out;
    case 4:
    case 5: {
        double main = 0, secondary = 0;
        LineAxisAngles(store.GetDoubleProp(QStringLiteral("U")), store.GetDoubleProp(QStringLiteral("V")),
                       store.GetDoubleProp(QStringLiteral("W")), plane, main, secondary);
        out.value = out.kind == 4 ? main : secondary;
        return out;
    }
    case 16:
        out.value = store.Perimeter(store.GetBoolProp(QStringLiteral("Closed")));
        return out;
    case 17:
        out.value = store.FindMean(QStringLiteral("D"));
        return out;
    case 18:
        out.value = 6 * store.CalcSigma(QStringLiteral("D"));
        return out;
    default:
        break;
    }
    // The deviation extremes, both 0 for a source without a name or with fewer than two points.
    double maxPos = 0, maxNeg = 0;
    if (!store.GetPSeqName().isEmpty() && store.CountLines() > 1) {
        int np = 0, nn = 0;
        store.FindMaxErr(maxPos, maxNeg, np, nn);
    }
    switch (out.kind) {
    case 12:
        out.value = std::abs(maxPos - maxNeg);
        break;
    case 13:
        out.value = maxNeg;
        break;
    case 14:
        out.value = maxPos;
        break;
    default:
        out.value = std::abs(maxNeg) > std::abs(maxPos) ? std::abs(maxNeg) : std::abs(maxPos);
        break;
    }
    return out;
}

QString StoreDimension(plotwerk::ElementStore& store, const QString& source, const QString& plane,
                       const QString& Sax, const DimValue& value)
{
    double u = 0, v = 0, w = 0;
    PlaneNormal(plane, u, v, w);
    store.InitPSeq();
    store.SetDoubleProp(QStringLiteral("U"), u);
    store.SetDoubleProp(QStringLiteral("V"), v);
    store.SetDoubleProp(QStringLiteral("W"), w);
    if (value.known) {
        store.LoadLine(1, 0, 0, 0, 0, value.value, 0, 0, 0);
        store.SetDoubleProp(QStringLiteral("A"), value.kind);
    }
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
    store.SetStringProp(QStringLiteral("Rif"), source);
    const QString name = DimensionName(source, Sax);
    store.SavePseq(name);
    store.LoadPseqName(name);
    return name;
}

} // namespace mainwindow
