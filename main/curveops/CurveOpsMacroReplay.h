#pragma once
// Replay of the macro blocks of the curve operations: "GenPts" (field expression, sort by angle,
// cam laws, plane conversions), "SelectPoints" (start, window picks, invert, deselect, created),
// "SortToAngle", "FFilter" (harmonic filter), "NormalizePoints" (resampling) and
// "ConvDevToPoints", "CopyTolBand" (tolerance band copy) and "ConicalProjection", each through
// the same workers the dialogs call; "Alignment" through its dialog (AlignmentMacroReplay.h).
// Numbers in the lines are written with "."; a line that
// cannot be replayed is reported (abort flag under a run).
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace curveops {

// NotEngineBlock: not one of these commands.
using engine::ReplayOutcome;

ReplayOutcome ReplayCurveOpsBlock(const std::vector<clsCommand>& block);

} // namespace curveops
