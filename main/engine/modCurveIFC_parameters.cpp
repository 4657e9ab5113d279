#include "engine/modCurveIFC_parameters.h"


namespace modCurveIFC {
namespace {

const QString kPlane = QStringLiteral("plane");

// plane, closed, external, material: the start of the functions that orient normals.
CurveParameters oriented(int function, const QString& plane, const QString& closed, const QString& external,
                         const QString& material)
{
    CurveParameters p(function);
    p.text(kPlane, plane)
        .text(QStringLiteral("closed"), closed)
        .text(QStringLiteral("external"), external)
        .text(QStringLiteral("material"), material);
    return p;
}

} // namespace

CurveParameters CurveCalcVectors(const QString& plane, const QString& closed, const QString& external,
                                 const QString& material, double threshold, int intermediate, const QString& sort,
                                 double minline)
{
    CurveParameters p = oriented(1, plane, closed, external, material);
    p.real(QStringLiteral("threshold"), threshold)
        .integer(QStringLiteral("intermediate"), intermediate)
        .real(QStringLiteral("minline"), minline)
        .text(QStringLiteral("sort"), sort);
    return p;
}

CurveParameters CurveInvert(const QString& plane, bool invertDirection, bool invertSequence)
{
    CurveParameters p(2);
    p.text(kPlane, plane).flag(QStringLiteral("invertdirection"), invertDirection).flag(QStringLiteral("invertsequence"), invertSequence);
    return p;
}

CurveParameters CurveRadiusCorrection(const QString& plane, const QString& closed, const QString& external,
                                      const QString& material, double radius, const QString& sort)
{
    CurveParameters p = oriented(3, plane, closed, external, material);
    p.real(QStringLiteral("radius_corr"), radius).text(QStringLiteral("sort"), sort);
    return p;
}

CurveParameters CurveCompare(const QString& plane, const QString& closed, const QString& external,
                             const QString& material, int evaluationPlace, int evaluationDirection, double nomtol)
{
    CurveParameters p = oriented(4, plane, closed, external, material);
    p.real(QStringLiteral("nomtol"), nomtol)
        .integer(QStringLiteral("EvaluationPlace"), evaluationPlace)
        .integer(QStringLiteral("EvaluationDirection"), evaluationDirection);
    return p;
}

CurveParameters CurveBestFit(const QString& plane, const QString& closed, const QString& xshift,
                             const QString& yshift, const QString& rotation, int method)
{
    CurveParameters p(6);
    p.text(kPlane, plane).text(QStringLiteral("minimize"), QStringLiteral("Y"));
    if (method == 0)
        p.text(QStringLiteral("method"), QStringLiteral("curve"));
    else if (method == 1)
        p.text(QStringLiteral("method"), QStringLiteral("point"));
    p.text(QStringLiteral("closed"), closed)
        .text(QStringLiteral("xshift"), xshift)
        .text(QStringLiteral("yshift"), yshift)
        .text(QStringLiteral("rotation"), rotation);
    return p;
}

CurveParameters CurveIntersectLine(const QString& plane, const QString& closed, double x, double y, double z,
                                   double angle)
{
    CurveParameters p(7);
    p.text(kPlane, plane).text(QStringLiteral("closed"), closed);
    p.reals({{"xline", x}, {"yline", y}, {"zline", z}, {"angle", angle}});
    return p;
}

CurveParameters CurveIntersectCircle(const QString& plane, const QString& closed, double x, double y, double z,
                                     double diameter)
{
    CurveParameters p(8);
    p.text(kPlane, plane).text(QStringLiteral("closed"), closed);
    p.reals({{"xcircle", x}, {"ycircle", y}, {"zcircle", z}, {"diameter", diameter}});
    return p;
}

CurveParameters CurveCircleCenter(const QString& plane, double x, double y, double z, double diameter,
                                  double angle, int centerType)
{
    CurveParameters p(10);
    p.text(kPlane, plane);
    p.reals({{"xstart", x}, {"ystart", y}, {"zstart", z}, {"diameter", diameter}, {"angle", angle}});
    p.integer(QStringLiteral("centertype"), centerType);
    return p;
}

CurveParameters CurveLineFit(const QString& plane, bool materialLeft)
{
    CurveParameters p(11);
    p.text(kPlane, plane).text(QStringLiteral("material"), materialLeft ? QStringLiteral("L") : QStringLiteral("R"));
    return p;
}

CurveParameters CurveFitCircle(const QString& plane, const QString& algorithm, double x, double y, double z,
                               double radius, bool notExternal)
{
    CurveParameters p(12);
    p.text(kPlane, plane).text(QStringLiteral("algorithm"), algorithm);
    const struct {
        const char* key;
        double value;
    } fixed[] = {{"xcenter", x}, {"ycenter", y}, {"zcenter", z}, {"radius", radius}};
    for (const auto& f : fixed)
        if (f.value != kNotGiven)
            p.real(QLatin1String(f.key), f.value);
    p.text(QStringLiteral("external"), notExternal ? QStringLiteral("N") : QStringLiteral("Y"));
    return p;
}

CurveParameters CurveFilter(const QString& plane, const QString& closed, const QString& filter,
                            const QString& filterType, const QString& filterFactor)
{
    CurveParameters p(13);
    p.text(kPlane, plane)
        .text(QStringLiteral("closed"), closed)
        .text(QStringLiteral("filter"), filter)
        .text(QStringLiteral("filter_type"), filterType)
        .text(QStringLiteral("filter_factor"), filterFactor);
    return p;
}

CurveParameters CurveIntersectCurve(const QString& plane, const QString& closed1, const QString& closed2)
{
    CurveParameters p(14);
    p.text(kPlane, plane).text(QStringLiteral("closed1"), closed1).text(QStringLiteral("closed2"), closed2);
    return p;
}

CurveParameters CurveAutoSegment(const QString& plane, int algorithm, double maxFormError, double maxCircleRadius)
{
    CurveParameters p(16);
    p.integer(QStringLiteral("Algorithm"), algorithm)
        .text(kPlane, plane)
        .real(QStringLiteral("MaxFormError"), maxFormError)
        .real(QStringLiteral("MaxCircleRadius"), maxCircleRadius);
    return p;
}

CurveParameters CurveProfileShiftParameters(double diameter, const QString& sortZ)
{
    CurveParameters p(17);
    p.real(QStringLiteral("Diameter"), diameter).text(QStringLiteral("SortZ"), sortZ);
    return p;
}

CurveParameters CurveMeanLine(const QString& plane, int leDir, double lePerc, double tePerc)
{
    CurveParameters p(18);
    p.text(kPlane, plane).integer(QStringLiteral("le_dir"), leDir);
    p.reals({{"le_perc", lePerc}, {"te_perc", tePerc}});
    return p;
}

CurveParameters CurveUniformPoints(const QString& plane, const QString& closed, const QString& external,
                                   const QString& material, const QString& mode, double value)
{
    CurveParameters p = oriented(19, plane, closed, external, material);
    p.text(QStringLiteral("mode"), mode).real(QStringLiteral("value"), value);
    return p;
}

} // namespace modCurveIFC
