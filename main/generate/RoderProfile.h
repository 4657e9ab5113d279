#pragma once
// Three-lobed polygon profiles C3 to C10: the closed curve
//   x(n) = R cos n - 2e cos 2n + e cos 4n,  y(n) = R sin n + 2e sin 2n + e sin 4n  (n in degrees)
// with R = Dm/2 and e = 2e/2, of constant width Dm, radius R - e at the polar angles 0, 120, 240
// and R + e on the lobes at 60, 180, 300. Three zones of width A centred on the lobes get the
// tolerances t3 / t4, the rest of the contour t1 / t2.
//
// The generation is a private macro of ordinary commands played by the macro player: the curve
// through the parametric generation, seven polar selections, the tolerances per zone, the
// joined curve, its normals through the engine and its display flags. Promises:
//  - refused with a message (nothing made) when Pts/deg <= 0, A outside (0, 120) or the work
//    plane is not "XY";
//  - the working elements take names no element bears, so no user's element is touched; they
//    are gone afterwards, also when the run stopped (a zone without points stops it);
//  - the user's macro recording is held while the private macro plays.
//
//     generate::RoderInput in{22, 1.4};   // C3 with the dialog's defaults
//     if (generate::GenerateRoder(in)) ... // "Roder_Dm22_2E1.4" is current
#include <QString>
#include <QStringList>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace generate {

struct RoderSize {
    const char* name;
    double dm;    // mean diameter
    double twoE;  // double eccentricity
};
// "C3", "C4", "C5", "C6", "C8", "C10" with their Dm and 2e.
const std::vector<RoderSize>& RoderSizes();

struct RoderInput {
    double dm = 0;          // mean diameter Dm
    double twoE = 0;        // double eccentricity 2e as typed
    double dens = 1;        // points per degree of the parameter
    bool internal = false;  // inner contour (a hole): normals computed as not external
    double a = 14;          // width of each lobe zone, degrees
    double t1 = 0.0019, t2 = -0.0019;  // upper, lower tolerance outside the zones
    double t3 = 0.007, t4 = -0.0019;   // upper, lower tolerance in the zones
};

// "Roder_Dm22_2E1.4": the result's name from Dm and 2e.
QString RoderResultName(double dm, double twoE);
// Why the input cannot be generated (a message for the user); empty when it can.
QString RoderInputProblem(const RoderInput& in);

// Names of the working elements: the whole profile and the seven zone segments.
struct RoderWorkNames {
    QString origin;
    QStringList segments;  // 7 names
};
// "ORI$" and "seg_1$" to "seg_7$", each replaced by a free variant when the store holds it.
RoderWorkNames FreeRoderWorkNames(const plotwerk::ElementStore& store);

// The private macro as lines: command name then Arg1, Arg2, ... (numbers with "."). The block
// deleting an earlier result is left out when `deleteOld` is false (its replay refuses a
// missing name).
std::vector<QStringList> RoderMacroLines(const RoderInput& in, const RoderWorkNames& names, bool deleteOld);

// Generates the profile into the main window's document; false (told) when it was refused or
// the run stopped; the working elements are removed either way.
bool GenerateRoder(const RoderInput& in);

} // namespace generate
