#include "autoconstruct/PatternMacroReplay.h"

#include "autoconstruct/AutoCentring.h"
#include "autoconstruct/CopyPatterns.h"
#include "autoconstruct/CurveScaling.h"
#include "autoconstruct/LinesPattern.h"
#include "autoconstruct/frmLinesPattern.h"
#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/DocumentHost.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace autoconstruct {
namespace {

using engine::ReplayOutcome;

// A recorded whole number, plain or an expression, halves to the even neighbour.
bool patternReplayCount(const QString& text, int& value, bool expression)
{
    double v = 0;
    if (expression) {
        if (!engine::EvaluateMacroValue(text, v))
            return false;
    } else if (!engine::IsNumericText(text.trimmed(), &v)) {
        engine::ReportFailure(QStringLiteral("The macro value \"%1\" is not a number.").arg(textparser::QuotedHead(text)));
        return false;
    }
    if (!numtext::RoundToInt32(v, &value)) {
        engine::ReportFailure(QStringLiteral("The macro value \"%1\" is too large for a count.").arg(textparser::QuotedHead(text)));
        return false;
    }
    return true;
}

bool patternReplayCurrent(const QString& name)
{
    if (core::mainWindow()->Draw2D1().LoadPseqName(name))
        return true;
    engine::ReportFailure(engine::MissingElementText(name), platform::vbExclamation);
    return false;
}

// Runs `start` for every "Start" line; Failed at the first failure.
template <typename StartLine>
ReplayOutcome replayStartLines(const std::vector<clsCommand>& block, StartLine start)
{
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String("Start") && !start(c))
            return ReplayOutcome::Failed;
    return ReplayOutcome::Done;
}

bool replayPolarPatternLine(const clsCommand& c)
{
    int num = 0;
    double step = 0;
    return patternReplayCurrent(c.Arg2) && patternReplayCount(c.Arg3, num, true) &&
           engine::EvaluateMacroValue(c.Arg4, step) && RotatePattern(c.Arg2, num, step);
}

bool replayRectPatternLine(const clsCommand& c)
{
    int nx = 0, ny = 0;
    double sx = 0, sy = 0;
    return patternReplayCurrent(c.Arg2) && patternReplayCount(c.Arg3, nx, true) &&
           engine::EvaluateMacroValue(c.Arg4, sx) && patternReplayCount(c.Arg5, ny, true) &&
           engine::EvaluateMacroValue(c.Arg6, sy) && RectPattern(c.Arg2, nx, sx, ny, sy);
}

bool replayAutoCenterLine(const clsCommand& c)
{
    int centerType = 0;
    double angle = 0;
    return patternReplayCurrent(c.Arg2) && engine::EvaluateMacroValue(c.Arg8, angle) &&
           patternReplayCount(c.Arg9, centerType, false) &&
           AutoCenter1(c.Arg3, c.Arg3, numtext::NumberText(angle), centerType, c.Arg10, true);
}

bool replayAutoCenterPatternLine(const clsCommand& c)
{
    double dia = 0, x = 0, y = 0;
    int internal = 0;
    for (const auto& [text, value] : {std::pair{&c.Arg4, &dia}, std::pair{&c.Arg5, &x}, std::pair{&c.Arg6, &y}}) {
        if (!engine::IsNumericText(text->trimmed(), value)) {
            engine::ReportFailure(QStringLiteral("The macro value \"%1\" is not a number.").arg(textparser::QuotedHead(*text)));
            return false;
        }
    }
    return patternReplayCurrent(c.Arg2) && patternReplayCount(c.Arg7, internal, false) &&
           AutoCenterPattern(c.Arg3, dia, x, y, internal != 0);
}

bool replayScaleCurves1Line(const clsCommand& c)
{
    double sx = 0, sy = 0, rx = 0, ry = 0;
    return engine::EvaluateMacroValue(c.Arg3, sx) && engine::EvaluateMacroValue(c.Arg4, sy) &&
           engine::EvaluateMacroValue(c.Arg6, rx) && engine::EvaluateMacroValue(c.Arg7, ry) &&
           ScaleCurves1(c.Arg2, sx, sy, c.Arg5, rx, ry);
}

bool replayScaleCurvesLine(const clsCommand& c)
{
    double sx = 0, sy = 0;
    int scope = 0;
    if (!engine::EvaluateMacroValue(c.Arg4, sx) || !engine::EvaluateMacroValue(c.Arg5, sy) ||
        !patternReplayCount(c.Arg6, scope, false))
        return false;
    if (!plotwerk::planeAxes(c.Arg2.trimmed())) {
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\": nothing was scaled.").arg(c.Arg2));
        return false;
    }
    if (!core::mainWindow()->Draw2D1().LoadPseqName(c.Arg3) && scope == 0) {
        engine::ReportFailure(engine::MissingElementText(c.Arg3), platform::vbExclamation);
        return false;
    }
    core::CurrentWorkPlane = c.Arg2.trimmed();
    if (document::DocumentHost* host = document::documentHost())
        host->ShowWorkPlane(core::CurrentWorkPlane); // the window's work-plane marks follow
    // A reference that does not evaluate is 0, as recorded blocks expect.
    const modOthers::ExpressionValue rx = modOthers::EvaluateExpression(c.Arg7);
    const modOthers::ExpressionValue ry = modOthers::EvaluateExpression(c.Arg8);
    ScaleCurves(sx, sy, scope, rx.toDouble(), ry.toDouble());
    return true;
}

