#include "common/textparser/QuotedHead.h"

#include <algorithm>

namespace textparser {
namespace {

bool isControlChar(char16_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

void appendControlEscaped(QString& out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isControlChar(c)) {
            out += ch;
            continue;
        }
        switch (c) {
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        default: out += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0')); break;
        }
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
