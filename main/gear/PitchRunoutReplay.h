#pragma once
// Replay of the macro blocks the runout and pitch dialogs record: "Runout" (source, centre with
// ".", result, stepped flag), "Pitch" (source, centre, result base, mode, nominal division) and
// "PitchLinear" (source, result base, nominal pitch expression). Each "Start" line calls its
// worker with the recorded values in the current work plane; "End" closes the block.
#include "engine/EngineMacroReplay.h"

namespace gearpitch {

engine::ReplayOutcome ReplayPitchRunoutBlock(const std::vector<clsCommand>& block);

} // namespace gearpitch
