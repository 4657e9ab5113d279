#pragma once
// Replay of the macro block the airfoil dialogs record: "CalcAirfoil" (one blade section's mean
// line constructions: "Start" with section, work plane and result base name, "Params" with the
// direction index, the six choice flags and the two percentage expressions, evaluated now).
// The recorded work plane is used, not the current one. And "Airfoil" (the airfoil evaluation:
// the window's controls and the parameter table put back, the run at its "End" line).
#include "engine/EngineMacroReplay.h"

#include <initializer_list>

namespace airfoil {

// A recorded whole number (halves to even); anything else counts 0. Replays check their texts
// with RecordedWholeNumbersAt first.
int RecordedWholeNumber(const QString& text);
// True when every text is a recorded whole number; the first that is not is reported at `line`,
// which becomes the line the run stops at.
bool RecordedWholeNumbersAt(const clsCommand& line, std::initializer_list<QString> texts);

engine::ReplayOutcome ReplayAirfoilBlock(const std::vector<clsCommand>& block);
engine::ReplayOutcome ReplayAirfoilEvaluationBlock(const std::vector<clsCommand>& block);

} // namespace airfoil
