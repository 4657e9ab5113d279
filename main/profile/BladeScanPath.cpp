#include "profile/BladeScanPath.h"

#include "profile/BladeScanGeometry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/modMRD.h"
#include "measuring/modMRD_exports.h"
#include "platform/meridel/MeridelError.h"

namespace blade {

namespace {

enum class ScanFieldRule { AboveZero, NotNegative, Any };

struct ScanFieldCheck {
    BladeScanField field;
    const char* label;
    ScanFieldRule rule;
    const QString* text;
    double* value;
};

bool scanFieldsEvaluate(std::initializer_list<ScanFieldCheck> checks, BladeScanOutcome& out)
{
    for (const ScanFieldCheck& c : checks) {
        const QString label = QString::fromLatin1(c.label);
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(*c.text);
        QString why;
        if (v.isError())
            why = QStringLiteral("%1: \"%2\" is not a valid number.").arg(label, *c.text);
        else if (c.rule == ScanFieldRule::AboveZero && !(v.toDouble() > 0))
            why = QStringLiteral("%1 must be above 0.").arg(label);
        else if (c.rule == ScanFieldRule::NotNegative && v.toDouble() < 0)
            why = QStringLiteral("%1 must not be negative.").arg(label);
        if (!why.isEmpty()) {
            engine::ReportFailure(why + QStringLiteral(" No scan path was built."), 48 /* vbExclamation */);
            out.badField = c.field;
            return false;
        }
        *c.value = v.toDouble();
    }
    return true;
}

// The extreme point of the current element along a plane axis ("X", "Y", "Z").
ScanPathPoint scanExtreme(plotwerk::Draw2D& d, QChar axis, bool largest)
{
    ScanPathPoint p;
    d.FGEX2D(QString(axis) + (largest ? QStringLiteral("Max") : QStringLiteral("Min")), p.x, p.y, p.z);
    return p;
}

} // namespace

QString BladeScanCurveName(const QString& OriName, int iSide)
{
    return OriName + QStringLiteral("_S_") + QString::number(iSide);
}

BladeScanOutcome CreateBladeScan(const QString& OriName, int iSide, const QString& sEdgeSpeed,
                                 const QString& sEdgeDensity, const QString& sSideSpeed, const QString& sSideDensity,
                                 const QString& sMove, int iProbeComp, const QString& sStopDiam,
                                 const QString& sOvertravel, double le_perc, double te_perc)
{
    BladeScanOutcome out;
    const QString plane = core::CurrentWorkPlane;
    if (plane != QLatin1String("XY")) {
        engine::ReportFailure(
            QStringLiteral("Scan paths are built in the work plane XY only (the work plane is %1).").arg(plane), 48);
        return out;
    }
    if (iSide < 0 || iSide > 3) {
        engine::ReportFailure(QStringLiteral("The side must be 0 to 3, not %1.").arg(iSide), 48);
        return out;
    }
    ScanPathSpeeds speeds;
    double stopDiam = 0, overtravel = 0, move = 0;
    using R = ScanFieldRule;
    using F = BladeScanField;
    if (!scanFieldsEvaluate({{F::SideSpeed, "Side speed", R::AboveZero, &sSideSpeed, &speeds.sideSpeed},
                             {F::SideDensity, "Side density", R::AboveZero, &sSideDensity, &speeds.sideDensity},
                             {F::EdgeSpeed, "Edge speed", R::AboveZero, &sEdgeSpeed, &speeds.edgeSpeed},
                             {F::EdgeDensity, "Edge density", R::AboveZero, &sEdgeDensity, &speeds.edgeDensity},
                             {F::StopDiameter, "Stop diameter", R::NotNegative, &sStopDiam, &stopDiam},
                             {F::Overtravel, "Overtravel", R::Any, &sOvertravel, &overtravel},
                             {F::Move, "Move", R::NotNegative, &sMove, &move}},
                            out))
        return out;

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(OriName)) {
        engine::ReportFailure(QStringLiteral("There is no element named %1.").arg(OriName));
        return out;
    }
    if (d.CountLines() == 0) {
        engine::ReportFailure(QStringLiteral("%1 has no points.").arg(OriName));
        return out;
    }
    const ScanPathSearch search = ScanPathSearchOfSide(iSide);
    const QChar axis = plane.at(search.axis);
    const ScanPathPoint S = scanExtreme(d, axis, search.startAtMax), E = scanExtreme(d, axis, !search.startAtMax);
    const ScanPath path = BuildScanPath(iSide, S, E, speeds, overtravel, move, le_perc, te_perc);

    try {
        modMRD::ConnectMeridel(true);
    } catch (const meridel::MeridelError& e) {
        engine::ReportFailure(
            QStringLiteral("The measuring software has no active part program; no scan path was built.\n")
                + e.describe(),
            48);
        return out;
    }

    out.curve = BladeScanCurveName(OriName, iSide);
    d.InitPSeq();
    for (const ScanPathRow& r : path.rows)
        d.LoadLine(r.x, r.y, r.z, r.u, r.v, r.w, 0, r.ut, r.lt);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(out.curve);

    try {
        modMRD::AddMove(path.approach.x, path.approach.y, path.approach.z);
        out.ok = modMRD::CreateScanFromPoints(out.curve, 2, stopDiam + overtravel, iProbeComp != 0, 0);
        if (out.ok)
            modMRD::AddMove(path.retract.x, path.retract.y, path.retract.z);
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e, QStringLiteral("Scan path ") + out.curve);
        out.ok = false;
    }
    core::mainWindow()->List_UpDate();
    return out;
}

} // namespace blade
