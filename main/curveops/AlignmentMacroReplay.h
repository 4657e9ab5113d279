#pragma once
// Replay of an "Alignment" block by driving the alignment dialog: its lists picked as the user
// did, its texts filled (a number with the user's decimal sign, an expression as recorded),
// "Created" runs its Apply. An entry not in a list stops the replay, reported.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace curveops {

engine::ReplayOutcome ReplayAlignmentBlock(const std::vector<clsCommand>& block);

} // namespace curveops
