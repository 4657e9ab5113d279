#pragma once
// The rules the rotor editor applies to what the user gives it: the rotor name made fit for a
// file name, the proposed centring points, the diameters taken from the profile, and the lobe
// count. Qt-free; the editor window calls these with its fields' values.
#include "core/Point.h"
#include "rotor/clsSCRCOMP.h"

#include <optional>
#include <string>
#include <vector>

namespace rotor {

// Every "/", "\", "?", ":", "*", double quote, "|" and "." replaced by "_" ("." too, since a
// rotor file has no extension and a name with "." would never be listed).
std::string CleanRotorId(std::string id);
// True when the name holds a control character (refused by the editor).
bool RotorIdHasControlCharacter(const std::string& id);

// Proposed 1-based point numbers for the two centring points (and the two leads) of a profile
// of `pointCount` points: the nearest whole numbers to 0.333 and 0.666 of the count (halves to
// the even neighbour), plus 1.
struct RotorCentring {
    long long first = 0;
    long long second = 0;
};
RotorCentring DefaultCentring(long long pointCount);

// Twice the smallest and twice the largest distance of a profile point from the origin in the
// XY plane; both 0 for no points.
struct RotorDiameters {
    double inner = 0;
    double outer = 0;
};
RotorDiameters ProfileDiameters(const std::vector<core::Point>& profile);

// The lobe count of a typed value: nearest whole number, halves to the even neighbour;
// empty when that is outside 1 to kRotorMostLobes or the value is not finite.
std::optional<int> LobeCountFromValue(double value);
// Why a typed lobe count is refused ("The number of lobes must be 1 or more." or "... 100 or
// fewer."); empty when LobeCountFromValue takes it.
std::string LobeCountProblem(double value);

} // namespace rotor
