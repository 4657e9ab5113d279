#pragma once
// Block lines of a milling path with circular interpolation, one arc a line. Two formats: the
// radius format "G2X..Y..R.." (end point and radius) and the centre format "G02X..Y..R..I..J.."
// (also the arc's centre, in absolute coordinates). "G02"/"G2" turn clockwise, "G03"/"G3"
// counter-clockwise (the centre format knows only "G02" and "G03"). Numbers use ".".
#include <QString>

#include <string_view>

namespace document {

enum class MillingFormat {
    Radius, // "G#X#Y#R#"
    Centre, // "G0#X#Y#R#I#J#"
};

struct MillingBlock {
    int sense = 1;          // 1 counter-clockwise, -1 clockwise
    double x = 0, y = 0;    // end point in the work plane
    double r = 0;           // radius
    double i = 0, j = 0;    // centre (centre format only)
};

enum class BlockRead {
    NoMatch,     // no arc block of the format (it does not begin with a sense word): skipped
    NotNumeric,  // an arc block with a value that is not a number, or a word the format lacks
    MissingWord, // an arc block without one of the format's words (X, Y, R; I, J)
    Ok,
};

// Whether the text matches a pattern in which "*" stands for any text, including none; the
// other characters match themselves, with letter case.
bool MatchesLike(const QString& text, const QString& pattern);

// The pattern a block line of the format must match: "G*X*Y*R*" or "G0*X*Y*R*I*J*".
QString BlockPattern(MillingFormat format);
// The format named in the messages: "The format must be: G0#X##.##Y##.##R##.##" (and I, J).
QString FormatText(MillingFormat format);

// Reads one line. An arc block begins with a sense word ("G02", "G03"; in the radius format also
// "G2", "G3", not followed by a digit), then carries each of the format's words once, in any
// order, blanks allowed around them: a letter and a number written with "." ("X-10.5"). A
// value with a decimal comma, a word the format does not take (a feed "F100", "I" in the radius
// format) or one given twice is NotNumeric, a word left out MissingWord; `why` then says which,
// quoting the value or the line by its head. The bytes of a file's line are read as they stand;
// the text form reads its UTF-8.
BlockRead ReadMillingBlock(std::string_view line, MillingFormat format, MillingBlock& block, QString* why = nullptr);
BlockRead ReadMillingBlock(const QString& line, MillingFormat format, MillingBlock& block, QString* why = nullptr);

} // namespace document
