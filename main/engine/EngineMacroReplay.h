#pragma once
// Replay of the macro blocks the engine dialogs record: "Calc2D", "RadCor2D", "Comp2D",
// "RadCorHelix", "BestFit2D" and "RotateToPlane", each by calling its dialog's public worker
// with the recorded arguments (numbers recorded with "." are read with either sign; the
// expressions of "Comp2D" and "RotateToPlane" are evaluated now). The macro player hands over
// the lines of one block, "Start" to "End".
#include "core/clsCommand.h"

#include <vector>

namespace engine {

enum class ReplayOutcome {
    NotEngineBlock, // not one of these commands: the player handles it
    Done,
    Failed,         // refused or failed (reported; the macro error flag is set while a macro runs)
};

ReplayOutcome ReplayEngineBlock(const std::vector<clsCommand>& block);

// The first line of the block whose first argument is the keyword ("Start", "End", ...), blanks
// around it ignored; nullptr when there is none.
const clsCommand* BlockLine(const std::vector<clsCommand>& block, const char* keyword);

} // namespace engine
