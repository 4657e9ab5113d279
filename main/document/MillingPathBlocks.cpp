#include "document/MillingPathBlocks.h"

#include "common/textparser/QuotedHead.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"

#include <QStringList>

#include <algorithm>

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

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Where the word that starts at `at` (a capital letter) ends: at the next capital letter, but
// for an exponent "E" between a digit or "." and a digit or sign ("1.5E-3").
size_t wordEnd(std::string_view line, size_t at)
{
    size_t end = at + 1;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (!isUpper(c))
            continue;
        const bool exponent = c == 'E' && (isDigit(line[end - 1]) || line[end - 1] == '.') && end + 1 < line.size() &&
                              (isDigit(line[end + 1]) || line[end + 1] == '-' || line[end + 1] == '+');
        if (!exponent)
            break;
    }
    return end;
}

} // namespace

BlockRead ReadMillingBlock(std::string_view line, MillingFormat format, MillingBlock& block, QString* why)
{
    const bool centre = format == MillingFormat::Centre;
    // The sense word; "G20" or "G021" is another word (units, a linear move ...), no arc.
    size_t at = 0;
    int sense = 0;
    if (line.substr(0, 3) == "G02" || line.substr(0, 3) == "G03") {
        sense = line[2] == '2' ? -1 : 1;
        at = 3;
    } else if (!centre && (line.substr(0, 2) == "G2" || line.substr(0, 2) == "G3")) {
        sense = line[1] == '2' ? -1 : 1;
        at = 2;
    }
    if (sense == 0 || (at < line.size() && (isDigit(line[at]) || line[at] == '.')))
        return BlockRead::NoMatch;

    const std::string_view letters = centre ? "XYRIJ" : "XYR";
    MillingBlock read;
    read.sense = sense;
    double* values[5] = {&read.x, &read.y, &read.r, &read.i, &read.j};
    bool given[5] = {};
    const auto refuse = [&](BlockRead kind, const QString& reason) {
        if (why)
            *why = reason;
        return kind;
    };
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        // Text that does not begin with a capital runs to the next one.
        const size_t end = isUpper(line[at]) ? wordEnd(line, at)
                                             : std::min(line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", at), line.size());
        const std::string_view word = line.substr(at, end - at);
        const size_t slot = isUpper(word.front()) ? letters.find(word.front()) : std::string_view::npos;
        if (slot == std::string_view::npos)
            return refuse(BlockRead::NotNumeric,
                          QStringLiteral("\"%1\" is no word of this format").arg(textparser::QuotedHead(trimmed(word))));
        if (given[slot])
            return refuse(BlockRead::NotNumeric, QStringLiteral("the word %1 is given twice").arg(QLatin1Char(word.front())));
        if (!parseFiniteNumber(word.substr(1), *values[slot]))
            return refuse(BlockRead::NotNumeric, QStringLiteral("%1: \"%2\" is %3")
                                                     .arg(QLatin1Char(word.front()))
                                                     .arg(textparser::QuotedHead(trimmed(word.substr(1))))
                                                     .arg(refusalWords(word.substr(1))));
        given[slot] = true;
        at = end;
    }
    for (size_t k = 0; k < letters.size(); ++k)
        if (!given[k])
            return refuse(BlockRead::MissingWord, QStringLiteral("\"%1\" has no %2 word")
                                                      .arg(textparser::QuotedHead(trimmed(line)))
                                                      .arg(QLatin1Char(letters[k])));
    block = read;
    return BlockRead::Ok;
}

BlockRead ReadMillingBlock(const QString& line, MillingFormat format, MillingBlock& block, QString* why)
{
    const QByteArray bytes = line.toUtf8();
    return ReadMillingBlock(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), format, block, why);
}

} // namespace document
