#pragma once
// The runout and pitch evaluations on the document: read a measured curve, compute its runout
// or its single and cumulative pitch deviations (PitchRunoutMath.h) and write the result curves.
// Every input is an argument (the work plane too), so the dialogs, their previews and the macro
// replay call the same code. Each worker checks its inputs first: an empty, missing or
// unsuitable source, a result that would replace its source, or a nominal value that is no
// number is reported (engine::ReportFailure) and nothing of the document changes.
//
//     gearpitch::CalculateRunout("CRV_1", 0, 0, "RUN_1", 0, core::CurrentWorkPlane);
//     gearpitch::CalculatePitch("HOLES", 3, -2, "PITCH_1", 0, "", "XY");  // PITCH_1_fp, PITCH_1_Fp
#include "drawcontrol/PSeq.h"
#include "gear/PitchRunoutMath.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gearpitch {

// The fewest points that give a result: a runout compares radii and a circular pitch runs from
// one point to the next, so one point gives neither (only its own radius, or a "pitch" back to
// itself).
inline constexpr int kFewestRunoutPoints = 2;
inline constexpr int kFewestCircularPitchPoints = 2;

// The points of the document's curve `name` when it has at least `fewest`; otherwise none, and
// the reason reported when `report` is set. The store's current element is not changed.
std::optional<std::vector<plotwerk::Point>> ReadEvaluationSource(const QString& name, int fewest, bool report);

// The runout curves of a source: polar (closed) and stepped (bar i from i - 1 to i), both with
// the amplification `amp`. None for a plane word other than "XY", "YZ", "ZX" and for fewer
// than kFewestRunoutPoints points.
struct RunoutCurves {
    plotwerk::PSeq polar, stepped;
    pitchmath::RunoutOutcome values;
};
std::optional<RunoutCurves> BuildRunoutCurves(const std::vector<plotwerk::Point>& source, double ref1, double ref2,
                                              const QString& plane, double amp);

// Writes the runout of `Source` about (Ref1, Ref2) as `Res`: polar when `Hystogram` is 0, else
// stepped; `Res` becomes active and current. False when refused.
bool CalculateRunout(const QString& Source, double Ref1, double Ref2, const QString& Res, int Hystogram,
                     const QString& plane);

// The pitch diagrams of a source: "fp" (bars with their outline) and "Fp" (the staircase of
// the running sums, shown as the outline when `cumulativeShowsDev` is false).
struct PitchCurves {
    plotwerk::PSeq fp, Fp;
    pitchmath::PitchOutcome values;
    QString listing;            // linear only: the single and cumulative values line by line
};
// Circular: `Mode` 0 closes the circle with 360 / N, otherwise an open row divided by
// `divisionDeg`. None for fewer than kFewestCircularPitchPoints points.
std::optional<PitchCurves> BuildCircularPitchCurves(const std::vector<plotwerk::Point>& source, double ref1,
                                                    double ref2, int Mode, double divisionDeg, double amp,
                                                    bool cumulativeShowsDev);
std::optional<PitchCurves> BuildLinearPitchCurves(const std::vector<plotwerk::Point>& source, double nominalPitch,
                                                  double amp, bool cumulativeShowsDev);

// Writes `Res`_fp and `Res`_Fp (amplification 100) for the circular pitch of `Source`; the
// nominal division `NomPitch` (degrees, the user's decimal sign or ".") is read in mode 1 only.
// Only the "XY" plane is served. The active element stays; the source is left current.
bool CalculatePitch(const QString& Source, double Ref1, double Ref2, const QString& Res, int Mode,
                    const QString& NomPitch, const QString& plane);
// The same along X; `NomPitch` is an expression.
bool CalculatePitchLinear(const QString& Source, const QString& Res, const QString& NomPitch, const QString& plane);

// The actual mean pitch along X of the document's curve `Source` ("XY" plane; 0 in the others).
// None, and the reason reported when `report`, for a missing curve or fewer than two points.
std::optional<double> PitchActual(const QString& Source, const QString& plane, bool report);

// "This function works only XY plane!"
QString OnlyXYPlaneText();

} // namespace gearpitch
