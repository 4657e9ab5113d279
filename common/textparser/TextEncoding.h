#pragma once
// What a file's bytes are, as far as the readers of text files care: text they take (ASCII,
// UTF-8, an 8-bit code page, a UTF-8 byte-order mark allowed) or a form they do not take,
// UTF-16 and UTF-32 (with or without their byte-order marks) and binary content. Read as bytes,
// UTF-16 holds a NUL beside every letter: a reader would quote those bytes as letters or find
// no line it knows, so every reader asks here first and names the form instead.
//
//   if (const std::string why = textparser::UnreadableTextReason(bytes); !why.empty())
//       refuse(path + ": " + why);
#include <cstddef>
#include <string>
#include <string_view>

namespace textparser {

enum class TextForm { Text, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian, Binary };

// The form of the bytes, told by a byte-order mark or by where the NUL bytes of the first 4 KiB
// stand. A text without NUL bytes there is Text; a NUL further on is left to the line it stands
// in (the reader names that line).
inline TextForm RecognizeTextForm(std::string_view bytes)
{
    using namespace std::string_view_literals;
    const auto starts = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xFF\xFE\x00\x00"sv))
        return TextForm::Utf32LittleEndian;
    if (starts("\x00\x00\xFE\xFF"sv))
        return TextForm::Utf32BigEndian;
    if (starts("\xFF\xFE"sv))
        return TextForm::Utf16LittleEndian;
    if (starts("\xFE\xFF"sv))
        return TextForm::Utf16BigEndian;
    const std::string_view head = bytes.substr(0, 4096);
    if (head.find('\0') == std::string_view::npos)
        return TextForm::Text;
    // ASCII written in UTF-16 has a NUL in every second byte, in UTF-32 in three of four: the
    // side the NULs stand on tells the byte order.
    size_t zeros[4] = {}, all[4] = {};
    for (size_t i = 0; i < head.size(); ++i) {
        ++all[i % 4];
        if (head[i] == '\0')
            ++zeros[i % 4];
    }
    const auto mostly = [](size_t z, size_t n) { return n > 0 && 4 * z >= 3 * n; };
    const auto seldom = [](size_t z, size_t n) { return 4 * z < n; };
    if (head.size() >= 8) {
        if (mostly(zeros[1] + zeros[2] + zeros[3], all[1] + all[2] + all[3]) && seldom(zeros[0], all[0]))
            return TextForm::Utf32LittleEndian;
        if (mostly(zeros[0] + zeros[1] + zeros[2], all[0] + all[1] + all[2]) && seldom(zeros[3], all[3]))
            return TextForm::Utf32BigEndian;
    }
    if (mostly(zeros[1] + zeros[3], all[1] + all[3]) && seldom(zeros[0] + zeros[2], all[0] + all[2]))
        return TextForm::Utf16LittleEndian;
    if (mostly(zeros[0] + zeros[2], all[0] + all[2]) && seldom(zeros[1] + zeros[3], all[1] + all[3]))
        return TextForm::Utf16BigEndian;
    return TextForm::Binary;
}

// Why a reader does not take the bytes, in the words of its messages; empty for text it takes.
inline std::string UnreadableTextReason(std::string_view bytes)
{
    const char* name = nullptr;
    switch (RecognizeTextForm(bytes)) {
    case TextForm::Text: return std::string();
    case TextForm::Binary: return "it holds binary content (NUL bytes), not text";
    case TextForm::Utf16LittleEndian: name = "UTF-16 (little-endian)"; break;
    case TextForm::Utf16BigEndian: name = "UTF-16 (big-endian)"; break;
    case TextForm::Utf32LittleEndian: name = "UTF-32 (little-endian)"; break;
    case TextForm::Utf32BigEndian: name = "UTF-32 (big-endian)"; break;
    }
    return std::string("it is written in ") + name +
           "; the file is read as text in UTF-8 or an 8-bit code page: save it in one of those";
}

} // namespace textparser
