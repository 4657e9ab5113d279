#include "macro/MacroPlayer.h"

#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modMath.h"
#include "document/DocumentHost.h"
#include "engine/EngineReport.h"
#include "macro/MacroCommands.h"
#include "macro/ReplayValues.h"
#include "macro/frmWaitMacro.h"
#include "platform/msgbox/MsgBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <vector>

namespace macro {
namespace {

const QString kEnd = QStringLiteral("End");

int g_operatorPrompts = 0;
clsMacro* g_playing = nullptr;
QPointer<frmWaitMacro> g_box;
bool g_exitRequested = false;

std::function<void(int)>& exitFunction()
{
    static std::function<void(int)> f = [](int code) { QCoreApplication::exit(code); };
    return f;
}

// The boxes of one run: the operator's prompts go through, the others are answered here.
class BoxPolicy {
public:
    BoxPolicy()
    {
        previous_ = platform::setMsgBoxHook([this](const platform::MsgBoxRequest& r) { return answer(r); });
    }
    ~BoxPolicy() { platform::setMsgBoxHook(previous_); }

    QStringList notes;
    QString failure; // the first box that counts as a failure in the block being played

private:
    platform::MsgBoxAnswer answer(const platform::MsgBoxRequest& r)
    {
        if (g_operatorPrompts > 0 && !core::MacroUnattendedFlag)
            return forward(r);
        if (g_operatorPrompts > 0)
            return answerForNobody(r);
        const int buttons = r.style & 7;
        const int icon = r.style & 0x70;
        const QString text = QString(r.prompt).replace(QLatin1String("\r\n"), QLatin1String(" "));
        platform::MsgBoxAnswer a;
        if (r.isInput) {
            fail(QStringLiteral("unexpected question: %1").arg(text));
            a.button = platform::vbCancel;
            return a;
        }
        if (buttons == platform::vbOKOnly) {
            if (icon == platform::vbCritical || icon == platform::vbExclamation)
                fail(text);
            else
                notes << QStringLiteral("message: %1").arg(text);
            a.button = platform::vbOK;
            return a;
        }
        fail(QStringLiteral("unexpected question: %1").arg(text));
        switch (buttons) {
        case platform::vbYesNo: a.button = platform::vbNo; break;
        case platform::vbAbortRetryIgnore: a.button = platform::vbAbort; break;
        default: a.button = platform::vbCancel; break;
        }
        return a;
    }

    // A prompt the macro means to ask, in a run from the command line: nobody is there to
    // answer, so it takes its first button (OK, Yes) or the proposed text, and is noted.
    platform::MsgBoxAnswer answerForNobody(const platform::MsgBoxRequest& r)
    {
        const QString text = QString(r.prompt).replace(QLatin1String("\r\n"), QLatin1String(" "));
        platform::MsgBoxAnswer a;
        if (r.isInput) {
            a.text = r.defaultText;
            a.button = platform::vbOK;
            notes << QStringLiteral("nobody to answer \"%1\": the proposed \"%2\" is taken").arg(text, r.defaultText);
            return a;
        }
        switch (r.style & 7) {
        case platform::vbYesNo:
        case platform::vbYesNoCancel: a.button = platform::vbYes; break;
        case platform::vbAbortRetryIgnore: a.button = platform::vbIgnore; break;
        case platform::vbRetryCancel: a.button = platform::vbRetry; break;
        default: a.button = platform::vbOK; break;
        }
        notes << QStringLiteral("message: %1").arg(text);
        return a;
    }

    void fail(const QString& text)
    {
        notes << QStringLiteral("answered for the user: %1").arg(text);
        if (failure.isEmpty())
            failure = text;
        core::MacroAbortFlag = true;
    }

    // The box as it would be without the run: the caller's hook, or the user.
    platform::MsgBoxAnswer forward(const platform::MsgBoxRequest& r)
    {
        platform::MsgBoxHook mine = platform::setMsgBoxHook(previous_);
        platform::MsgBoxAnswer a;
        if (r.isInput) {
            bool cancelled = false;
            a.text = platform::InputBox(r.prompt, r.title, r.defaultText, &cancelled);
            a.button = cancelled ? platform::vbCancel : platform::vbOK;
        } else {
            a.button = platform::MsgBox(r.prompt, r.style, r.title);
        }
        platform::setMsgBoxHook(mine);
        return a;
    }