bool linesPatternValue(const QString& text, QLineEdit* field)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    if (v.isError())
        return false;
    field->setText(v.text());
    return true;
}

bool linesPatternWhole(const QString& text, int& value)
{
    double v = 0;
    return engine::IsNumericText(text.trimmed(), &v) && numtext::RoundToInt32(v, &value);
}

// The player writes the recorded values into the dialog's controls and presses OK at "Created".
ReplayOutcome replayLinesPattern(const std::vector<clsCommand>& block)
{
    std::unique_ptr<frmLinesPattern> dialog;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        bool ok = true;
        if (key == QLatin1String("Start")) {
            dialog = std::make_unique<frmLinesPattern>();
            if (core::AppSettings.MacroRunIsVisible == 1)
                dialog->show();
        } else if (key == QLatin1String("End")) {
            dialog.reset();
        } else if (!dialog) {
            continue;
        } else if (key == QLatin1String("PolarCenter") || key == QLatin1String("LinearCenter")) {
            const bool polar = key == QLatin1String("PolarCenter");
            ok = frmLinesPattern::ChooseEntry(polar ? dialog->comboCoords1 : dialog->comboCoords2, c.Arg2);
            if (ok)
                dialog->comboCoords_Click(polar ? 1 : 2);
        } else if (key == QLatin1String("Intersect")) {
            ok = frmLinesPattern::ChooseEntry(dialog->comboIntersect, c.Arg2);
        } else if (key == QLatin1String("PatternType")) {
            int type = 0;
            ok = linesPatternWhole(c.Arg2, type) && (type == 0 || type == 1);
            if (ok)
                dialog->comboType->setCurrentIndex(type);
        } else if (key == QLatin1String("PolarData")) {
            // Start and end angles were added to the block later; older blocks run 0 to 179.
            ok = linesPatternValue(c.Arg2, dialog->txtStepAng) &&
                 (c.Arg3.trimmed().isEmpty() || linesPatternValue(c.Arg3, dialog->txtStartAng)) &&
                 (c.Arg4.trimmed().isEmpty() || linesPatternValue(c.Arg4, dialog->txtEndAng));
        } else if (key == QLatin1String("LinearData")) {
            ok = linesPatternValue(c.Arg2, dialog->txtAng) && linesPatternValue(c.Arg3, dialog->txtStepX) &&
                 linesPatternValue(c.Arg4, dialog->txtStepY) && linesPatternValue(c.Arg5, dialog->txtNum);
        } else if (key == QLatin1String("Options")) {
            int visible = 0, intersect = 0;
            ok = linesPatternWhole(c.Arg2, visible) && linesPatternWhole(c.Arg3, intersect);
            dialog->chkVisible->setChecked(visible != 0);
            dialog->chkIntersect->setChecked(intersect == 1);
            dialog->txtPrefix->setText(c.Arg4);
        } else if (key == QLatin1String("PolarCenterX")) {
            ok = linesPatternValue(c.Arg2, dialog->txtX1);
        } else if (key == QLatin1String("PolarCenterY")) {
            ok = linesPatternValue(c.Arg2, dialog->txtY1);
        } else if (key == QLatin1String("LinearCenterX")) {
            ok = linesPatternValue(c.Arg2, dialog->txtX2);
        } else if (key == QLatin1String("LinearCenterY")) {
            ok = linesPatternValue(c.Arg2, dialog->txtY2);
        } else if (key == QLatin1String("Created")) {
            const bool built = dialog->OKButton_ClickMacro();
            dialog.reset();   // OK unloads the dialog
            if (!built)
                return ReplayOutcome::Failed;
        }
        if (!ok) {
            engine::ReportFailure(QStringLiteral("Error executing macro command LinesPattern (%1 %2).").arg(key, c.Arg2));
            return ReplayOutcome::Failed;
        }
    }
    return ReplayOutcome::Done;
}

} // namespace

ReplayOutcome ReplayPatternBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("LinesPattern"))
        return replayLinesPattern(block);
    if (name == QLatin1String("PolarPattern"))
        return replayStartLines(block, replayPolarPatternLine);
    if (name == QLatin1String("RectPattern"))
        return replayStartLines(block, replayRectPatternLine);
    if (name == QLatin1String("AutoCenter"))
        return replayStartLines(block, replayAutoCenterLine);
    if (name == QLatin1String("AutoCenterPattern"))
        return replayStartLines(block, replayAutoCenterPatternLine);
    if (name == QLatin1String("ScaleCurves1"))
        return replayStartLines(block, replayScaleCurves1Line);
    if (name == QLatin1String("ScaleCurves"))
        return replayStartLines(block, replayScaleCurvesLine);
    return ReplayOutcome::NotEngineBlock;
}

} // namespace autoconstruct
