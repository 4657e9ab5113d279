#pragma once
// The macro player: plays the lines of a macro object block by block, each block ("Start" to
// "End") handed to the replay function registered for its command (MacroCommands.h), with the
// run box showing the line and command.
//
// Promises:
//  - The run stops at the first block that fails (its replay function says Failed, reports a
//    failure, throws, or raises an error box), at a block of a known command that this version
//    cannot play, at a block without "Start" line, and at Stop; the report names the line.
//  - No box waits for a click: boxes raised by the commands are answered for the user and
//    noted; a question that no command means to ask counts as a failure. Only the prompts the
//    commands mean (OperatorPrompt) reach the user.
//  - The end steps (PDF finish, main window shown again, MacroRunningFlag cleared, element tree
//    rebuilt, run box closed) follow every end, also a Stop, a failure or an exception; the PDF
//    is finished also when "Exit" ends the run. A PDF file that cannot be written is a failure
//    of the run, reported as the others are.
//  - An unattended run sets MacroUnattendedFlag for its length: the questions that would keep
//    unsaved work (document::MayDiscardDocument) are passed over only then. Its notes and its
//    stop go to standard error and the log (core::TellWithoutBox).
//
//     macro::RunReport r = macro::Run(*main.MyMacro());
//     if (r.stopped) qWarning() << r.StopText();
#include "core/clsMacro.h"

#include <QString>
#include <QStringList>

#include <functional>

class frmWaitMacro;

namespace macro {

struct RunOptions {
    // A run nobody watches (the command line): a stop is written to standard error and the
    // status bar instead of a box.
    bool unattended = false;
    // The pause before the end steps, seconds.
    int endWaitSeconds = 1;
};

struct RunReport {
    bool stopped = false;      // ended before its last line by Stop or a failure
    bool failed = false;       // stopped by a failure (not by Stop or Cancel), or its PDF file
                               // could not be written
    bool exited = false;       // the "Exit" command ended the program
    int line = 0;              // the line at which it stopped
    QString command;           // the command of that line
    QString reason;            // why it failed (a line each: the stop, the PDF); empty for a Stop
    QStringList notes;         // passed-over lines and the boxes answered for the user
    int played = 0;            // blocks played
    // "line N, command X: reason" (the reason left out when there is none).
    QString StopText() const;
};

RunReport Run(clsMacro& macro, const RunOptions& options = {});

// Whether the macro, played to its end, replaces or drops the document: a "New" block, a
// "LoadCRV" block that removes the elements first (flag "1"), or "Exit". Blocks after the
// blank line that ends the macro are not played and do not count.
bool ReplacesDocument(const clsMacro& macro);

// While one lives, boxes reach the operator: the prompts a command means to ask.
class OperatorPrompt {
public:
    OperatorPrompt();
    ~OperatorPrompt();
    OperatorPrompt(const OperatorPrompt&) = delete;
    OperatorPrompt& operator=(const OperatorPrompt&) = delete;
};

// The macro being played and the open run box; nullptr outside a run.
clsMacro* PlayingMacro();
frmWaitMacro* RunBox();

// "Exit": the run ends at once, without its end steps but for the PDF's finish, and the program
// ends through the exit function (QCoreApplication::exit by default; tests replace it) with code
// 0, or 1 when the run failed at its end (its PDF file not written).
void RequestExit();
void SetExitFunction(std::function<void(int code)> exitProgram);
// Ends the program with the code through the exit function: a run of the command line that
// failed ends with 1, so the script that started it sees the failure.
void EndProgram(int code);

} // namespace macro
