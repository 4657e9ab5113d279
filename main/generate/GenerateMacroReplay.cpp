#include "generate/GenerateMacroReplay.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "generate/TransformWorkers.h"
#include "generate/frmGenAxi.h"
#include "generate/frmGenCir.h"
#include "generate/frmGenLIN.h"
#include "generate/frmGenPar.h"
#include "generate/frmGenPNT.h"
#include "generate/frmGenTeoCir.h"
#include "generate/frmINTPNT.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace generate {
namespace {

using engine::ReplayOutcome;

ReplayOutcome outcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

// The lines from the last "Start" on.
std::vector<clsCommand> fromLastStart(const std::vector<clsCommand>& block)
{
    auto start = block.begin();
    for (auto it = block.begin(); it != block.end(); ++it)
        if (it->Arg1.trimmed() == QLatin1String("Start"))
            start = it;
    return {start, block.end()};
}

template <typename Dialog, typename Line>
ReplayOutcome replayDialog(const std::vector<clsCommand>& block, Line line)
{
    std::unique_ptr<Dialog> dialog;
    for (const clsCommand& c : fromLastStart(block)) {
        const QString arg1 = c.Arg1.trimmed();
        if (arg1 == QLatin1String("Start")) {
            dialog = std::make_unique<Dialog>();
            if (core::AppSettings.MacroRunIsVisible == 1)
                dialog->show();
            QApplication::processEvents();
        } else if (arg1 == QLatin1String("End")) {
            if (dialog)
                dialog->reject();
            dialog.reset();
        } else if (dialog && !line(*dialog, arg1, c)) {
            return ReplayOutcome::Failed;
        }
    }
    return ReplayOutcome::Done;
}

bool curveLine(generate::CurveGeneratorDialog& dialog, const QString& arg1, const clsCommand& c)
{
    return dialog.replayLine(arg1, {c.Arg2, c.Arg3, c.Arg4, c.Arg5, c.Arg6, c.Arg7, c.Arg8, c.Arg9, c.Arg10});
}

bool nominalLine(generate::NominalElementDialog& dialog, const QString& arg1, const clsCommand& c)
{
    return dialog.replayLine(arg1, c.Arg2);
}

bool intersectionLine(frmINTPNT& dialog, const QString& arg1, const clsCommand& c)
{
    return dialog.replayLine(arg1, {c.Arg2, c.Arg3, c.Arg4});
}

// "GenerateParametric": the Start line opens the dialog and fills the name and the range, the
// Formula line fills the formulas and creates, End closes it.
ReplayOutcome replayParametric(const std::vector<clsCommand>& block)
{
    std::unique_ptr<frmGenPar> dialog;
    for (const clsCommand& c : fromLastStart(block)) {
        const QString arg1 = c.Arg1.trimmed();
        if (arg1 == QLatin1String("Start")) {
            dialog = std::make_unique<frmGenPar>();
            if (core::AppSettings.MacroRunIsVisible == 1)
                dialog->show();
            QApplication::processEvents();
            dialog->Combo2->setEditText(c.Arg2);
            dialog->txtStartI->setText(c.Arg3);
            dialog->txtEndI->setText(c.Arg4);
            dialog->txtStepI->setText(c.Arg5);
        } else if (arg1 == QLatin1String("Formula") && dialog) {
            QComboBox* fields[] = {dialog->ComboX, dialog->ComboY, dialog->ComboZ,
                                   dialog->ComboU, dialog->ComboV, dialog->ComboW};
            const QString* texts[] = {&c.Arg2, &c.Arg3, &c.Arg4, &c.Arg5, &c.Arg6, &c.Arg7};
            for (int i = 0; i < 6; ++i)
                fields[i]->setEditText(*texts[i]);
            if (!dialog->OK_Bitton_click_macro())
                return ReplayOutcome::Failed;
        } else if (arg1 == QLatin1String("End")) {
            dialog.reset();
        }
    }
    return ReplayOutcome::Done;
}

// The scope-wide transforms ("ShiftCurves", "RotateCurves", "MirrorObj"): a scope index that is
// no whole number fails the line; "ShiftCurves" and "RotateCurves" first make the recorded
// element current, which must exist.
bool generateReplayScope(const clsCommand& s, const QString& current, const QString& text, int& scopeIndex)
{
    return (current.isNull() || engine::ReplayCurrent(current)) && engine::ReplayInt(s, text, scopeIndex);
}

} // namespace

ReplayOutcome ReplayGenerateBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("GenerateCircle"))
        return replayDialog<frmGenCir>(block, curveLine);
    if (name == QLatin1String("GenerateLine"))
        return replayDialog<frmGenAxi>(block, curveLine);
    if (name == QLatin1String("CreateTheoPoint"))
        return replayDialog<frmGenPNT>(block, nominalLine);
    if (name == QLatin1String("CreateTheoCir"))
        return replayDialog<frmGenTeoCir>(block, nominalLine);
    if (name == QLatin1String("CreateTheoLine"))
        return replayDialog<frmGenLIN>(block, nominalLine);
    if (name == QLatin1String("IntPoint"))
        return replayDialog<frmINTPNT>(block, intersectionLine);
    if (name == QLatin1String("GenerateParametric"))
        return replayParametric(block);

    const clsCommand* s = nullptr;
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String("Start"))
            s = &c;
    if (!s)
        return ReplayOutcome::NotEngineBlock;
    if (name == QLatin1String("ShiftCurves1"))
        return outcome(ShiftCurves1Text(s->Arg2, s->Arg3, s->Arg4, s->Arg5));
    int scopeIndex = 0;
    if (name == QLatin1String("ShiftCurves"))
        return outcome(generateReplayScope(*s, s->Arg2, s->Arg6, scopeIndex)
                       && ShiftCurves(s->Arg3, s->Arg4, s->Arg5, scopeIndex));
    if (name == QLatin1String("RotateCurves1"))
        return outcome(RotateCurves1Text(s->Arg2, s->Arg3, s->Arg4, s->Arg5, s->Arg6, s->Arg7));
    if (name == QLatin1String("RotateCurves"))
        return outcome(generateReplayScope(*s, s->Arg2, s->Arg4, scopeIndex)
                       && RotateCurves(s->Arg3, scopeIndex, s->Arg5, s->Arg6, s->Arg7));
    if (name == QLatin1String("ShiftCurves2"))
        return outcome(ShiftCurves2(s->Arg2, s->Arg3, s->Arg4, false, true));
    if (name == QLatin1String("RotateCurves2"))
        return outcome(RotateCurves2(s->Arg2, s->Arg3, s->Arg4, false, true));
    if (name == QLatin1String("MirrorObj1")) {
        int keep = 0;
        return outcome(engine::ReplayCurrent(s->Arg2) && engine::ReplayInt(*s, s->Arg5, keep)
                       && Mirror1(s->Arg2, s->Arg3, s->Arg4, keep));
    }
    if (name == QLatin1String("MirrorObj")) {
        // Scope 0 mirrors the element current when the block plays.
        if (!generateReplayScope(*s, QString(), s->Arg2, scopeIndex))
            return ReplayOutcome::Failed;
        MirrorObj(scopeIndex, s->Arg3);
        return ReplayOutcome::Done;
    }
    return ReplayOutcome::NotEngineBlock;
}

} // namespace generate