    platform::MsgBoxHook previous_;
};

QWidget* mainWidget()
{
    return dynamic_cast<QWidget*>(core::mainWindow());
}

void processEventsOnce() { QCoreApplication::processEvents(); }

// The run's PDF file is finished; one that cannot be written is a failure of the run: the
// operator is told, an unattended run sets the abort flag (its report goes to standard error
// and the status bar).
void finishPdf(clsMacro& macro, const RunOptions& options, RunReport& report)
{
    QString why;
    try {
        why = FinishPdf(macro.PDFFileName, macro.PrintJobCount);
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = QStringLiteral("an unknown error");
    }
    if (why.isEmpty())
        return;
    const QString text = QStringLiteral("The PDF file of the macro run was not written: ")
                         + QString(why).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    core::MacroAbortFlag = true;
    report.failed = true;
    report.reason = report.reason.isEmpty() ? text : report.reason + QLatin1Char('\n') + text;
    if (options.unattended)
        return;
    OperatorPrompt prompt;
    platform::MsgBox(text, platform::vbCritical);
}

// Runs the end steps when it goes out of scope, whatever ended the run.
class EndSteps {
public:
    EndSteps(clsMacro& macro, const RunOptions& options, RunReport& report, bool hideMain)
        : macro_(macro), options_(options), report_(report), hideMain_(hideMain)
    {
    }
    ~EndSteps()
    {
        g_playing = nullptr;
        if (!g_exitRequested) {
            try {
                modMath::WaitSeconds(options_.endWaitSeconds);
            } catch (...) {
            }
        }
        finishPdf(macro_, options_, report_);
        core::MacroUnattendedFlag = false;
        if (g_exitRequested) {
            delete g_box.data();
            return;
        }
        if (hideMain_)
            if (QWidget* w = mainWidget())
                w->show();
        core::MacroRunningFlag = false;
        if (core::MainWindowLink* main = core::mainWindow()) {
            try {
                main->List_UpDate();
            } catch (...) {
            }
        }
        delete g_box.data();
    }

private:
    clsMacro& macro_;
    const RunOptions& options_;
    RunReport& report_;
    bool hideMain_;
};

class Walk {
public:
    Walk(clsMacro& macro, const RunOptions& options, RunReport& report, BoxPolicy& boxes)
        : macro_(macro), options_(options), report_(report), boxes_(boxes)
    {
    }

    void run()
    {
        const int n = macro_.CountCommands();
        frmWaitMacro& box = *g_box;
        box.ProgressBar1->setRange(1, std::max(1, n));
        for (int i = 1; i <= n && !g_exitRequested; ++i) {
            const clsCommand& c = macro_.Command(i);
            if (c.CommandName.size() < 2) {
                if (i < n)
                    report_.notes << QStringLiteral("line %1: empty line, the macro ends here").arg(i);
                break;
            }
            if (c.Arg1 == kBlockStart) {
                block_.clear();
                firstLine_ = i;
            } else if (block_.empty()) {
                stop(i, c.CommandName, QStringLiteral("the command %1 has no \"Start\" line").arg(c.CommandName));
                return;
            }
            block_.push_back(c);
            if (c.Arg1 != kEnd)
                continue;

            box.Label1->setText(QStringLiteral("Zolvane is running macro (%1/%2) -> %3").arg(i).arg(n).arg(c.CommandName));
            box.ProgressBar1->setValue(i);
            box.repaint();
            processEventsOnce();

            if (core::MacroAbortFlag) {
                stop(i, c.CommandName, QString());
                return;
            }
            if (core::MacroSingleStepFlag) {
                while (!core::MacroNextStepFlag && !g_box.isNull())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                core::MacroNextStepFlag = false;
            }
            if (!play())
                return;
            block_.clear();
            if (core::AppSettings.MacroRunIsVisible != 0)
                processEventsOnce();
        }
        if (!block_.empty() && !g_exitRequested)
            report_.notes << QStringLiteral("line %1: the command %2 has no \"End\" line and was not played")
                                 .arg(firstLine_)
                                 .arg(block_.front().CommandName);
    }

private:
    // Plays the collected block; false when the run stops.
    bool play()
    {
        const QString name = block_.front().CommandName;
        const ReplayFunction* replay = FindReplay(name);
        if (!replay) {
            if (IsKnownCommand(name)) {
                stop(firstLine_, name, QStringLiteral("the command %1 cannot be played by this version").arg(textparser::QuotedHead(name)));
                return false;
            }
            report_.notes << QStringLiteral("line %1: %2 is not a macro command; passed over").arg(firstLine_).arg(textparser::QuotedHead(name));
            return true;
        }

        PlayingBlock& current = CurrentBlock();
        current = PlayingBlock{block_.data(), static_cast<int>(block_.size()), firstLine_, 0};
        engine::ClearLastFailure();
        boxes_.failure.clear();
        engine::ReplayOutcome outcome = engine::ReplayOutcome::Done;
        QString thrown;
        try {
            outcome = (*replay)(block_);
        } catch (const std::exception& e) {
            thrown = QString::fromLocal8Bit(e.what());
            if (thrown.isEmpty())
                thrown = QStringLiteral("an error");
        } catch (...) {
            thrown = QStringLiteral("an unknown error");
        }
        const int failedLine = current.failedLine;
        current = PlayingBlock{};
        ++report_.played;
        if (g_exitRequested)
            return false;

        const int stopLine = failedLine > 0 ? failedLine : firstLine_;
        QString reason;
        if (!thrown.isEmpty())
            reason = QStringLiteral("Error executing macro command %1, line %2: %3").arg(name).arg(stopLine).arg(thrown);
        if (reason.isEmpty() && !boxes_.failure.isEmpty())
            reason = boxes_.failure;
        if (reason.isEmpty() && (outcome == engine::ReplayOutcome::Failed || core::MacroAbortFlag))
            reason = engine::LastFailure();
        if (reason.isEmpty() && outcome == engine::ReplayOutcome::Failed)
            reason = QStringLiteral("the command %1 failed").arg(name);
        if (outcome == engine::ReplayOutcome::NotEngineBlock && reason.isEmpty())
            reason = QStringLiteral("the command %1 was not taken by its replay function").arg(name);
        if (reason.isEmpty())
            return true; // done; a Stop or Cancel is seen at the next command's "End" line
        stop(stopLine, name, reason);
        return false;
    }

