#pragma once
// Replay of the macro block the airfoil dialogs record: "CalcAirfoil" (one blade section's mean
// line constructions: "Start" with section, work plane and result base name, "Params" with the
// direction index, the six choice flags and the two percentage expressions, evaluated now).
// The recorded work plane is used, not the current one. And "Airfoil" (the airfoil evaluation:
// the window's controls and the parameter table put back, the run at its "End" line).
#include "engine/EngineMacroReplay.h"

namespace airfoil {

// A recorded whole number; anything else counts 0 (and so makes nothing as a choice flag).
int RecordedWholeNumber(const QString& text);

engine::ReplayOutcome ReplayAirfoilBlock(const std::vector<clsCommand>& block);
engine::ReplayOutcome ReplayAirfoilEvaluationBlock(const std::vector<clsCommand>& block);

} // namespace airfoil
