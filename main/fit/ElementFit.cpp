#include "fit/ElementFit.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/PointSorting.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "fit/SegmentFit.h"
#include "platform/msgbox/MsgBox.h"

namespace fit {
namespace {

// The positions, or the report of the first missing name.
bool gatherElementPositions(const QStringList& names, std::vector<plotwerk::Point>& positions)
{
    QString missing;
    if (ElementPositions(names, positions, missing))
        return true;
    engine::ReportFailure(engine::MissingElementText(missing), platform::vbExclamation);
    core::MacroAbortFlag = true;
    return false;
}

void showMadeElement(const QString& name)
{
    core::MainWindowLink& main = *core::mainWindow();
    main.ActiveName() = name;
    main.Draw2D1().LoadPseqName(name);
    main.List_UpDate();
}

} // namespace

bool ElementPositions(const QStringList& names, std::vector<plotwerk::Point>& positions, QString& missing)
{
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    std::vector<plotwerk::Point> gathered;
    gathered.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) {
        const std::shared_ptr<const plotwerk::PSeq> e = d.PeekPseqName(name);
        if (!e) {
            missing = name;
            return false;
        }
        plotwerk::Point p;
        p.x = e->x, p.y = e->y, p.z = e->z;
        p.U = e->U, p.V = e->V, p.w = e->w;
        gathered.push_back(p);
    }
    positions = std::move(gathered);
    return true;
}

void RecordCollectBlock(const QString& command, const QStringList& names, const QStringList& created)
{
    if (!core::MacroRecordingFlag)
        return;
    const QString inside = QStringLiteral("  ") + command;
    engine::RecordMacro(command, QStringLiteral("Start"));
    for (const QString& name : names)
        engine::RecordMacro(inside, QStringLiteral("Source"), name);
    const QStringList a = created + QStringList(9, QString());
    engine::RecordMacro(inside, QStringLiteral("Created"), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    engine::RecordMacro(command, QStringLiteral("End"));
}

bool LineThroughElements(const QStringList& names, const QString& lineName, const QString& plane)
{
    RecordCollectBlock(QStringLiteral("CreateLine"), names, {lineName});
    std::vector<plotwerk::Point> positions;
    if (!gatherElementPositions(names, positions))
        return false;
    LineFitRequest r;
    r.lineName = lineName;
    r.plane = plane;
    r.materialLeft = true;
    if (!FitLineToPositions(positions, r)) {
        core::MacroAbortFlag = true;
        return false;
    }
    showMadeElement(lineName);
    return true;
}

bool CircleThroughElements(const QStringList& names, const QString& circleName, const QString& plane)
{
    RecordCollectBlock(QStringLiteral("CreateCircle"), names, {circleName});
    std::vector<plotwerk::Point> positions;
    if (!gatherElementPositions(names, positions))
        return false;
    CircleFitRequest r;
    r.circleName = circleName;
    r.plane = plane;
    r.algorithm = QStringLiteral("Gauss");
    r.internal = false; // nothing held, the normals point away from the centre
    if (!FitCircleToPositions(positions, r)) {
        core::MacroAbortFlag = true;
        return false;
    }
    // The centre as numbers: any circle name sorts, whatever the expression reader makes of it.
    const std::shared_ptr<const plotwerk::PSeq> circle = core::mainWindow()->Draw2D1().PeekPseqName(circleName);
    const QString sortPlane = plotwerk::planeAxes(plane) ? plane : QStringLiteral("XY");
    const plotwerk::PlaneAxes& axes = *plotwerk::planeAxes(sortPlane);
    plotwerk::Point centre;
    centre.x = circle->x, centre.y = circle->y, centre.z = circle->z;
    curveops::SortToAngleAt(sortPlane, 0.0, centre.*(axes.p), centre.*(axes.q), PointsCurveName(circleName));
    showMadeElement(circleName);
    return true;
}

} // namespace fit
