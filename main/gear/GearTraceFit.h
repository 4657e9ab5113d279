#pragma once
// The mean trace of an evaluated profile or helix: the least-squares line of the deviation over
// the roll length (profile) or the height (helix) across the evaluation range, as the gear
// standards define it, and the form deviation about it. Qt-free; every input is an argument.
//
//   gear::MeanTrace t = gear::FitMeanTrace(deviations, rollLengths, Ls, Le);
//   if (t.ok) { slope = t.E * (Le - Ls); form = t.F; }
//
// The line is fitted to the measured trace over the range, not to the points as counted: the
// deviation runs straight from point to point (in the order of the abscissa) and keeps the value
// of the outermost point out to either end of the range. Points crowded in one part of the range
// (a scan even along the flank is dense in roll length near the root) thus pull no harder than
// sparse ones, and evenly spaced points give the line through them.
#include <vector>

namespace gear {

struct MeanTrace {
    bool ok = false;    // false with fewer than 2 points, all abscissas equal or an empty range
    double a = 0;       // deviation = a + b * abscissa
    double b = 0;
    // First component of the line's unit direction in the plane (deviation, abscissa), oriented
    // from the first point towards the last one.
    double E = 0;
    // Largest minus smallest residual of the deviations of the points along the deviation axis.
    double F = 0;
};

// `deviation[i]` at `abscissa[i]`; both lists of the same length, in scan order. The range is
// from `from` to `to` (either order); parts of the trace outside it do not count.
MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa, double from,
                       double to);
// The same over the range the abscissas span.
MeanTrace FitMeanTrace(const std::vector<double>& deviation, const std::vector<double>& abscissa);

// Roll length of a diameter on the involute of base diameter db: sqrt((d/2)^2 - (db/2)^2).
// NaN inside the base circle.
double RollLengthOfDiameter(double d, double db);

} // namespace gear
