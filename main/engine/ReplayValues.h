#pragma once
// How a replay function reads the values of a recorded block, the same for every command (in
// the engine link so that every subsystem's replay reaches it):
//  - a number is recorded with "." and reads alike in every locale; into a text box it goes
//    with the user's decimal sign, and a text that is no plain number (an expression such as
//    "C1.X") passes unchanged;
//  - whole numbers are 32-bit, halves rounded to even; a value that is no number fails its line;
//  - an expression is evaluated over the macro variables and the document's elements;
//  - a file path may use "\" or "/"; a relative one lies under the program folder.
// A value that cannot be read is reported with ReportLineFailure, which names the line of the
// macro file, and the replay function returns Failed.
#include "core/clsCommand.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace macro {

// Arg1 of the first line of every block.
inline const QString kBlockStart = QStringLiteral("Start");

// A number written with "." (surrounding blanks allowed); nothing for any other text.
std::optional<double> RecordedNumber(const QString& text);
// The text a text box receives: a plain number with the user's decimal sign, else unchanged.
QString TextBoxText(const QString& text);
// A whole number: the recorded number rounded half to even; nothing when it is no number or
// does not fit 32 bits.
std::optional<qint32> RecordedInt(const QString& text);
// A truth value: a number that is not 0, or "True"/"False" in any letter case.
std::optional<bool> RecordedBool(const QString& text);
// An expression over the macro variables and elements; nothing when it does not evaluate.
std::optional<double> RecordedExpression(const QString& text);
// A path: "\" becomes "/"; a relative path is taken below the program folder.
QString RecordedPath(const QString& text);

// RecordedNumber and RecordedInt of a value of `line`; a text that does not read is reported
// there (ReportLineFailure) and nothing is returned.
std::optional<double> RecordedNumberAt(const clsCommand& line, const QString& text);
std::optional<qint32> RecordedIntAt(const clsCommand& line, const QString& text);

// The line number in the macro of a line of the block being played; 0 for another line.
int MacroLineNumber(const clsCommand& line);
// Reports why a line cannot be played (engine::ReportFailure) and marks it as the line at
// which the run stops.
void ReportLineFailure(const clsCommand& line, const QString& why);

// What the player tells these functions about the block it plays (the player's own use).
struct PlayingBlock {
    const clsCommand* first = nullptr; // the block's lines, contiguous
    int count = 0;
    int firstLine = 0;                 // line number of first
    int failedLine = 0;                // set by ReportLineFailure
};
PlayingBlock& CurrentBlock();

} // namespace macro
