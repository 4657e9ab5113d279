#include "common/textparser/QuotedHead.h"

#include <algorithm>

namespace textparser {
namespace {

// Controls and invisible format characters are escaped by the same rule as in the bytes' half.
void appendControlEscaped(QString& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        char32_t c = ch.unicode();
        qsizetype units = 1;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ch, text.at(i + 1));
            units = 2;
        }
        if (!quotedhead::isEscaped(c)) {
            out += text.mid(i, units);
        } else if (c == U'\t') {
            out += QLatin1String("\\t");
        } else if (c == U'\r') {
            out += QLatin1String("\\r");
        } else if (c == U'\n') {
            out += QLatin1String("\\n");
        } else {
            std::string escaped;
            quotedhead::appendEscape(escaped, c);
            out += QLatin1String(escaped.data(), static_cast<qsizetype>(escaped.size()));
        }
        i += units - 1;
    }
}

QString quotedCutMark(qsizetype length, const char* unit)
{
    return QStringLiteral("... [%1 %2 in all]").arg(length).arg(QLatin1String(unit));
}

// The first `maxChars` characters, not ending inside a surrogate pair.
QStringView headChars(QStringView text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text;
    qsizetype end = std::max<qsizetype>(maxChars, 0);
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

} // namespace

QString QuotedHead(QStringView text, qsizetype maxChars)
{
    QString out;
    const QStringView shown = headChars(text, maxChars);
    appendControlEscaped(out, shown);
    if (shown.size() < text.size())
        out += quotedCutMark(text.size(), "characters");
    return out;
}

QString QuotedHead(std::string_view bytes, qsizetype maxChars) { return QString::fromUtf8(QuotedHeadUtf8(bytes, maxChars)); }

} // namespace textparser
