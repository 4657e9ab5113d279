#pragma once
// Replay of the macro blocks the generation and transform dialogs record:
//  - "ShiftCurves1", "ShiftCurves", "RotateCurves1", "RotateCurves", "MirrorObj" call the
//    workers with the recorded texts (expressions are evaluated now);
//  - "GenerateCircle", "GenerateLine", "CreateTheoPoint", "CreateTheoCir", "GenerateParametric" load their dialog
//    (shown when the setting MacroRunIsVisible is 1), fill its controls line by line and call
//    its generation entry at the "Created" line ("GenerateParametric": the "Formula" line); "End" closes it. A block with several "Start"
//    lines starts again at the last one.
// The macro player hands over the lines of one block, "Start" to "End".
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace generate {

engine::ReplayOutcome ReplayGenerateBlock(const std::vector<clsCommand>& block);

} // namespace generate
