#pragma once
// Replay of the macro block of the blade tools: "CalcAirfoilEdge" ("Start" with the section, the
// edge "LE" or "TE", the direction index, the distance expression as typed and the dimension
// flag; evaluated now). The mean line it needs comes from the "CalcAirfoil" block recorded
// before it, which the airfoil replay serves. "CollectCross" ("Start" with the two scans, the
// result name, the sort flag and the equal-point limit as typed; BladeJoin.h); the work plane
// comes from the "WorkPlane" block recorded before it.
#include "engine/EngineMacroReplay.h"

namespace blade {

engine::ReplayOutcome ReplayBladeToolBlock(const std::vector<clsCommand>& block);

} // namespace blade
