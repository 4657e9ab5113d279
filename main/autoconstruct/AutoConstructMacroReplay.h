#pragma once
// Replay of the macro blocks of the automatic constructions: "TangentCircleCircle" (the four
// tangent lines of two circles) and "AutoConstruct" (segmentation of a curve by growing point
// ranges with the recorded values), and the pattern, centring and scaling blocks
// (PatternMacroReplay.h). The macro player hands over the lines of one block,
// "Start" to "End".
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace autoconstruct {

using engine::ReplayOutcome;   // NotEngineBlock here means: not one of these commands

ReplayOutcome ReplayAutoConstructBlock(const std::vector<clsCommand>& block);

} // namespace autoconstruct
