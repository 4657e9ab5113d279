#pragma once
// The parts of the main window's replay function (WindowMacroReplay.h), one file per group
// of commands. Each answers NotEngineBlock for a block that is not one of its commands.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

class frmMain;

namespace mainwindow {

// Makes the named element the store's current one; a name the store lacks is reported at
// `line` (the run stops there) and nothing changes.
bool ReplayMakeCurrent(frmMain& main, const clsCommand& line, const QString& name);

// "Visible", "ShowOptions", "ShowVectors", "HideAll", "ShowAll" and "Delete_".
engine::ReplayOutcome ReplayDisplayBlock(frmMain& main, const std::vector<clsCommand>& block);
// "WorkPlane", "View", "ViewAdjust", "ZoomToCurrent", "ZoomInOut".
engine::ReplayOutcome ReplayViewBlock(frmMain& main, const std::vector<clsCommand>& block);

} // namespace mainwindow
