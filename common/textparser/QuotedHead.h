#pragma once
// How a message shows a value or line it refuses: its head only, never the whole of it. A
// refused value can be a billion characters (a file without line ends, a field pasted whole);
// copied into a box, standard error and the log it would cost gigabytes and bury the reason.
// Control characters are shown escaped ("\t", "\r", "\n", "\x01"), so a binary file never
// puts raw bytes on a terminal or into the log; so are invisible format characters ("\ufeff",
// a byte-order mark; "\u202e", a direction override), which would hide in the text shown.
//
//     reason = QStringLiteral("Line %1: \"%2\" is not a number.").arg(n).arg(textparser::QuotedHead(text));
//     // Line 7: "1111111111... [100000000 characters in all]" is not a number.
#include "common/textparser/QuotedHeadBytes.h"

#include <QString>
#include <QStringView>

#include <string_view>

namespace textparser {

// The characters of a value a message shows.
inline constexpr qsizetype kQuotedHeadChars = 80;

// At most the first `maxChars` characters of `text`, control characters escaped; a longer text
// is cut at a whole character and marked with its length: "... [N characters in all]".
QString QuotedHead(QStringView text, qsizetype maxChars = kQuotedHeadChars);

// The same for bytes of a file: UTF-8 when the head is valid UTF-8, else Latin-1 (what older
// programs write); the length is counted in bytes ("... [N bytes in all]"). Only the head is
// looked at, so a value of a billion bytes costs its first few hundred.
QString QuotedHead(std::string_view bytes, qsizetype maxChars = kQuotedHeadChars);

} // namespace textparser
