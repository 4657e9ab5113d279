#pragma once
// Replay of the macro blocks the main window's own commands record, each through the same
// operation its command calls: "CopyObj", "Delete", "Rename", "InvertNormals", "InvertDevs",
// "InvertSequence", "InvertAxis", "AutoSeparate", "InsertDim", "AxisSetup", "CreateView",
// "RecallView", "RemoveView" and "ShowMessage", the display commands "Visible", "ShowOptions",
// "ShowVectors", "HideAll", "ShowAll" and "Delete_", and the view commands "WorkPlane",
// "View", "ViewAdjust", "ZoomToCurrent" and "ZoomInOut". The macro player hands over the lines of one
// block, "Start" to "End", while it has the macro flagged as running; a failure is reported
// (under a run: the macro error flag) and never acts on another element.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

class frmMain;

namespace mainwindow {

engine::ReplayOutcome ReplayWindowBlock(frmMain& main, const std::vector<clsCommand>& block);

} // namespace mainwindow
