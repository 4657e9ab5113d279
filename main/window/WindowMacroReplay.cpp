#include "window/WindowMacroReplay.h"

#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "platform/msgbox/MsgBox.h"
#include "window/ViewMath.h"
#include "window/frmMain.h"
#include "window/WindowReplayParts.h"
#include "window/frmView.h"

#include <functional>
#include <optional>

namespace mainwindow {
namespace {

using engine::ReplayOutcome;

// A recorded value that does not read is reported at its line, with the evaluator's reason.
void axisValueFailure(const clsCommand& line, const QString& text, const QString& reason = QString())
{
    QString why = engine::KeyText(QStringLiteral("MACV01"), QStringLiteral("The macro value \"%1\" cannot be evaluated."))
                      .arg(text);
    if (!reason.isEmpty())
        why += QStringLiteral(" (") + reason + QLatin1Char(')');
    macro::ReportLineFailure(line, why);
}

ReplayOutcome onElement(frmMain& main, const clsCommand& start, const std::function<void(plotwerk::Draw2D&)>& act)
{
    if (!ReplayMakeCurrent(main, start, start.Arg2))
        return ReplayOutcome::Failed;
    act(main.Draw2D1());
    main.List_UpDate();
    return ReplayOutcome::Done;
}

ReplayOutcome rename(frmMain& main, const clsCommand& start)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    if (!engine::AcceptNewName(start.Arg3))
        return ReplayOutcome::Failed;
    if (d.HasPseqName(start.Arg3)) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM12"), QStringLiteral("An element named % already exists!"))
                                  .replace(QLatin1Char('%'), start.Arg3));
        return ReplayOutcome::Failed;
    }
    if (start.Arg3.isEmpty() || !ReplayMakeCurrent(main, start, start.Arg2))
        return ReplayOutcome::Failed;
    d.RenamePseq(start.Arg3);
    main.ActiveName() = start.Arg3;
    main.MainStatusUpdate();
    main.List_UpDate();
    return ReplayOutcome::Done;
}

ReplayOutcome insertDim(frmMain& main, const clsCommand& start)
{
    if (!ReplayMakeCurrent(main, start, start.Arg2))
        return ReplayOutcome::Failed;
    main.ActiveName() = start.Arg2;
    double xyz[3] = {0, 0, 0};
    const QString* texts[3] = {&start.Arg4, &start.Arg5, &start.Arg6};
    for (int k = 0; k < 3; ++k) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(*texts[k]);
        if (v.isError()) {
            axisValueFailure(start, *texts[k], v.reason());
            return ReplayOutcome::Failed;
        }
        xyz[k] = v.toDouble();
    }
    // The label goes where the block says: no wait for a click.
    const bool wasRunning = core::MacroRunningFlag;
    core::MacroRunningFlag = true;
    main.Draw2D1().LoadPseqName(start.Arg2);
    const bool ok = main.InsertDim(start.Arg3, xyz[0], xyz[1], xyz[2]);
    core::MacroRunningFlag = wasRunning;
    return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
}

// One line of an "AxisSetup" block; false (reported at the line) for a value that does not read.
bool axisLine(frmMain& main, const clsCommand& c)
{
    const QString keyword = c.Arg1.trimmed();
    const QString value = c.Arg2.trimmed();
    bool* flags[] = {&core::ShowAxis, &core::ShowGrid, &core::AutoAxis};
    const char* flagWords[] = {"ShowAxis", "ShowGrid", "AutoAxis"};
    for (int k = 0; k < 3; ++k)
        if (keyword == QLatin1String(flagWords[k])) {
            const std::optional<qint32> v = macro::RecordedInt(value);
            if (!v) {
                axisValueFailure(c, value);
                return false;
            }
            *flags[k] = *v != 0;
        }
    double* numbers[] = {&core::AxisXOri, &core::AxisYOri, &core::AxisXDiv, &core::AxisYDiv};
    const char* numberWords[] = {"AxisXOri", "AxisYOri", "AxisXDiv", "AxisYDiv"};
    for (int k = 0; k < 4; ++k)
        if (keyword == QLatin1String(numberWords[k])) {
            const std::optional<double> v = macro::RecordedNumber(value);
            if (!v) {
                axisValueFailure(c, value);
                return false;
            }
            if (k >= 2 && !AxisDivisionValid(*v)) { // a step of 0 or below divides nothing
                macro::ReportLineFailure(c, QStringLiteral("The axis division \"%1\" must be a number above 0.").arg(value));
                return false;
            }
            *numbers[k] = *v;
        }
    if (keyword == QLatin1String("YAmp")) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(value);
        if (v.isError()) {
            axisValueFailure(c, value, v.reason());
            return false;
        }
        if (v.toDouble() > 0)
            core::YAmp = v.toDouble();
    }
    if (keyword == QLatin1String("End"))
        main.DrawP(false);
    return true;
}

