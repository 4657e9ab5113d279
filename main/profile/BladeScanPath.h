#pragma once
// One scan path around one side of a blade section, appended to the measuring software's active
// part program: the scan-definition curve OriName + "_S_" + side (BladeScanGeometry.h; six rows,
// UT the speed, LT the density, type "CRV", no display flag set) replaces any element of that
// name, then four commands follow the last one of the program: the approach move, the scan
// speed, the scan (two crossings, stop diameter = entered diameter + overtravel, compensation
// on when iProbeComp is not 0, no avoidance move) and the retract move.
//
// Nothing is built or sent, and the reason is reported (engine::ReportFailure: the abort flag
// under a macro run), when the work plane is not "XY", a field does not evaluate (the field is
// named), a speed or density is not above 0, the move or the stop diameter is negative, the
// section is not in the store or has no points, or the measuring software has no active part
// program. A refusal of the measuring software later on is reported too; the commands appended
// before it stay in the program, unsaved.
//
//   blade::CreateBladeScan("SEC1", 0, "2", "20", "10", "3", "50", 0, "3", "2", 0.07, 0.07);
#include <QString>

namespace blade {

// The fields in the order they are evaluated.
enum class BladeScanField { None = -1, SideSpeed, SideDensity, EdgeSpeed, EdgeDensity, StopDiameter, Overtravel, Move };

struct BladeScanOutcome {
    bool ok = false;
    QString curve;                             // the scan-definition curve, once saved
    BladeScanField badField = BladeScanField::None;
};

// The name of the scan-definition curve of a section and side.
QString BladeScanCurveName(const QString& OriName, int iSide);

BladeScanOutcome CreateBladeScan(const QString& OriName, int iSide, const QString& sEdgeSpeed,
                                 const QString& sEdgeDensity, const QString& sSideSpeed, const QString& sSideDensity,
                                 const QString& sMove, int iProbeComp, const QString& sStopDiam,
                                 const QString& sOvertravel, double le_perc, double te_perc);

} // namespace blade
