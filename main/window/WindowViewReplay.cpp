// Replay of the view commands: the work plane, the view offsets and zoom, zoom to extents, to
// an element, in and out. None of them changes an element.
#include "window/WindowReplayParts.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/ReplayValues.h"
#include "window/ViewMath.h"
#include "window/frmMain.h"

#include <optional>

namespace mainwindow {
namespace {

using engine::ReplayOutcome;

ReplayOutcome viewReplaySet(frmMain& main, const clsCommand& start)
{
    const std::optional<double> x = macro::RecordedNumberAt(start, start.Arg2);
    const std::optional<double> y = x ? macro::RecordedNumberAt(start, start.Arg3) : std::nullopt;
    const std::optional<double> zoom = y ? macro::RecordedNumberAt(start, start.Arg4) : std::nullopt;
    if (!zoom)
        return ReplayOutcome::Failed;
    if (!ViewOffsetInRange(*x) || !ViewOffsetInRange(*y) || !ScaleFacInRange(*zoom)) {
        const QString& bad = !ViewOffsetInRange(*x) ? start.Arg2 : !ViewOffsetInRange(*y) ? start.Arg3 : start.Arg4;
        macro::ReportLineFailure(start, ViewValueRefusal(bad));
        return ReplayOutcome::Failed;
    }
    main.DMovX() = *x;
    main.DMovY() = *y;
    main.ScaleFac() = *zoom;
    main.DrawP(false);
    return ReplayOutcome::Done;
}

ReplayOutcome viewReplayZoomBy(frmMain& main, const clsCommand& start)
{
    const std::optional<double> factor = macro::RecordedNumber(start.Arg2);
    // A factor of 0 or below would leave no drawing to zoom back from.
    if (!factor || *factor <= 0) {
        macro::ReportLineFailure(start, engine::KeyText(QStringLiteral("MACV05"), QStringLiteral("The zoom factor \"%1\" must be a number above 0."))
                                            .arg(start.Arg2));
        return ReplayOutcome::Failed;
    }
    // The zoom that results must be one a view can take (1e308 twice would be infinite).
    if (!ScaleFacInRange(main.ScaleFac() * *factor)) {
        macro::ReportLineFailure(start, ViewValueRefusal(start.Arg2));
        return ReplayOutcome::Failed;
    }
    main.ScaleFac() *= *factor;
    main.DrawP(false);
    return ReplayOutcome::Done;
}

} // namespace

ReplayOutcome ReplayViewBlock(frmMain& main, const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return ReplayOutcome::NotEngineBlock;
    const QString name = start->CommandName.trimmed();
    if (name == QLatin1String("WorkPlane")) {
        // Only the three planes as written count; any other word just redraws.
        const QString plane = start->Arg2.trimmed();
        if (plane == QLatin1String("XY") || plane == QLatin1String("YZ") || plane == QLatin1String("ZX")) {
            core::CurrentWorkPlane = plane;
            main.MarkWorkPlane(plane);
        }
        main.DrawP(true);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("View"))
        return viewReplaySet(main, *start);
    if (name == QLatin1String("ViewAdjust")) {
        main.DrawP(true);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("ZoomToCurrent")) {
        if (!ReplayMakeCurrent(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        main.ZoomToElement(start->Arg2);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("ZoomInOut"))
        return viewReplayZoomBy(main, *start);
    return ReplayOutcome::NotEngineBlock;
}

} // namespace mainwindow
