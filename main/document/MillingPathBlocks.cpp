#include "document/MillingPathBlocks.h"

#include "common/textparser/FieldSplit.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"

#include <QStringList>

#include <cmath>
#include <string>
#include <vector>

namespace document {
namespace {

// "*" stands for any text, including none; the other bytes match themselves.
bool matchesLike(std::string_view text, std::string_view pattern)
{
    const size_t firstStar = pattern.find('*');
    // Without a "*" the pattern is the whole text.
    if (firstStar == std::string_view::npos)
        return text == pattern;
    const std::string_view front = pattern.substr(0, firstStar);
    const std::string_view back = pattern.substr(pattern.rfind('*') + 1);
    if (text.substr(0, front.size()) != front || text.size() < back.size())
        return false;
    size_t at = front.size();
    const size_t lastStart = text.size() - back.size();
    for (size_t from = firstStar + 1; from <= pattern.size();) {
        const size_t star = pattern.find('*', from);
        if (star == std::string_view::npos)
            break;   // the last piece is `back`
        const std::string_view piece = pattern.substr(from, star - from);
        const size_t found = text.find(piece, at);
        if (found == std::string_view::npos || found + piece.size() > lastStart)
            return false;
        at = found + piece.size();
        from = star + 1;
    }
    return at <= lastStart && text.substr(lastStart) == back;
}

} // namespace

bool MatchesLike(const QString& text, const QString& pattern)
{
    // Characters match themselves: their UTF-8 bytes match alike.
    const QByteArray t = text.toUtf8(), p = pattern.toUtf8();
    return matchesLike(std::string_view(t.constData(), size_t(t.size())), std::string_view(p.constData(), size_t(p.size())));
}

QString BlockPattern(MillingFormat format)
{
    return format == MillingFormat::Radius ? QStringLiteral("G*X*Y*R*") : QStringLiteral("G0*X*Y*R*I*J*");
}

QString FormatText(MillingFormat format)
{
    return format == MillingFormat::Radius ? QStringLiteral("The format must be: G0#X##.##Y##.##R##.##")
                                           : QStringLiteral("The format must be: G0#X##.##Y##.##R##.##I##.##J##.##");
}

namespace {

// The line with the sense words turned into -1 and 1 ("G02", "G03"; in the radius format also
// "G2", "G3") and the letters R, X, Y (and I, J in the centre format) into ", ": the text's
// replacements one after the other give the same, as none of them makes a word of another.
// One pass to size the result and one to write it: a long line is copied once.
std::string millingFields(std::string_view line, bool centre)
{
    const auto rule = [&](size_t i, size_t& taken) -> std::string_view {
        const std::string_view at = line.substr(i);
        if (!centre && (at.substr(0, 2) == "G2" || at.substr(0, 2) == "G3")) {
            taken = 2;
            return at[1] == '2' ? "-1 " : "1 ";
        }
        if (at.substr(0, 3) == "G02" || at.substr(0, 3) == "G03") {
            taken = 3;
            return at[2] == '2' ? "-1 " : "1 ";
        }
        const char c = at.front();
        taken = 1;
        if (c == 'R' || c == 'X' || c == 'Y' || (centre && (c == 'I' || c == 'J')))
            return ", ";
        return {};
    };
    size_t size = 0;
    for (size_t i = 0, taken = 0; i < line.size(); i += taken) {
        const std::string_view to = rule(i, taken);
        size += to.data() ? to.size() : taken;
    }
    std::string out;
    out.reserve(size);
    for (size_t i = 0, taken = 0; i < line.size(); i += taken) {
        const std::string_view to = rule(i, taken);
        if (to.data())
            out.append(to);
        else
            out.append(line.substr(i, taken));
    }
    return out;
}

} // namespace

BlockRead ReadMillingBlock(std::string_view line, MillingFormat format, MillingBlock& block)
{
    const QByteArray pattern = BlockPattern(format).toLatin1();
    if (!matchesLike(line, std::string_view(pattern.constData(), size_t(pattern.size()))))
        return BlockRead::NoMatch;
    const bool centre = format == MillingFormat::Centre;
    const std::string t = millingFields(line, centre);

    // The fields between the commas; a line with fewer repeats its last field.
    MillingBlock read;
    double sense = 0;
    double* values[6] = {&sense, &read.x, &read.y, &read.r, &read.i, &read.j};
    const int fields = centre ? 6 : 4;
    std::string_view parts[6];
    textparser::SplitFields(std::string_view(t), std::string_view(","), parts, fields);
    for (int k = 0; k < fields; ++k)
        if (!parseFiniteNumber(parts[k], *values[k]))
            return BlockRead::NotNumeric;
    read.sense = static_cast<int>(std::lround(sense));
    block = read;
    return BlockRead::Ok;
}

BlockRead ReadMillingBlock(const QString& line, MillingFormat format, MillingBlock& block)
{
    const QByteArray bytes = line.toUtf8();
    return ReadMillingBlock(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), format, block);
}

} // namespace document
