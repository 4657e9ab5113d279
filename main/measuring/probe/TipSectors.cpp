#include "measuring/probe/TipSectors.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

namespace probe {
namespace {

// Into [0, 360).
double intoTurn(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    return a >= 360 ? 0 : a;
}

// A tip this close to the probe's axis in the plane is a vertical tip: calibration leaves a
// vertical tip up to a few hundredths of a millimetre off the axis (0.05 and more seen), while the
// shortest horizontal stylus reaches out by millimetres.
constexpr double kVerticalTipOffset = 0.25;

// No direction in the plane: a vertical tip, whatever its calibration moved it by.
bool acrossThePlane(const TipOffset& c)
{
    return !(std::hypot(c.p, c.q) > kVerticalTipOffset);
}

struct TipDirection {
    double angle;
    size_t tip;
};

} // namespace

std::vector<TipSector> BuildTipSectors(std::span<const TipOffset> centres, double sign, double shift)
{
    const size_t n = centres.size();
    std::vector<TipSector> sectors(n);
    std::vector<TipDirection> dirs;
    for (size_t i = 0; i < n; ++i) {
        sectors[i].owns = false;
        if (!acrossThePlane(centres[i]))
            dirs.push_back({intoTurn(geom::VectorAngleDeg(sign * centres[i].p, sign * centres[i].q) + shift), i});
    }
    if (n == 0)
        return sectors;
    if (dirs.empty()) {
        // A straight stylus, or only tips along the axis: the first touches from every side.
        sectors[0] = {0, 0, true};
        return sectors;
    }
    // Counter-clockwise by direction; of tips facing the same way the lower-numbered one is
    // nearest first, so the others own nothing.
    std::sort(dirs.begin(), dirs.end(), [](const TipDirection& a, const TipDirection& b) {
        return a.angle < b.angle || (a.angle == b.angle && a.tip < b.tip);
    });
    std::vector<TipDirection> kept;
    for (const TipDirection& t : dirs)
        if (kept.empty() || t.angle != kept.back().angle)
            kept.push_back(t);
        else if (t.tip < kept.back().tip)
            kept.back() = t;
    const size_t m = kept.size();
    if (m == 1) {
        sectors[kept[0].tip] = {kept[0].angle, kept[0].angle, true};
        return sectors;
    }
    for (size_t k = 0; k < m; ++k) {
        const double a = kept[k].angle;
        // The next direction counter-clockwise; the last one's lies past 360.
        const double next = k + 1 < m ? kept[k + 1].angle : kept[0].angle + 360;
        double bisector = (a + next) / 2;
        if (bisector >= 360)
            bisector -= 360;
        sectors[kept[k].tip].AngTo = bisector;
        sectors[kept[(k + 1) % m].tip].AngFrom = bisector;
        sectors[kept[k].tip].owns = true;
    }
    return sectors;
}

bool SectorHolds(const TipSector& s, double t)
{
    if (!s.owns)
        return false;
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

double AngleApartDeg(double a, double b)
{
    const double d = intoTurn(a - b);
    return d > 180 ? 360 - d : d;
}

} // namespace probe
