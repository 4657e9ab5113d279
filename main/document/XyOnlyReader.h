#pragma once
// Import of a text file of X and Y columns (a scanning device's output, or any two-column text
// or CSV file) into one curve named after the file, skipping a number of header lines; and the
// macro-variable file, whose first line gives up to ten numbers to MacroVar1 .. MacroVar9 and
// MacroVar0.
#include <QString>

namespace document {

// LoadXYOnly: reads the file through the store's point-file reader ("XY" columns, ";" or ","
// separated) into the element named after the file (file name up to its first "."), makes it
// active, visible and connected, rebuilds the tree and redraws fitted. False when the file
// cannot be read; while a macro runs the macro error flag is set then and no box waits.
bool LoadXYOnly(const QString& fn, int Discard);

// LoadVars: fields 1 to 9 of the file's first line (split at ",") go to MacroVar1 .. MacroVar9,
// field 10 to MacroVar0; numbers are written with "." whatever the locale; an empty field leaves
// its variable. False, with the file, line and field in `why`, when the file cannot be read, has
// no line or an empty one, holds more than ten values or separates them by ", " and "," (a
// number written with a decimal comma), or a field is no finite number: then no variable
// changes. Reports nothing itself.
bool LoadVars(const QString& fn, QString* why = nullptr);

} // namespace document
