#pragma once
// Curves of the document measured on the machine through the measuring software: appended to
// the active part program, run, read back and removed again, so the program is left as found.
//   - points: one vector point per curve point; the nominal and measured positions go to a
//     points file in the private exchange folder, the deviations into the curve itself;
//   - scan: one defined scan; the measured points become the hidden curve name + "$M" and the
//     engine's comparison of the two the curve name + "$COMP", its material side taken from the
//     curve's own vectors (engine/NominalSide.h): a deviation along them is positive in both modes.
// Nothing of the document changes before the measured values are in hand. A failure is
// reported (ReportFailure: under a macro run the abort flag) and the result is false; the
// commands appended are removed again whenever the measuring software still answers.
//
//   modMRD::AttachActiveProgram();
//   modMRD::MeasurePoints("CRV_1");
#include "measuring/modMRD_features.h"

namespace modMRD {

// The deviation of a measured point from its nominal along the normal's main axis: the length
// of the difference, signed by the normal and the difference along the axis where |normal| is
// largest (X, then Y, then Z; ties keep the earlier axis).
double PointDeviation(const double (&nominal)[3], const double (&normal)[3], const double (&measured)[3]);

// The points file of a curve: the private exchange folder, the curve name with every character
// other than letters, digits, "_", "-" and "$" replaced by "_", and ".pts"; empty when the
// folder is refused.
QString PointsFilePath(const QString& curveName);

bool MeasurePoints(const QString& name, const ProgressText& status = {});
bool MeasureScan(const QString& name, const ProgressText& status = {});

} // namespace modMRD
