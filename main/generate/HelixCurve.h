#pragma once
// Helices about the Z axis through a point element: the public worker of the helix dialog, also
// called by the rotor measuring window with the texts it has.
//  1. Pitch, Z max, Z min and density are plain numbers in the user's format (or with ".");
//     a text that is not one, a pitch or density of 0 or below, a missing source element or one
//     on the Z axis, an empty result name, or more points than one element may hold is refused
//     with a message (under a macro run: the abort flag) and nothing is made.
//  2. The source point (and its normal's U, V) is carried along the helix to Z max, then one
//     point follows every 1 / density degrees of turn down to Z min (HelixRows), counted as
//     geom::StepCount counts: a range a whole number of steps long ends on Z min itself, and
//     HelixPointCount is the number of rows. Hand "R" turns counter-clockwise as it rises, any
//     other text clockwise; W stays.
//  3. The curve replaces an element of the result name, gets the generated-curve display, and
//     becomes the active and current element; the main window rebuilds its tree.
//
//   generate::GenerateSpiral("PNT_1", "CRV_1", "100", "0", "-100", "1", "R");
#include <QString>

#include <vector>

namespace plotwerk {
struct Point;
}

namespace generate {

bool GenerateSpiral(const QString& SrcName, const QString& ResName, const QString& Pitch, const QString& zmax,
                    const QString& zmin, const QString& Dens, const QString& LeadSense);

// The height step between two points: pitch / (360 density), with pi written as the helix
// always had it.
double HelixHeightStep(double pitch, double density);
// The points after step 2 from a source point (x, y, z, u, v, w); the caller has checked the
// values. The count is refused beforehand through HelixPointCount.
double HelixPointCount(double pitch, double zmax, double zmin, double density);
std::vector<plotwerk::Point> HelixRows(const plotwerk::Point& source, double pitch, double zmax, double zmin,
                                       double density, const QString& hand);

} // namespace generate
