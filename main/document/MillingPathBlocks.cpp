#include "document/MillingPathBlocks.h"

#include "common/textparser/Parser.h"
#include "document/ImportSupport.h"

#include <QStringList>

#include <cmath>

namespace document {

bool MatchesLike(const QString& text, const QString& pattern)
{
    const QStringList pieces = pattern.split(QLatin1Char('*'));
    // Without a "*" the pattern is the whole text.
    if (pieces.size() == 1)
        return text == pattern;
    if (!text.startsWith(pieces.front()))
        return false;
    qsizetype at = pieces.front().size();
    const qsizetype lastStart = text.size() - pieces.back().size();
    for (qsizetype k = 1; k + 1 < pieces.size(); ++k) {
        const qsizetype found = text.indexOf(pieces[k], at);
        if (found < 0 || found + pieces[k].size() > lastStart)
            return false;
        at = found + pieces[k].size();
    }
    return at <= lastStart && text.endsWith(pieces.back());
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

BlockRead ReadMillingBlock(const QString& line, MillingFormat format, MillingBlock& block)
{
    if (!MatchesLike(line, BlockPattern(format)))
        return BlockRead::NoMatch;
    const bool centre = format == MillingFormat::Centre;
    QString t = line;
    if (!centre)
        t.replace(QLatin1String("G2"), QLatin1String("-1 "));
    t.replace(QLatin1String("G02"), QLatin1String("-1 "));
    if (!centre)
        t.replace(QLatin1String("G3"), QLatin1String("1 "));
    t.replace(QLatin1String("G03"), QLatin1String("1 "));
    for (const char* letter : {"R", "X", "Y", "I", "J"}) {
        if (!centre && (*letter == 'I' || *letter == 'J'))
            continue;
        t.replace(QLatin1String(letter), QLatin1String(", "));
    }

    textparser::Parser parser;
    parser.StringToParse = t;
    const QString comma = QStringLiteral(",");
    MillingBlock read;
    double sense = 0;
    double* values[6] = {&sense, &read.x, &read.y, &read.r, &read.i, &read.j};
    const int fields = centre ? 6 : 4;
    for (int k = 0; k < fields; ++k)
        if (!ReadFileNumber(parser.GetField(k + 1, comma), *values[k]))
            return BlockRead::NotNumeric;
    read.sense = static_cast<int>(std::lround(sense));
    block = read;
    return BlockRead::Ok;
}

} // namespace document
