#pragma once
// How the generic ASCII import reads one line of a text file: values cut at a separator,
// matched to a list of column numbers in ascending order, stored in the point field named for
// each column (X, Y, Z, I, J, K, D, UT, LT, or a radius R and an angle A in degrees). A line
// is accepted only when every listed column gave a number. Numbers keep their full precision.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

using AsciiPoint = std::array<double, 9>;   // X, Y, Z, I, J, K, D, UT, LT

// Reads lines as the file holds them (bytes, no copy per line, so a line of a billion characters
// costs no more than its bytes) by one interpretation. A line is text as decodeLine reads it:
// the separators are matched in its UTF-8 bytes, or in its Latin-1 bytes in a line that is not
// UTF-8.
class AsciiLineInterpreter {
public:
    explicit AsciiLineInterpreter(const AsciiInterpretation& how);
    // The point of one line (blanks and line-end characters around it allowed), or nothing when
    // the line is not accepted.
    std::optional<AsciiPoint> operator()(std::string_view line) const;
    // How many values the line holds, cut as operator() cuts them (up to the first empty one).
    size_t valueCount(std::string_view line) const;

private:
    // The separators in the bytes of one encoding; one that cannot be written in it is empty,
    // which matches nothing.
    struct Separators {
        std::string decimal, value;
    };
    // The one place a value text becomes a number: the file's decimal separator read as ".".
    static bool readValue(std::string_view text, const std::string& decimal, double& value);

    std::vector<int> columns_;
    std::vector<int> slots_;     // 0..8 point field, 9 radius, 10 angle, -1 none
    Separators utf8_;
    Separators latin1_;
    bool asciiSeparators_ = true;
};

// The point X, Y, Z, I, J, K, D, UT, LT of one line, or nothing when the line is not accepted.
std::optional<AsciiPoint> InterpretLine(const QString& line, const AsciiInterpretation& how);

// The lines of the range that held something but were not accepted (text, "nan", a missing
// column): how many, and the numbers (from 1) of the first few. Apart from them, the lines that
// would give a point but hold another number of values than the first line that gave one: a
// value more or less, or a number written with a decimal comma where "," separates the values,
// read as two. They are skipped too, as their columns may not mean what the first line's do.
struct AsciiSkippedLines {
    static constexpr size_t kListed = 10;
    qint64 count = 0;
    std::vector<qint64> first;
    qint64 otherCount = 0;
    std::vector<qint64> firstOther;
    qint64 layoutLine = 0;     // the first line that gave a point
    size_t layoutValues = 0;   // and its number of values
};

// Interprets lines `from` to `to` (from 1, inclusive) of a file's text into points; with
// `doubledLines` only the first of each pair of accepted lines is kept. `progress` is called now
// and then with the share done (0..1); when `cancel` becomes true the run stops and gives false
// with `points` incomplete. Blank lines are passed over; other lines not accepted are counted in
// `skipped` when given.
bool InterpretAsciiText(std::string_view text, qint64 from, qint64 to, const AsciiInterpretation& how,
                        bool doubledLines, std::vector<AsciiPoint>& points, const std::atomic<bool>& cancel,
                        const std::function<void(double share)>& progress = {}, AsciiSkippedLines* skipped = nullptr);

// "3 lines skipped (lines 1, 4, 9)." with at most the listed numbers and "..." after them when
// there are more, then "2 lines hold another number of values than line 2 (3 values) and were
// skipped (lines 5, 8)."; empty when none was skipped.
QString SkippedLinesText(const AsciiSkippedLines& skipped);

} // namespace document
