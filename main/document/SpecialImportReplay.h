#pragma once
// Replay of the macro blocks of the scan, profile and XML imports: "ImportKestrinScan",
// "ImportPRF" (the density recorded with "."), "ImportPivoraScan" and "LoadXMLExpDim" (the path
// of its "Start" line, the scan of each "Load" line, the file read once). The macro player hands
// over the lines of one block, "Start" to "End"; paths may use "/" or "\".
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace document {

// NotEngineBlock: not one of these commands. Failed: reported, the macro error flag set.
engine::ReplayOutcome ReplaySpecialImportBlock(const std::vector<clsCommand>& block);

} // namespace document
