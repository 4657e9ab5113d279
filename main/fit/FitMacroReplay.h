#pragma once
// Replay of the macro blocks of the segment dialogs, "CreateSegmCircle" and "CreateSegmLine":
// "Start" makes the named curve current and active and loads the dialog (shown when the
// setting "MacroRunIsVisible" asks for it); "Click", "Invert", "Deselect" and "Advanced" drive
// its replay entries; "Created" puts the name into the dialog and runs its OK; "End" closes
// it. The blocks of the dialogs of chosen elements, "CreateLine", "CreateCircle" and
// "CurveCollect": "Start" loads the dialog (shown as above), each "Source" adds its name to the
// chosen list, "Created" puts the result name and options into the dialog and runs its OK,
// "End" closes it. The macro player hands over the lines of one block, "Start" to "End".
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace fit {

// NotEngineBlock: not one of these commands.
engine::ReplayOutcome ReplayFitBlock(const std::vector<clsCommand>& block);

} // namespace fit
