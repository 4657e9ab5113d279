#pragma once
// The head of a refused value as UTF-8 bytes, for code without the toolkit (the engine): the
// plain-C++ half of QuotedHead.h, which says what a message shows of a value and why.
#include <cstddef>
#include <string>
#include <string_view>

namespace textparser {

namespace quotedhead {

inline bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character that begins with `c` (0 when no character begins with it).
inline size_t utf8Length(unsigned char c)
{
    return c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
}

inline bool validUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const size_t n = utf8Length(static_cast<unsigned char>(s[i]));
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if (!isContinuation(static_cast<unsigned char>(s[i + k])))
                return false;
        i += n;
    }
    return true;
}

// Characters a message shows escaped besides the controls: the invisible ones that format or
// separate text (a byte-order mark, zero-width blanks, direction marks and overrides, line and
// paragraph separators, tags), which would hide in a message or turn the text shown around it.
inline bool isInvisibleFormat(unsigned c)
{
    return c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

inline bool isEscaped(unsigned c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || isInvisibleFormat(c); }

// "\x01" below 0x100, "\ufeff" in the first plane, "\U000e0001" beyond it.
inline void appendEscape(std::string& out, unsigned c)
{
    static const char hex[] = "0123456789abcdef";
    const int digits = c < 0x100 ? 2 : c < 0x10000 ? 4 : 8;
    out += c < 0x100 ? "\\x" : c < 0x10000 ? "\\u" : "\\U";
    for (int k = digits - 1; k >= 0; --k)
        out += hex[(c >> (4 * k)) & 0xF];
}

// The code point of one whole UTF-8 character.
inline unsigned decodeUtf8(std::string_view ch)
{
    const unsigned char lead = static_cast<unsigned char>(ch[0]);
    unsigned c = ch.size() == 1 ? lead : ch.size() == 2 ? (lead & 0x1Fu) : ch.size() == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
    for (size_t k = 1; k < ch.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(ch[k]) & 0x3Fu);
    return c;
}

inline void appendCodePoint(std::string& out, unsigned c)
{
    if (c == '\t') {
        out += "\\t";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\n') {
        out += "\\n";
    } else if (isEscaped(c)) {
        appendEscape(out, c);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else {   // a Latin-1 character as UTF-8
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace quotedhead

// At most `maxChars` characters of the bytes (UTF-8 when the head is valid UTF-8, else
// Latin-1), control characters escaped ("\t", "\x01"); a longer value is cut at a whole
// character and marked "... [N bytes in all]". Only the head is looked at.
inline std::string QuotedHeadUtf8(std::string_view bytes, std::ptrdiff_t maxChars = 80)
{
    using namespace quotedhead;
    const size_t chars = maxChars > 0 ? static_cast<size_t>(maxChars) : 0;
    size_t end = bytes.size() < chars * 4 ? bytes.size() : chars * 4;
    // Back to the start of a character, so a cut character does not make the head Latin-1.
    if (end < bytes.size())
        for (int k = 0; k < 3 && end > 0 && isContinuation(static_cast<unsigned char>(bytes[end])); ++k)
            --end;
    const std::string_view part = bytes.substr(0, end);
    const bool utf8 = validUtf8(part);
    std::string out;
    size_t shown = 0, at = 0;
    for (; at < part.size() && shown < chars; ++shown) {
        const unsigned char c = static_cast<unsigned char>(part[at]);
        const size_t n = utf8 ? utf8Length(c) : 1;
        if (n == 1)
            appendCodePoint(out, c);
        else if (utf8 && n == 2 && c <= 0xC2)   // U+0080..U+00BF: C1 controls among them
            appendCodePoint(out, ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(part[at + 1]) & 0x3Fu));
        else if (const unsigned code = decodeUtf8(part.substr(at, n)); isInvisibleFormat(code))
            appendEscape(out, code);
        else
            out.append(part.substr(at, n));
        at += n;
    }
    if (at < bytes.size()) {
        out += "... [";
        out += std::to_string(bytes.size());
        out += " bytes in all]";
    }
    return out;
}

} // namespace textparser
