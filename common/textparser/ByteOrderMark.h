#pragma once
// Text files saved by common editors may begin with the UTF-8 byte-order mark (EF BB BF). It is
// no character of the file's first line: every reader of text files skips it, so the first
// line reads as its neighbours do.
#include <string_view>

namespace textparser {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text without a UTF-8 byte-order mark at its start.
inline std::string_view SkipByteOrderMark(std::string_view text)
{
    return text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark ? text.substr(kUtf8ByteOrderMark.size()) : text;
}

} // namespace textparser
