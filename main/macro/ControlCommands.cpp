#include "macro/ControlCommands.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "document/XyOnlyReader.h"
#include "macro/MacroCommands.h"
#include "macro/MacroPlayer.h"
#include "macro/ReplayValues.h"
#include "macro/ShellCommand.h"
#include "macro/frmLoadVars.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QFileInfo>
#include <QLabel>

namespace macro {
namespace {

using engine::ReplayOutcome;


QString keyText(const QString& key, const QString& fallback)
{
    core::MainWindowLink* main = core::mainWindow();
    const QString t = main ? main->GetText(key) : QString();
    return t.isEmpty() ? fallback : t;
}

void showMessage(const clsCommand& c)
{
    OperatorPrompt prompt;
    if (platform::MsgBox(c.Arg2, platform::vbOKCancel, QStringLiteral("Macro")) == platform::vbCancel)
        core::MacroAbortFlag = true;
}

// The player finishes the run's PDF before the program ends.
void exitProgram()
{
    core::MacroRunningFlag = false;
    RequestExit();
}

// A number as the input box proposes it: the user's decimal sign.
QString proposed(double v) { return numtext::FileToUser(numtext::NumberText(v)); }

ReplayOutcome assignMacroVar(const clsCommand& c)
{
    const std::optional<qint32> number = RecordedInt(c.Arg2);
    if (!number) {
        ReportLineFailure(c, QStringLiteral("The variable number \"%1\" is not a number.").arg(textparser::QuotedHead(c.Arg2)));
        return ReplayOutcome::Failed;
    }
    core::MainWindowLink* main = core::mainWindow();
    const bool stored = *number >= 1 && *number <= 5 && main;
    QString answerDefault;
    const std::optional<double> recorded = RecordedNumber(c.Arg4) ? RecordedExpression(c.Arg4) : std::nullopt;
    if (recorded)
        answerDefault = proposed(*recorded);
    else
        answerDefault = proposed(main && *number >= 0 && *number <= 9 ? main->MacroVar(*number) : 0.0);

    for (;;) {
        bool cancelled = false;
        QString answer;
        {
            OperatorPrompt prompt;
            answer = platform::InputBox(c.Arg3, QStringLiteral("Variable %1").arg(c.Arg2.trimmed()), answerDefault,
                                        &cancelled);
        }
        if (cancelled || answer.trimmed().isEmpty()) {
            core::MacroAbortFlag = true;
            return ReplayOutcome::Done;
        }
        bool ok = false;
        const double v = numtext::ParseUserNumber(answer, &ok);
        if (ok) {
            if (stored)
                main->MacroVar(*number) = v;
            return ReplayOutcome::Done;
        }
        OperatorPrompt prompt;
        platform::MsgBox(keyText(QStringLiteral("G35"), QStringLiteral("Please insert a valid number!")),
                         platform::vbOKOnly);
    }
}

ReplayOutcome executeShell(const clsCommand& c)
{
    const bool wait = c.Arg3.trimmed() == QLatin1String("1");
    const ShellResult r = RunShellLine(c.Arg2, wait, [] { return core::MacroAbortFlag; });
    if (!r.started) {
        ReportLineFailure(c, QStringLiteral("The command \"%1\" could not be run: %2").arg(c.Arg2, r.error));
        return ReplayOutcome::Failed;
    }
    return ReplayOutcome::Done;
}

// A file that cannot be read or holds a field that is no number stops the run at the line.
ReplayOutcome readVariables(const clsCommand& c, const QString& path)
{
    QString why;
    if (document::LoadVars(path, &why))
        return ReplayOutcome::Done;
    ReportLineFailure(c, why);
    return ReplayOutcome::Failed;
}

ReplayOutcome loadVars(const clsCommand& c)
{
    const QString path = RecordedPath(c.Arg2);
    const std::optional<qint32> ask = RecordedInt(c.Arg3);
    if (ask && *ask == 1 && core::MacroUnattendedFlag) {
        // Nobody to choose a file in a run from the command line: the recorded one is read.
        core::TellMacroNote(
            QStringLiteral("LoadVars: nobody to choose the file in a run from the command line; %1 is read.").arg(path));
        return readVariables(c, path);
    }
    if (ask && *ask == 1) {
        frmLoadVars dialog;
        dialog.CD1.InitDir = QFileInfo(path).path();
        bool chosen = false;
        {
            OperatorPrompt prompt;
            chosen = dialog.ChooseFile();
        }
        if (chosen)
            return readVariables(c, dialog.labFileName->text());
        return ReplayOutcome::Done;
    }
    return readVariables(c, path);
}

} // namespace

QStringList ControlCommandNames()
{
    return {QStringLiteral("ShowMessage"), QStringLiteral("Exit"), QStringLiteral("AssignMacroVar"),
            QStringLiteral("ExecuteShellCommand"), QStringLiteral("LoadVars"), QStringLiteral("AutoSavePDF")};
}

ReplayOutcome ReplayControlBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (!ControlCommandNames().contains(name))
        return ReplayOutcome::NotEngineBlock;
    for (const clsCommand& c : block) {
        if (c.Arg1 != kBlockStart)
            continue;
        ReplayOutcome r = ReplayOutcome::Done;
        if (name == QLatin1String("ShowMessage")) {
            showMessage(c);
        } else if (name == QLatin1String("Exit")) {
            exitProgram();
            return ReplayOutcome::Done;
        } else if (name == QLatin1String("AssignMacroVar")) {
            r = assignMacroVar(c);
        } else if (name == QLatin1String("ExecuteShellCommand")) {
            r = executeShell(c);
        } else if (name == QLatin1String("LoadVars")) {
            r = loadVars(c);
        }
        if (r != ReplayOutcome::Done || core::MacroAbortFlag)
            return r;
    }
    return ReplayOutcome::Done;
}

} // namespace macro
