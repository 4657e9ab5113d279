#pragma once
// Replay of the macro blocks of this folder: "Profile2D" (the profile evaluation window loaded
// without being shown, its controls set line by line, the run at the "End" line, "Show fit
// data" at its default), and the blade tools' blocks (BladeMacroReplay.h).
#include "engine/EngineMacroReplay.h"

namespace profile {

engine::ReplayOutcome ReplayProfileBlock(const std::vector<clsCommand>& block);

} // namespace profile
