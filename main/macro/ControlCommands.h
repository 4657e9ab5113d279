#pragma once
// Replay of the commands that steer a run instead of changing the document: "ShowMessage" (the
// operator reads a text; Cancel stops the run), "Exit" (the PDF finished, the program ends with
// code 0), "AssignMacroVar" (the operator types a number for MacroVar1 .. MacroVar5),
// "ExecuteShellCommand" (the user's command line through the shell, waited for or not),
// "LoadVars" (the macro variables from a file, or from a file the operator picks) and
// "AutoSavePDF" (accepted, no effect).
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace macro {

// The command names served by ReplayControlBlock.
QStringList ControlCommandNames();

engine::ReplayOutcome ReplayControlBlock(const std::vector<clsCommand>& block);

} // namespace macro
