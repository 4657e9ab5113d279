#include "fit/CollectedCurve.h"

#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "fit/ElementFit.h"
#include "fit/SegmentFit.h"
#include "platform/msgbox/MsgBox.h"

namespace fit {
namespace {

// Function 1 on the collected points: sorted, with normals. False (told) when it cannot run;
// the points stay as they are then.
bool orderCollectedPoints(const CollectRequest& r, std::vector<plotwerk::Point>& points)
{
    if (points.size() < 3) {
        const QString text = QStringLiteral("Minimum 3 points are needed for vector calculation!");
        if (core::MacroRunningFlag)
            qWarning("%s", qPrintable(text)); // a notice, not an error: the macro goes on
        else
            platform::MsgBox(text, platform::vbCritical);
        return false;
    }
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveCalcVectors(r.plane, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("R"), 0.00003,
                                      0, QStringLiteral("Y"), 0),
        PointsInput(r.resultName, points));
    QString error = run.error;
    if (run.ok && (run.result.blocks.empty() || run.result.blocks[0].rows.empty()))
        error = QStringLiteral("The engine gave no ordered points.");
    if (!error.isEmpty()) {
        engine::ReportFailure(error + QStringLiteral("\nThe points stay in the order collected."));
        return false;
    }
    const std::vector<engine::ResultRow>& rows = run.result.blocks[0].rows;
    std::vector<plotwerk::Point> ordered(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::ResultRow& w = rows[i];
        plotwerk::Point& p = ordered[i];
        p.x = w[engine::ColX], p.y = w[engine::ColY], p.z = w[engine::ColZ];
        p.U = w[engine::ColU], p.V = w[engine::ColV], p.w = w[engine::ColW];
        p.d = w[engine::ColValue], p.UT = w[engine::ColUT], p.LT = w[engine::ColLT];
    }
    points = std::move(ordered);
    return true;
}

} // namespace

bool CollectedPoints(const plotwerk::ElementStore& store, const QStringList& names,
                     std::vector<plotwerk::Point>& points, QString& firstCurve, QString& missing)
{
    std::vector<std::shared_ptr<const plotwerk::PSeq>> chosen;
    size_t total = 0;
    for (const QString& name : names) {
        std::shared_ptr<const plotwerk::PSeq> e = store.PeekPseqName(name);
        if (!e) {
            missing = name;
            return false;
        }
        total += e->EleType == QLatin1String("CRV") ? e->points().size() : 1;
        chosen.push_back(std::move(e));
    }
    std::vector<plotwerk::Point> rows;
    rows.reserve(total);
    QString curve;
    for (const std::shared_ptr<const plotwerk::PSeq>& e : chosen) {
        if (e->EleType == QLatin1String("CRV")) {
            if (curve.isEmpty())
                curve = e->PSeqName;
            for (plotwerk::Point p : e->points()) {
                p.a = 0;
                rows.push_back(p);
            }
        } else if (e->EleType == QLatin1String("PNT") || e->EleType == QLatin1String("CIR")) {
            plotwerk::Point p;
            p.x = e->x, p.y = e->y, p.z = e->z;
            if (e->EleType == QLatin1String("PNT")) {
                p.U = e->U, p.V = e->V, p.w = e->w;
                p.d = e->a;
            }
            rows.push_back(p);
        }
    }
    points = std::move(rows);
    firstCurve = curve;
    return true;
}

bool CollectCurve(const CollectRequest& r)
{
    if (r.names.isEmpty())
        return false;
    RecordCollectBlock(QStringLiteral("CurveCollect"), r.names,
                       {r.resultName, r.deleteSegments ? QStringLiteral("1") : QStringLiteral("0"),
                        r.orderPoints ? QStringLiteral("1") : QStringLiteral("0")});
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    std::vector<plotwerk::Point> points;
    QString firstCurve, missing;
    if (!CollectedPoints(d, r.names, points, firstCurve, missing)) {
        engine::ReportFailure(engine::MissingElementText(missing), platform::vbExclamation);
        core::MacroAbortFlag = true;
        return false;
    }
    ObjProps look;
    if (!firstCurve.isEmpty())
        look.SaveProps(firstCurve);
    if (r.orderPoints)
        orderCollectedPoints(r, points);

    d.InitPSeq();
    d.GetPSeq()->points() = std::move(points);
    if (!firstCurve.isEmpty()) {
        look.WriteTo(d);
    } else {
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("ShowVectors"), false);
        d.SetBoolProp(QStringLiteral("ShowTols"), false);
        d.SetBoolProp(QStringLiteral("ShowPoints"), false);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    }
    d.SavePseq(r.resultName);
    if (r.deleteSegments) {
        for (const QString& name : r.names)
            if (name != r.resultName) // saving replaced that one by the new curve
                d.DeletePseqName(name);
    }
    main.ActiveName() = r.resultName;
    d.LoadPseqName(r.resultName);
    main.List_UpDate();
    return true;
}

} // namespace fit
