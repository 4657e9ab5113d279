#pragma once
// The evaluations of one rotor measurement, on the document's drawing (the main window's
// store) with the results copied into the report's drawing:
//   profile: the nominal section carried along the helix to the section height (and turned to
//            the gap), the scan corrected for the probe radius on the helical flank, fitted onto
//            the nominal by a rotation about the axis, compared, filtered -> report "Profile";
//   lead:    each flank scan shifted onto one cylinder along its nominal flank, developed
//            (x = turned angle in degrees, d = axial deviation from the nominal helix),
//            filtered and trimmed -> report "Lead1"/"Lead2", and the line fitted to it ->
//            "Lead1Line"/"Lead2Line" (V x 360 + Lead is the measured lead, D - E the form);
//   pitch:   the pitch points copied as "PITCH" (the report works out fp, Fp, fu).
// Every engine step runs in the plane "XY" (the user's plane is restored afterwards) and with
// its message boxes closed; the first failing step ends the evaluation with a text that names
// it, and what was made until then stays. A scan missing from the document is such a failure:
// nothing acts on another element.
//
//   rotor::RotorEvalInput in{record, probeDiameter, &report.Draw2D1(), log};
//   if (const QString why = rotor::EvaluateRotorProfile(in, "SCR_PRO_TR$M", 0); !why.isEmpty()) ...
#include "rotor/clsSCRCOMP.h"

#include <QString>

#include <functional>

namespace plotwerk {
class ElementStore;
}

namespace rotor {

// The element that holds the rotor's nominal section while the document is evaluated or a
// part program is written.
inline const QString kRotorNominalName = QStringLiteral("SCR_PRO_TR");

struct RotorEvalInput {
    clsSCRCOMP rotor;                       // the rotor record as loaded from its file
    double probeDiameter = 0;               // "d" of tip 1 of the rotor's probe configuration
    plotwerk::ElementStore* report = nullptr; // the report's drawing
    std::function<void(const QString&)> log;  // a log line (": Profile evaluation..." etc.)
    double filterProfile = 0;               // cut-off wavelength along the profile; 0: none
    double filterLead = 0;                  // undulations kept per turn; 0: none
    double findNoms = 0;                    // nominal tolerance of the comparison
};

// The nominal section of the rotor as the element `name` of `store` (columns XYZIJKDUL),
// replacing one of that name; current afterwards. False with the reason.
bool LoadRotorNominal(plotwerk::ElementStore& store, const clsSCRCOMP& rotor, const QString& name, QString* why);

// True when the rotor's "profiles to measure" asks for the profile of every gap (the value 2),
// false for one profile; *isNumber false (and the answer false) when the text is no number.
bool RotorProfilesOfEveryGap(const clsSCRCOMP& rotor, bool* isNumber);

// "R" when LeadIsLeft is not 0, else "L" (the record's key says right-handed).
QString RotorHand(const clsSCRCOMP& rotor);

// The failure text (empty on success) of each evaluation.
QString EvaluateRotorProfile(const RotorEvalInput& in, const QString& profName, double nomAngOffset);
// The lead run's working elements "NOM1", "NOM2" and the nominal are gone however it ends.
QString EvaluateRotorLead(const RotorEvalInput& in, const QString& lead1, const QString& lead2);
// Copies `pitchName` as "PITCH" into the report; nothing when the document lacks it.
void EvaluateRotorPitch(const RotorEvalInput& in, const QString& pitchName);

// The line element of a lead fit: "LIN" without rows, point X Y Z, direction U V W, largest
// and smallest residual D and E, F; blue, visible. Saved in `store` under `name`.
void CreateRotorLineElement(plotwerk::ElementStore& store, const QString& name, double x, double y, double z,
                            double u, double v, double w, double D, double E, double F);

// The cut-off count of the profile filter: |perimeter / filter|, 100000 for a filter of 0.
double RotorProfileCutOff(double perimeter, double filterProfile);

} // namespace rotor
