#pragma once
// Angle text and element angles as plain computations; the control's members feed them its
// display settings and its current element.
#include "PlotwerkExport.h"

#include <QString>

namespace plotwerk {

// The axis direction (U, V, W) of an element, as the angle members read it.
struct ElementAxis {
    double U = 0, V = 0, W = 0;
};

namespace angles {

// An angle's size as degrees, minutes and seconds are written: the whole degrees of its size
// taken to 12 decimals, the minutes of the rest (a hair off a whole minute taken as it), then
// the seconds rounded, halves to the even second, a full minute of them carried. The one rule
// of every degrees-minutes-seconds text, and of the verdicts judged at that precision.
struct DmsParts {
    long long degrees = 0, minutes = 0, seconds = 0;
    bool degreeCarried = false;   // a full hour of minutes carried: the degrees are written plainly
    double value() const { return degrees + minutes / 60.0 + seconds / 3600.0; }   // as written
};
PLOTWERK_EXPORT DmsParts SplitDMS(double size);

// With a non-zero degree format: degrees, minutes and seconds such as 05°15'00'' (a sign only
// with ShowSign, and none on an angle written as zero; seconds never read 60); otherwise the
// value in the number format with the user's decimal separator.
PLOTWERK_EXPORT QString ConvertToDMS(double mVal, bool ShowSign, int degreeFormat, const QString& numberFormat);

// Ang1: the direction angle of the axis in the work plane ("XY", "YZ", "ZX"; any other word
// keeps the Ang1 passed in); Ang2 = 90 - Ang1, Ang3 = 180 - Ang1, Ang4 = Ang1 + 90; all four
// folded into -180..180.
PLOTWERK_EXPORT void CalcAllAngles(const ElementAxis& axis, double& Ang1, double& Ang2, double& Ang3, double& Ang4,
                                   const QString& wplane);

// The two barb ends of an open arrow head at the tip (tx, ty) of a shaft coming from (fx, fy):
// barbs of length h at TipAngle degrees to each other, opening backwards along the shaft.
struct ArrowBarbs {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PLOTWERK_EXPORT ArrowBarbs arrowBarbs(double fx, double fy, double tx, double ty, double h, double TipAngle);

} // namespace angles
} // namespace plotwerk
