#pragma once
// How the generic ASCII import reads one line of a text file: values cut at a separator,
// matched to a list of column numbers in ascending order, stored in the point field named for
// each column (X, Y, Z, I, J, K, D, UT, LT, or a radius R and an angle A in degrees). A line
// is accepted only when every listed column gave a number. Numbers keep their full precision.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace document {

struct AsciiInterpretation {
    QList<int> columns;          // value positions from 1, at most nine
    QStringList fields;          // field names, upper case, one per column
    QString decimalSeparator;    // as written in the file
    QString valueSeparator;      // "Tab" is a tab character
};

// The column list of its text ("1,2,3"): pieces cut at ",", each a whole number, up to the
// first empty piece; false when a piece is not a whole number or there are more than nine.
bool ParseColumnList(const QString& text, QList<int>& columns);
// The field list ("X,Y,Z"): pieces cut at ",", trimmed, upper case, up to the first empty one.
QStringList ParseFieldList(const QString& text);
// "Tab" becomes the tab character; any other text is the separator itself.
QString ValueSeparatorOf(const QString& text);

// The point X, Y, Z, I, J, K, D, UT, LT of one line, or nothing when the line is not accepted.
std::optional<std::array<double, 9>> InterpretLine(const QString& line, const AsciiInterpretation& how);

} // namespace document
