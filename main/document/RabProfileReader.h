#pragma once
// RAB files: the transverse profile of a screw-compressor rotor as point lines "... A B C" (the
// last three of the blank-separated fields count): A the distance from the rotor axis, B the
// angle in degrees from +Y towards +X, C the angle that gives the profile normal with B.
// Reading ends at a line beginning with "$IN"; lines of five characters or fewer are skipped
// unless they hold numbers only ("0 50": a point line that lacks a value, refused as such).
#include "document/ImportSupport.h"
#include "document/TextLines.h"

#include <QString>

#include <vector>

namespace document {

// The direction of the profile normal in degrees, in [0, 180]: 180 - C - B for B >= 0 and
// -B - C for B < 0, folded into that range.
double RabNormalAngle(double B, double C);

// The points of the profile, in the XY plane: (A sin B, A cos B, 0) with the normal
// (cos phi, sin phi, 0). False with the reason when a point line holds fewer than three
// fields or one of its last three is not a number.
bool ReadRabProfile(TextLines& lines, std::vector<ImportedPoint>& points, QString& reason);

} // namespace document
