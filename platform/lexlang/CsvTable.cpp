#include "platform/lexlang/CsvTable.h"

namespace platform {

QList<QStringList> parseSemicolonTable(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool rowHasData = false;

    const auto endField = [&] {
        row << field;
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        if (rowHasData)
            rows << row;
        row.clear();
        rowHasData = false;
    };

    int i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
                // line breaks inside a text are kept as CR LF, as message boxes show them
                field += QStringLiteral("\r\n");
                ++i;
            } else if (c == QLatin1Char('\n')) {
                field += QStringLiteral("\r\n");
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            rowHasData = true;
        } else if (c == QLatin1Char(';')) {
            endField();
            rowHasData = true;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c == QLatin1Char('\r')) {
            // CR of CR LF; a lone CR also ends the row
            if (!(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')))
                endRow();
        } else {
            field += c;
            if (!c.isSpace())
                rowHasData = true;
        }
    }
    if (rowHasData || !field.isEmpty())
        endRow();
    return rows;
}

} // namespace platform
