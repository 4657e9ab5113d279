#pragma once
// Curves of the document appended to the active part program: the current curve, the visible
// curves or all curves, each as vector points, a defined scan or a scan, optionally split on the
// tips of a probe configuration with a tip command and clearance moves per segment. Only appends:
// the program is neither run nor saved.
//
// Failures: a call the measuring software refuses throws meridel::MeridelError; `step` then
// names what was being appended. A curve that cannot be split on the tips (no configuration
// loaded, the curve has no points, ...) ends the export with the reason in `failure`: nothing
// of that curve is appended, nor of the curves after it. Whatever way the export ends, the
// temporary tip segments are deleted, an element a segment's name would have replaced is back
// under its name and in its place, and for the visible and all-curves choices the element
// current at the start is current again. Commands appended before a failure stay in the
// program.
//
//   modMRD::PartProgramExport e;
//   e.which = modMRD::PartProgramExport::AllCurves;
//   QString step;
//   modMRD::ExportCurvesToPartProgram(e, step);
#include "measuring/modMRD_features.h"

#include <QString>

class clsPRBCFG;

namespace modMRD {

struct PartProgramExport {
    enum Which { CurrentCurve = 0, VisibleCurves = 1, AllCurves = 2 };
    enum Mode { Points = 0, DefinedScan = 1, Scan = 2 };
    int which = CurrentCurve;
    int mode = Points;
    // Evaluated as an expression anew for every export call; the caller has checked it.
    QString avoidance = QStringLiteral("0");
    int crossings = 1;
    double stopDiameter = 0.5;

    // Tip split: `probe` loaded from the file `probe->CfgName` of the configuration folder; an
    // empty CfgName is a configuration that did not load, for the reason in `probeProblem`.
    bool splitOnTips = false;
    const clsPRBCFG* probe = nullptr;
    QString probeProblem;
    int selectionMode = 0;   // 0 polar, 1 vector
    int sideSign = -1;       // 1 internal, -1 external
    QString delay = QStringLiteral("0");
    int overlap = 0;
    // Exactly "0": no clearance moves. Otherwise a plain number (the caller has checked it).
    QString clearance = QStringLiteral("50");

    ProgressText progress;   // "Creating point i" of the point export
};

// Returns the number of curves exported (segments of a split curve count once); `failure`, when
// given, is empty unless a curve could not be split (see above).
int ExportCurvesToPartProgram(const PartProgramExport& options, QString& step, QString* failure = nullptr);

} // namespace modMRD
