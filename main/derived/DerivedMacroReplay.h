#pragma once
// Replay of the macro blocks of the derived constructions: "PerPnt", "MidPnt", "Activate",
// "FindExtPntCSY", "FindExtPntREF", "ParallelLine", "BuildPointExtracted",
// "BuildPointExtracted1", "TangentPointCircle", "MedianLine" and "PerpLine", each by calling its
// public worker with the recorded arguments (of the "Start" line, or of the "Created" line where
// the block has one). No dialog is shown. The macro player hands over the lines of one block.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace derived {

// NotEngineBlock here means: not one of these commands.
engine::ReplayOutcome ReplayDerivedBlock(const std::vector<clsCommand>& block);

} // namespace derived