    // A Stop (empty reason: the interruption box of an attended run) or a failure.
    void stop(int line, const QString& command, const QString& reason)
    {
        const bool failed = !reason.isEmpty();
        if (failed)
            core::MacroAbortFlag = true;
        report_.stopped = true;
        report_.failed = failed;
        report_.line = line;
        report_.command = command;
        report_.reason = reason;
        if (options_.unattended)
            return;
        OperatorPrompt prompt;
        QString text = QStringLiteral("Macro interrupted at line %1 Command: %2").arg(line).arg(command);
        if (failed)
            text += QStringLiteral("\r\n") + reason;
        platform::MsgBox(text, failed ? platform::vbCritical : platform::vbInformation);
    }

    clsMacro& macro_;
    const RunOptions& options_;
    RunReport& report_;
    BoxPolicy& boxes_;
    std::vector<clsCommand> block_;
    int firstLine_ = 0;
};

// A stop of an unattended run on standard error, in the log and in the status bar.
void tellUnattended(const RunReport& r)
{
    for (const QString& note : r.notes)
        core::TellMacroNote(note);
    if (!r.stopped && !r.failed)
        return;
    // A run that played to its end can still fail: its PDF file was not written.
    const QString text = r.stopped ? QStringLiteral("Macro stopped at %1").arg(r.StopText()) : r.reason;
    core::TellMacroNote(text);
    if (document::DocumentHost* host = document::documentHost())
        host->ShowStatus(text);
}

// The walk with its end steps, which run when it leaves, whatever ended it.
void play(clsMacro& macro, const RunOptions& options, RunReport& report, BoxPolicy& boxes)
{
    const bool hideMain = core::AppSettings.MacroRunIsVisible == 0;
    delete g_box.data();
    g_box = new frmWaitMacro(mainWidget());
    g_playing = &macro;
    core::MacroUnattendedFlag = options.unattended;
    EndSteps end(macro, options, report, hideMain);

    if (hideMain)
        if (QWidget* w = mainWidget())
            w->hide();
    g_box->show();
    g_box->ProgressBar1->setVisible(true);
    g_box->Label1->setText(QStringLiteral("Zolvane is running macro"));
    g_box->Command2->setVisible(core::MacroSingleStepFlag);
    g_box->repaint();
    core::MacroAbortFlag = false;
    engine::ClearLastFailure();

    Walk(macro, options, report, boxes).run();
}

} // namespace

QString RunReport::StopText() const
{
    QString t = QStringLiteral("line %1, command %2").arg(line).arg(command);
    if (!reason.isEmpty())
        t += QStringLiteral(": ") + reason;
    return t;
}

OperatorPrompt::OperatorPrompt() { ++g_operatorPrompts; }
OperatorPrompt::~OperatorPrompt() { --g_operatorPrompts; }

clsMacro* PlayingMacro() { return g_playing; }
frmWaitMacro* RunBox() { return g_box.data(); }

void RequestExit() { g_exitRequested = true; }

void EndProgram(int code) { exitFunction()(code); }

void SetExitFunction(std::function<void(int code)> exitProgram)
{
    exitFunction() = exitProgram ? std::move(exitProgram) : [](int code) { QCoreApplication::exit(code); };
}

bool ReplacesDocument(const clsMacro& macro)
{
    for (int i = 1; i <= macro.CountCommands(); ++i) {
        const clsCommand& c = macro.Command(i);
        if (c.CommandName.size() < 2)
            return false;
        if (c.Arg1 != kBlockStart)
            continue;
        if (c.CommandName == QLatin1String("New") || c.CommandName == QLatin1String("Exit")
            || (c.CommandName == QLatin1String("LoadCRV") && c.Arg3.trimmed() == QLatin1String("1")))
            return true;
    }
    return false;
}

RunReport Run(clsMacro& macro, const RunOptions& options)
{
    RunReport report;
    g_exitRequested = false;
    {
        BoxPolicy boxes;
        play(macro, options, report, boxes);
        // After the end steps: the boxes of the PDF's finish are noted too.
        report.notes << boxes.notes;
        report.exited = g_exitRequested;
    }
    if (options.unattended)
        tellUnattended(report);
    if (report.exited) {
        g_exitRequested = false;
        // A run whose end failed (its PDF not written) must not look like success to the caller.
        exitFunction()(report.failed ? 1 : 0);
    }
    return report;
}

} // namespace macro
