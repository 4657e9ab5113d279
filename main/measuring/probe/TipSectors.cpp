#include "measuring/probe/TipSectors.h"

#include "common/geometry/DegMath.h"

namespace probe {
namespace {

// One correction into range; exactly 360 stays.
double oneTurnIntoRange(double a)
{
    if (a < 0)
        return a + 360;
    if (a > 360)
        return a - 360;
    return a;
}

} // namespace

std::vector<TipSector> BuildTipSectors(std::span<const std::pair<double, double>> centres, double sign, double shift)
{
    const size_t n = centres.size();
    std::vector<TipSector> sectors(n);
    const auto angleOf = [&](size_t k) {
        return oneTurnIntoRange(geom::VectorAngleDeg(sign * centres[k].first, sign * centres[k].second) + shift);
    };
    for (size_t i = 0; i < n; ++i) {
        const double ai = angleOf(i);
        double aj = angleOf((i + 1) % n);
        // The next tip lies counter-clockwise: a smaller angle is reached across 0 degrees.
        if (aj < ai)
            aj += 360;
        double m = (ai + aj) / 2;
        if (m >= 360)
            m -= 360;
        sectors[i].AngTo = m;
    }
    for (size_t i = 0; i < n; ++i)
        sectors[i].AngFrom = sectors[(i + n - 1) % n].AngTo;
    return sectors;
}

bool SectorHolds(const TipSector& s, double t)
{
    if (s.AngFrom < s.AngTo)
        return s.AngFrom <= t && t <= s.AngTo;
    return (s.AngFrom <= t && t <= 360) || (0 <= t && t <= s.AngTo);
}

int TipForAngle(std::span<const TipSector> sectors, double t)
{
    for (size_t k = 0; k < sectors.size(); ++k)
        if (SectorHolds(sectors[k], t))
            return static_cast<int>(k) + 1;
    return 0;
}

} // namespace probe
