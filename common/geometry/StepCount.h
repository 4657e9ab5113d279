#pragma once
// Runs of values start, start + step, start + 2 step, ... up to an end value. The values are
// counted from (end - start) / step and each is made as start + k step, never as a running
// sum: added up in floating point, 0 + 0.1 + 0.1 + 0.1 passes 0.3 and the last value is lost.
#include <cmath>

namespace geom {

// Slack in steps: a value that reaches the end within it counts as reaching it.
inline constexpr double kStepCountTolerance = 1e-9;

// How many values of the run lie in [start, end]; the end itself is reached when it lies a
// whole number of steps from start within kStepCountTolerance of a step plus the rounding of
// the numbers (8 units of the last place of their size in steps, (|start| + |end|) / step).
// 0 when end lies below start, or for a step that is not above 0 or a number that is not
// finite. A double, so no count overflows; the caller bounds it.
double StepCount(double start, double end, double step);

// True when the last value of the run lies on end within the slack of StepCount: end is a
// whole number of steps from start. A caller that must end on end puts end itself there.
bool StepReachesEnd(double start, double end, double step);

// The k-th value of the run, k from 0.
inline double StepValue(double start, double step, double k) { return start + k * step; }

} // namespace geom
