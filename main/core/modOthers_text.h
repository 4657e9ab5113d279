#pragma once
// Small text services: number format patterns, report-template field names and the part-data
// placeholders of file names.
#include <QString>

namespace modOthers {

// "####0." followed by n zeros ("####0." for n of 0 or less, at most
// numtext::kMaxPatternDecimals zeros).
QString DecimalsFormat(int n);
// A value as dialogs show it: the pattern of the "Decimals" setting, the user's decimal sign.
QString ShownNumber(double value);

// The text before the first " & " (blank, ampersand, blank); the whole text when there is none.
QString ElementNameBeforeAmp(const QString& text);

// Replaces, in this order, "$W0$" (report header) and "$W1$" to "$W6$" (part name, drawing,
// order, part number, operator, note) by the part data. The result names files and folders,
// so separators and ".." in the part data become "_" and "__": a placeholder never leads out
// of the folder the name stands in.
void ExpandPartDataPlaceholders(QString& text);

} // namespace modOthers
