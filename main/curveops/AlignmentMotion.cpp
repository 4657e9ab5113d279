#include "curveops/AlignmentMotion.h"

#include "core/modMath.h"
#include "drawcontrol/ElementStore.h"

namespace curveops {

AlignmentPlaneNames AlignmentPlaneOf(const QString& plane)
{
    if (plane == QLatin1String("YZ"))
        return {QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("V"), QStringLiteral("W")};
    if (plane == QLatin1String("ZX"))
        return {QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("W"), QStringLiteral("U")};
    return {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("U"), QStringLiteral("V")};
}

double AlignmentAngleFromLine(double na, double nb, int k)
{
    const double alpha = modMath::VectorAngleDeg(na, nb);
    double beta = alpha;
    switch (k) {
    case 1:
        beta = alpha - 90;
        if (beta < 0)
            beta += 360;
        break;
    case 2:
        beta = alpha + 180;
        if (beta > 360)
            beta -= 360;
        break;
    case 3:
        beta = alpha + 90;
        if (beta > 360)
            beta -= 360;
        break;
    default:
        break;
    }
    if (beta > 180)
        beta -= 360;
    return -beta;
}

void AlignAllElements(plotwerk::ElementStore& store, const QString& plane, const AlignmentMotion& m)
{
    const AlignmentPlaneNames p = AlignmentPlaneOf(plane);
    double sx = m.dA, sy = m.dB, sz = 0;  // the shift on the store's axes
    if (plane == QLatin1String("YZ")) {
        sx = 0;
        sy = m.dA;
        sz = m.dB;
    } else if (plane == QLatin1String("ZX")) {
        sx = m.dB;
        sy = 0;
        sz = m.dA;
    }
    const QString pointPlane = p.a + p.b;
    const qint32 n = store.CountPSeq();
    for (qint32 i = 1; i <= n; ++i) {
        store.LoadPseq(i);
        const double a = store.GetDoubleProp(p.a), b = store.GetDoubleProp(p.b);
        const double na = store.GetDoubleProp(p.na), nb = store.GetDoubleProp(p.nb);
        if (store.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV")) {
            store.ShiftPoints(sx, sy, sz);
            store.RotatePoints(pointPlane, m.angle);
        }
        double a2 = a, b2 = b, na2 = na, nb2 = nb;
        modMath::Rot2D(a, b, na, nb, a2, b2, na2, nb2, m.dA, m.dB, m.angle);
        store.SetDoubleProp(p.a, a2);
        store.SetDoubleProp(p.b, b2);
        store.SetDoubleProp(p.na, na2);
        store.SetDoubleProp(p.nb, nb2);
    }
}

void AlignViewOffsets(double& movX, double& movY, const AlignmentMotion& m)
{
    double x = movX, y = movY, u = 0, v = 0;
    modMath::Rot2D(movX, movY, 0, 0, x, y, u, v, m.dA, m.dB, m.angle);
    movX = x;
    movY = y;
}

} // namespace curveops
