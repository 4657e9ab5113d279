#pragma once
// The angular sector of every tip of a star probe in the XY plane: tip i owns the directions
// from its bisector with the tip before it (in file order) counter-clockwise to its bisector
// with the tip after it. Angles in degrees, bounds included.
#include <span>
#include <utility>
#include <vector>

namespace probe {

struct TipSector {
    double AngFrom = 0;
    double AngTo = 0;
};

// Tip centres (x, y) in file order. `sign` multiplies the centres before their angles are
// taken (-1: a tip owns the directions opposite its offset); `shift` is added to every tip
// angle before the bisectors are formed.
std::vector<TipSector> BuildTipSectors(std::span<const std::pair<double, double>> centres, double sign, double shift);

// Whether t lies in the sector; a sector whose bounds are equal covers the whole circle.
bool SectorHolds(const TipSector& s, double t);
// The first tip (1-based) whose sector holds t, or 0.
int TipForAngle(std::span<const TipSector> sectors, double t);

} // namespace probe
