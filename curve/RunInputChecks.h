#pragma once
// Checks of a run's parameters against its input before any function computes: input a
// function cannot use (an empty curve, too few points) and counts of points to generate that
// no real part needs end the run with "ERROR" instead of a meaningless or unbounded result.
#include "curve/Dat2dPar.h"

#include <cstdint>

namespace curve {

// False (with its log line) when the run must not start. The limit on generated points per
// element is the parameter "maxpoints" when given (and positive), else 10^8; and their peak
// memory (about 200 bytes a point) must fit in the memory the process can still have.
bool checkRunInput(const Dat2dPar& run);

// The number of points function 1 makes of `rows` with the run's "minline" and "intermediate"
// (the input count when neither applies), computed without overflow as a double.
double calcCurvePointCount(const Dat2dPar& run, const std::vector<Row>& rows);

} // namespace curve
