#pragma once
// The macro commands the player knows, and who plays each. A subsystem hands its replay
// function (the lines of one block, "Start" to "End", in; Done / Failed / not mine out) to the
// player once at start-up, with the command names it serves:
//
//     macro::RegisterReplay({"Calc2D", "RadCor2D"}, engine::ReplayEngineBlock);
//
// The registrations live in ProgramCommands.cpp (RegisterProgramCommands, which the program and
// the session tests call), so a new subsystem adds one line there and never touches the player.
// A block whose name is known but has no replay function stops a run ("cannot be played by this
// version"); a name that is not known is passed over and noted.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

namespace macro {

// One block's lines in, the outcome out. A Failed outcome has been reported through
// engine::ReportFailure (the player names the line and the reason).
using ReplayFunction = std::function<engine::ReplayOutcome(const std::vector<clsCommand>& block)>;

// The command names a macro may hold, in dispatch order (exact letter case).
std::span<const char* const> KnownCommandNames();
bool IsKnownCommand(const QString& name);

// Registers `play` for every name. Names that are not known, or that already have a replay
// function, are refused (nothing registered for them) and returned.
QStringList RegisterReplay(const QStringList& names, ReplayFunction play);
// The replay function of a name; nullptr when none is registered.
const ReplayFunction* FindReplay(const QString& name);
// Forgets every registration (tests).
void ClearReplayRegistry();

// Finishing the PDF file that a run's printed pages went to, given the number of print jobs;
// called at the end of every run, it closes whatever the run still collects.
// Filled by the PDF output; without it a run that collected a PDF ends without finishing one.
// The finisher answers why the file could not be written, empty when it was (or when there
// was nothing to write).
using PdfFinisher = std::function<QString(const QString& pdfFile, int printJobs)>;
void SetPdfFinisher(PdfFinisher finish);
QString FinishPdf(const QString& pdfFile, int printJobs);

} // namespace macro
