#pragma once
// The macro blocks of the dimension and label commands, recorded while macro recording is on,
// and their replay. Numbers are written in their general form with "."; a label text has its
// commas written as blanks (the macro file separates arguments by commas).
//
// Replay takes the lines of one block, "Start" to "End": "Options" and "OptionsRad" set the
// show flags, kind and radius factors for the "Created" line that follows, which evaluates its
// positions as expressions and calls the worker with FinishIt true. A missing reference or a
// value that does not evaluate is reported (the macro's abort flag is set while a macro runs).
#include "core/clsCommand.h"
#include "dimensions/DimensionWorkers.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace dimensions {

// "InsertDimPos", "InsertBFPos", "InsertDimForm": Start, Options (the show flags), Created
// (name, X, Y, Z, U, V, W, reference), End.
void RecordFlagsBlock(const QString& command, const std::vector<bool>& show, const QString& name, const LabelPlace& at,
                      const QString& reference);
// "InsertDimDis": Start, Options ("-1" for the chosen kind), OptionsRad, Created, End.
void RecordDimDisBlock(const QString& ResName, const LabelPlace& at, const QString& RifName, const QString& RifName1,
                       int kind, int AddRad1, int AddRad2);
// "InsertText": Start (X, Y, Z, U, V, W, text, name) and End.
void RecordTextBlock(const LabelPlace& at, const QString& txt, const QString& Res);

// "InsertDimAng": Start (line), Position (X, Y, Z, U, V, W), Created (name, line, the four
// options as "-1" or "0"), End.
void RecordDimAngBlock(const QString& tName, const LabelPlace& at, const QString& RName, const AngleFlags& show);
// "InsertDimAng2": Start (both lines), Position, Created (name, lines, the two options), End.
void RecordDimAng2Block(const QString& tName, const LabelPlace& at, const QString& RName, const QString& RName1,
                        bool opt1, bool opt2);

// Replay of "InsertDimPos", "InsertBFPos", "InsertDimForm", "InsertDimDis", "InsertText",
// "InsertDimAng", "InsertDimAng2" and the editor's "EditDim", "SortDim", "MoveDimToEnd";
// NotEngineBlock for any other command.
engine::ReplayOutcome ReplayDimensionBlock(const std::vector<clsCommand>& block);

} // namespace dimensions
