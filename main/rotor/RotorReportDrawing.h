#pragma once
// The content of the one-page rotor report, drawn into the frames the caller has defined on
// the current device of a report drawing: "Profile", "Lead1", "Lead2", "Pitch1", "Pitch2",
// their data boxes "ProfileD" ... "Pitch2D" and "Table". It reads the elements the
// evaluations left in that drawing ("Profile", "Lead1"/"Lead1Line", "Lead2"/"Lead2Line",
// "PITCH"); a diagram whose element is missing stays empty.
//   profile: the nominal "SCR_PRO_TR" and the evaluated profile (deviations amplified by
//            AmpProf, tolerance band); box: largest and smallest deviation against UpTol/LowTol;
//   leads:   the deviation curve over the developed angle and its fitted line, amplified by
//            AmpHelixForm; box: lead ("V" x 360 + Lead) and form ("D" - "E");
//   pitch:   e per gap (RotorPitch.h), amplified by AmpPitch; box: fp, Fp, fu against
//            PitchTolFp, PitchTolCum, PitchTolFU;
//   table:   part data, rotor ID, lobes, hand, date.
// Every text keeps inside its row or corner (reports/PrintedText.h): shrunk to the readable
// floor, then cut with a mark.
// "PITCH" is split once into "Pitch1" (odd rows) and "Pitch2" (even rows): `pitchSplitDone`.
#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace rotor {

class clsSCRCOMP;

struct RotorReportFigures {
    bool hasLead[2] = {false, false};
    double lead[2] = {0, 0};
    double form[2] = {0, 0};
    bool hasPitch[2] = {false, false};
    double fp[2] = {0, 0}, Fp[2] = {0, 0}, fu[2] = {0, 0};
    bool hasProfile = false;
    double profileMax = 0, profileMin = 0;
};

// Draws the report; returns the figures it printed.
RotorReportFigures DrawRotorReport(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, bool& pitchSplitDone, bool onScreen);

// Draws the element `name` of `d` and `lobes` - 1 further copies of it turned by 360 / lobes
// each, in the current frame; the stored element is never turned. Nothing for a missing one;
// a count outside 1 to kRotorMostLobes draws the element once.
void DrawRotorLobes(plotwerk::Draw2D& d, const QString& name, int lobes);

// Figures in the report's form: three decimals with ".".
QString RotorReportNumber(double v);

} // namespace rotor
