#pragma once
// The angular sector of every tip of a star probe in a plane: a tip owns the directions nearer
// its own offset direction in the plane than any other tip's, that is from its bisector with the
// tip before it counter-clockwise to its bisector with the tip after it, the tips taken in the
// order of their directions whatever their order in the file. A tip without an offset in the
// plane (a vertical tip in XY: less than 0.25 mm off the axis in the plane, as calibration leaves
// it) owns nothing, unless no tip has one: then tip 1 owns the whole circle. Angles in degrees,
// bounds included; an angle on a bound shared by two tips goes to the lower-numbered one.
#include <span>
#include <vector>

namespace probe {

struct TipSector {
    double AngFrom = 0;
    double AngTo = 0;
    bool owns = true;  // false: the tip owns no direction (equal bounds otherwise mean the whole circle)
};

// A tip centre: its two coordinates in the plane and the one across it.
struct TipOffset {
    double p = 0, q = 0, across = 0;
};

// Tip centres in file order. `sign` multiplies the centres before their angles are taken
// (-1: a tip owns the directions opposite its offset); `shift` is added to every tip angle
// before the bisectors are formed.
std::vector<TipSector> BuildTipSectors(std::span<const TipOffset> centres, double sign, double shift);

// Whether t lies in the sector; a sector whose bounds are equal covers the whole circle.
bool SectorHolds(const TipSector& s, double t);
// The first tip (1-based) whose sector holds t, or 0.
int TipForAngle(std::span<const TipSector> sectors, double t);
// The angle between two directions given in degrees, in [0, 180], across 0/360 as well.
double AngleApartDeg(double a, double b);

} // namespace probe
