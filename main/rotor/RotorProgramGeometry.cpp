#include "rotor/RotorProgramGeometry.h"

#include "rotor/clsSCRCOMP.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace rotor {

double CalcNormalTiltAngle(double x, double y, double, double u, double v, double)
{
    // The normal turned so that the point's radial direction lies on +Y; its second
    // component is the part of the normal along the outward radius.
    const double turn = (90.0 - geom::VectorAngleDeg(x, y)) * 3.1415926536 / 180.0;
    const double radial = u * std::sin(turn) + v * std::cos(turn);
    const double sign = radial > 0 ? 1.0 : (radial < 0 ? -1.0 : 0.0);
    const double t = geom::AsinDeg(std::fabs(radial)) * sign;
    return t > 0 ? 0.0 : t;
}

bool LeadTipDelay(int flank, bool handRight, int tipCount, double addedOffset, double accAngle, double* delay)
{
    if (tipCount < 1)
        return false;
    const double s = 360.0 / (2.0 * tipCount);
    if (flank == 1)
        *delay = (handRight ? -s : -s / 2) - addedOffset + accAngle;
    else
        *delay = (handRight ? s / 2 : s) + addedOffset + accAngle;
    return true;
}

bool PitchApproachTurns(int lobes, int tips, double tilt1, double tilt2, double angle1, double angle2,
                        PitchTurns* out)
{
    if (!RotorLobeCountInRange(lobes) || tips < 1)
        return false;
    double dA = angle2 - angle1;
    if (dA < 0)
        dA += 360;
    const double g = 360.0 / lobes - dA;
    // The lobe count, not an angle, is added to each tilt: it only weighs the two turns.
    const double w1 = lobes + tilt1;
    const double w2 = lobes + tilt2;
    out->a2 = (360.0 / tips - 1 - g) / (w1 / w2 + 1);
    out->a1 = w1 / w2 * out->a2;
    return true;
}

double ClearanceOffset(double clearanceRadius, double x, double y)
{
    return clearanceRadius - std::hypot(x, y);
}

long long RotorRowNumber(double value)
{
    return std::llrint(std::nearbyint(value));
}

} // namespace rotor
