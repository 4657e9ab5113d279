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
    NoMatch,    // not a block line of the format: skipped
    NotNumeric, // a block line with a field that is not a number
    Ok,
};

// Whether the text matches a pattern in which "*" stands for any text, including none; the
// other characters match themselves, with letter case.
bool MatchesLike(const QString& text, const QString& pattern);

// The pattern a block line of the format must match: "G*X*Y*R*" or "G0*X*Y*R*I*J*".
QString BlockPattern(MillingFormat format);
// The format named in the messages: "The format must be: G0#X##.##Y##.##R##.##" (and I, J).
QString FormatText(MillingFormat format);

// Reads one line: the sense words become -1 and 1, the letters R, X, Y (I, J) separators, and
// every field must be a number written with ".". The bytes of a file's line are read as they
// stand (one working copy, however long the line); the text form reads its UTF-8.
BlockRead ReadMillingBlock(std::string_view line, MillingFormat format, MillingBlock& block);
BlockRead ReadMillingBlock(const QString& line, MillingFormat format, MillingBlock& block);

} // namespace document
