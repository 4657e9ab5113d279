#include "gear/GearChecks.h"

#include <cmath>

namespace gear {

std::optional<ProfileTolerances> IsoProfileTolerances(const QString& grade, double mn, double d)
{
    bool ok = false;
    const int q = grade.trimmed().toInt(&ok);
    if (!ok || q < 5 || q > 12 || !(mn > 0) || !(d > 0))
        return std::nullopt;
    const double step = std::pow(std::sqrt(2.0), q - 5) / 1000;   // micrometres to millimetres
    const double rm = std::sqrt(mn), rd = std::sqrt(d);
    return ProfileTolerances{(2 * rm + 0.14 * rd + 0.5) * step, (3.2 * rm + 0.22 * rd + 0.7) * step,
                             (2.5 * rm + 0.17 * rd + 0.5) * step};
}

QString PlaneOfRanges(double xRange, double yRange, double zRange)
{
    QString plane = QStringLiteral("XY");
    double smallest = zRange;
    if (xRange < smallest) {
        plane = QStringLiteral("YZ");
        smallest = xRange;
    }
    if (yRange < smallest)
        plane = QStringLiteral("ZX");
    return plane;
}

HelixZRange HelixZLimits(double posZ, double faceWidth, double discardBelow, double discardAbove)
{
    return {posZ - faceWidth + discardBelow, posZ - discardAbove};
}

double DiameterOfRollLength(double rollLength, double db)
{
    return 2 * std::sqrt(rollLength * rollLength + (db / 2) * (db / 2));
}

} // namespace gear
