#pragma once
// Replay of the macro blocks of the engine-backed curve operations: "Calc2D", "RadCor2D",
// "Comp2D", "RadCorHelix", "BestFit2D", "RotateToPlane" and "NormalizeLead", each by calling
// its public worker with the recorded arguments, once per "Start" line ("BestFit2D" at "End").
// Numbers are recorded with "." and read alike in every locale; the expressions of "Comp2D",
// "RotateToPlane" and "NormalizeLead" are evaluated now. An element the block makes current
// must exist, and a value that is not a number fails the block (reported, nothing changed).
// The macro player hands over the lines of one block, "Start" to "End".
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

// How every replay reads a recorded value: the macro readers of engine/ReplayValues.h, which
// report a text that is not what the line needs and mark that line as the one the run stops
// at; false then.
bool ReplayNumber(const clsCommand& line, const QString& text, double& value);
bool ReplayInt(const clsCommand& line, const QString& text, int& value);
bool ReplayBool(const clsCommand& line, const QString& text, bool& value);
// Makes the named element current; false (reported) when the store lacks it, so a replay never
// acts on whatever element happens to be current.
bool ReplayCurrent(const QString& name);

} // namespace engine
