#pragma once
// Puts the macro player and its windows behind the main window at start-up: the command-line
// run (unattended), the macro manager as the main window's macro window, the save on
// File > Exit while recording, the entries of the File > Macro menu, and the player for
// subsystems that play macros of their own (core::RunMacro). The replay functions of the
// commands are registered apart (MacroCommands.h).
class frmMain;
class frmMacro;

namespace macro {

void InstallMacroPlayer(frmMain& main);

// The macro manager of the main window, created hidden when it does not exist yet.
frmMacro& MacroManager(frmMain& main);

} // namespace macro
