#pragma once
// The mean trace of an evaluated profile or helix: the least-squares line of the deviation over
// the roll length (profile) or the height (helix), as the gear standards define it, and the
// form deviation about it. Qt-free; every input is an argument.
//
//   gear::MeanTrace t = gear::FitMeanTrace(deviations, rollLengths);
//   if (t.ok) { slope = t.E * (Le - Ls); form = t.F; }
#include <vector>

namespace gear {

struct MeanTrace {
    bool ok = false;    // false with fewer than 2 points or all abscissas equal
    double a = 0;       // deviation = a + b * abscissa
    double b = 0;
    // First component of the line's unit direction in the plane (deviation, abscissa), oriented
    // from the first point towards the last one.
    double E = 0;
    // Largest minus smallest residual of the deviations along the deviation axis.
    double F = 0;
};

// `deviation[i]` at `abscissa[i]`; both lists of the same length, in scan order.
MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa);

// Roll length of a diameter on the involute of base diameter db: sqrt((d/2)^2 - (db/2)^2).
// NaN inside the base circle.
double RollLengthOfDiameter(double d, double db);

} // namespace gear
