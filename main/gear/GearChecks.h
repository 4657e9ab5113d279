#pragma once
// Small rules of the gear evaluation window, apart from it: the profile tolerances of a
// quality grade, the plane a measurement lies in, the Z range of the helix evaluation and the
// diameter of a roll length.
#include <QString>

#include <optional>

namespace gear {

// The three profile tolerances of a quality grade, in millimetres.
struct ProfileTolerances {
    double slope = 0;   // fH alpha
    double total = 0;   // F alpha
    double form = 0;    // ff alpha
};

// The tolerances of grade text `grade` (blanks around it ignored, 5 to 12) for the normal module
// and reference diameter in millimetres: grade 5 from the formulas of ISO 1328-1:1995
// c1 sqrt(Mn) + c2 sqrt(D) + c3 (micrometres), each further grade a step of sqrt(2).
// Empty for any other text.
std::optional<ProfileTolerances> IsoProfileTolerances(const QString& grade, double mn, double d);

// "XY", "YZ" or "ZX": the plane across the smallest of the three ranges of a point cloud's
// bounding box; ties go to "XY" before "YZ" before "ZX".
QString PlaneOfRanges(double xRange, double yRange, double zRange);

// The Z limits of the helix evaluation: the face runs from PosZ - B to PosZ, less what is
// discarded from below and from above.
struct HelixZRange {
    double lower = 0;
    double upper = 0;
};
HelixZRange HelixZLimits(double posZ, double faceWidth, double discardBelow, double discardAbove);

// The diameter at which the involute of base diameter db has the roll length `rollLength`.
double DiameterOfRollLength(double rollLength, double db);

} // namespace gear
