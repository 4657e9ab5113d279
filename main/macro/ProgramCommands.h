#pragma once
// Who plays which macro command in the program: every subsystem's replay function handed to the
// player at start-up. The program and the tests that play whole sessions register the same way:
//
//     macro::InstallMacroPlayer(main);
//     macro::RegisterProgramCommands(main);
//
// The dimension and text, evaluation, airfoil, and print families have a file of their own
// here (DimensionCommands.cpp, EvaluationCommands.cpp, AirfoilCommands.cpp, PrintCommands.cpp),
// which checks what the blocks name before the subsystem's replay runs.
#include "macro/MacroCommands.h"

class frmMain;

namespace macro {

void RegisterProgramCommands(frmMain& main);

// The command families registered by the files named above.
void RegisterDimensionCommands(frmMain& main);
void RegisterEvaluationCommands(frmMain& main);
void RegisterAirfoilCommands();
void RegisterPrintCommands(frmMain& main);

// Registers `play` for `names`; a refused name (unknown, or served twice) is a mistake of the
// registering file and is warned about.
void Serve(const QStringList& names, const ReplayFunction& play);

} // namespace macro
