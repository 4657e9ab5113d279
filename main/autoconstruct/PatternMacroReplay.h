#pragma once
// Replay of the pattern, centring and scaling blocks: "LinesPattern", "PolarPattern",
// "RectPattern", "AutoCenter", "AutoCenterPattern", "ScaleCurves1", "ScaleCurves". Reached
// through ReplayAutoConstructBlock (AutoConstructMacroReplay.h).
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace autoconstruct {

engine::ReplayOutcome ReplayPatternBlock(const std::vector<clsCommand>& block);

} // namespace autoconstruct
