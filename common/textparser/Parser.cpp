#include "common/textparser/Parser.h"

#include "common/textparser/FieldSplit.h"

namespace textparser {
namespace {

// Only blanks are trimmed: tabs belong to the value.
QString trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b).toString();
}

qsizetype lastFolderSeparator(const QString& s)
{
    return qMax(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
}

} // namespace

QString Parser::GetKeyword(const QString& Keyword, const QString& DefKeyword, const QString& Delimiter) const
{
    const qsizetype p = StringToParse.indexOf(Keyword);
    if (p < 0)
        return DefKeyword;
    const qsizetype from = p + Keyword.size();
    qsizetype q = StringToParse.indexOf(Delimiter, p + 1);
    if (q < 0)
        q = StringToParse.size();
    // A delimiter inside the keyword itself leaves no value.
    if (q < from)
        return DefKeyword;
    const QString value = trimBlanks(QStringView(StringToParse).mid(from, q - from));
    return value.isEmpty() ? DefKeyword : value;
}

QString Parser::GetKeydef(const QString& Delimiter) const
{
    const qsizetype p = StringToParse.indexOf(Delimiter);
    if (p < 0)
        return QStringLiteral("Error");
    return trimBlanks(QStringView(StringToParse).left(p));
}

QString Parser::GetAfter(const QString& Delimiter) const
{
    const qsizetype p = StringToParse.indexOf(Delimiter);
    if (p < 0)
        return QStringLiteral("Error");
    return trimBlanks(QStringView(StringToParse).mid(p + 1));
}

QString Parser::GetField(int Position, const QString& Delimiter) const
{
    return FieldAt(QStringView(StringToParse), Position, QStringView(Delimiter)).toString();
}

QString Parser::GetFileNameOnly(bool KeepExtension) const
{
    QString name = StringToParse.mid(lastFolderSeparator(StringToParse) + 1);
    if (!KeepExtension) {
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.truncate(dot);
    }
    return name;
}

QString Parser::GetFolderName() const
{
    return StringToParse.left(lastFolderSeparator(StringToParse) + 1);
}

qint64 Parser::CountString(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    qint64 n = 0;
    for (qsizetype p = StringToParse.indexOf(text); p >= 0; p = StringToParse.indexOf(text, p + 1))
        ++n;
    return n;
}

} // namespace textparser
