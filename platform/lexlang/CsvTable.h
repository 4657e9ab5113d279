#pragma once
// Reads a semicolon-separated table: UTF-8 (a byte-order mark is skipped), rows ended by CR LF
// or LF, a field may be quoted with '"' and then hold ';', line breaks and '""' for one quote.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The rows of the text; blank lines are left out.
QList<QStringList> parseSemicolonTable(const QString& text);

} // namespace platform