void closeViewDialog(frmMain& main)
{
    if (frmView* dialog = main.ViewDialog())
        dialog->close();
}

ReplayOutcome removeView(frmMain& main, const clsCommand& start)
{
    const QString& argument = start.Arg2;
    ViewCollection& views = main.Views();
    // The recorder writes the view's position; a view's name is taken as well.
    if (views.PositionOf(argument) == 0) {
        const std::optional<qint32> position = macro::RecordedInt(argument);
        if (!position || *position < 1 || *position > views.Count()) {
            macro::ReportLineFailure(start, engine::KeyText(QStringLiteral("MACV04"), QStringLiteral("There is no saved view at position %1."))
                                                .arg(argument));
            return ReplayOutcome::Failed;
        }
        views.Remove(*position);
        return ReplayOutcome::Done;
    }
    frmView::DeleteView(main, argument);
    return ReplayOutcome::Done;
}

} // namespace

ReplayOutcome ReplayWindowBlock(frmMain& main, const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    const clsCommand* start = nullptr;
    for (const clsCommand& c : block)
        if (!start && c.Arg1.trimmed() == QLatin1String("Start"))
            start = &c;
    const auto is = [&name](const char* word) { return name == QLatin1String(word); };

    if (is("AxisSetup")) {
        for (const clsCommand& c : block)
            if (!axisLine(main, c))
                return ReplayOutcome::Failed;
        return ReplayOutcome::Done;
    }
    for (const auto part : {ReplayDisplayBlock, ReplayViewBlock}) {
        const ReplayOutcome outcome = part(main, block);
        if (outcome != ReplayOutcome::NotEngineBlock)
            return outcome;
    }
    if (is("AutoSeparate")) {
        // Every "Start" line of the block separates its curve.
        ReplayOutcome result = ReplayOutcome::Done;
        for (const clsCommand& c : block) {
            if (c.Arg1.trimmed() != QLatin1String("Start"))
                continue;
            if (!main.Draw2D1().HasPseqName(c.Arg2)) {
                engine::ReportFailure(engine::MissingElementText(c.Arg2));
                result = ReplayOutcome::Failed;
                continue;
            }
            main.AutoSeparate(c.Arg2);
        }
        return result;
    }
    const bool known = is("CopyObj") || is("Delete") || is("Rename") || is("InvertNormals") || is("InvertDevs")
                       || is("InvertSequence") || is("InvertAxis") || is("InsertDim") || is("CreateView")
                       || is("RecallView") || is("RemoveView") || is("ShowMessage");
    if (!known)
        return ReplayOutcome::NotEngineBlock;
    if (!start)
        return ReplayOutcome::Failed;

    if (is("CopyObj")) {
        if (!ReplayMakeCurrent(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        return main.CopyObject(start->Arg3, true) ? ReplayOutcome::Done : ReplayOutcome::Failed;
    }
    if (is("Delete"))
        return onElement(main, *start, [&start](plotwerk::Draw2D& d) { d.DeletePseqName(start->Arg2); });
    if (is("Rename"))
        return rename(main, *start);
    if (is("InvertNormals") || is("InvertDevs")) {
        const bool normals = is("InvertNormals");
        return onElement(main, *start, [normals](plotwerk::Draw2D& d) {
            if (d.CountLines() == 0)
                return;
            if (normals)
                d.InvertNormals();
            else
                d.InvertDeviations();
        });
    }
    if (is("InvertSequence")) {
        if (!ReplayMakeCurrent(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        const bool ok = main.InvertSequence();
        main.List_UpDate();
        return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
    }
    if (is("InvertAxis")) {
        if (!ReplayMakeCurrent(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        main.Draw2D1().InvertAxis();
        main.DrawP(false);
        return ReplayOutcome::Done;
    }
    if (is("InsertDim"))
        return insertDim(main, *start);
    if (is("CreateView")) {
        // A view of that name saved already is a note, not a failure: the run goes on without
        // saving the view (the player notes the box in its report).
        if (main.Views().Find(start->Arg2.trimmed())) {
            platform::MsgBox(engine::KeyText(QStringLiteral("VIEW02"), QStringLiteral("This view already exists!")),
                             platform::vbOKOnly);
            closeViewDialog(main);
            return ReplayOutcome::Done;
        }
        const bool ok = frmView::CreateView(main, start->Arg2);
        closeViewDialog(main);
        return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
    }
    if (is("RecallView")) {
        frmView::RecallView(main, start->Arg2, false);
        closeViewDialog(main);
        return ReplayOutcome::Done;
    }
    if (is("RemoveView"))
        return removeView(main, *start);
    // ShowMessage: the operator reads it; Cancel stops the replay.
    if (platform::MsgBox(start->Arg2, platform::vbOKCancel, QStringLiteral("Macro")) == platform::vbCancel)
        core::MacroAbortFlag = true;
    return ReplayOutcome::Done;
}

} // namespace mainwindow
