#pragma once
// Field splitting of one text line, shared by Parser (QString lines) and the fast point-file
// reader (byte lines), so both read fields by exactly the same rule.
#include <QStringView>

#include <string_view>

namespace textparser {

// Position of the first `needle` in `text`, or -1.
inline qsizetype findIn(QStringView text, QStringView needle) { return text.indexOf(needle); }
inline qsizetype findIn(std::string_view text, std::string_view needle)
{
    const auto p = needle.size() == 1 ? text.find(needle.front()) : text.find(needle);
    return p == std::string_view::npos ? -1 : static_cast<qsizetype>(p);
}
inline QStringView tail(QStringView text, qsizetype from) { return text.mid(from); }
inline std::string_view tail(std::string_view text, qsizetype from)
{
    return from >= static_cast<qsizetype>(text.size()) ? std::string_view() : text.substr(static_cast<size_t>(from));
}
inline QStringView head(QStringView text, qsizetype n) { return text.left(n); }
inline std::string_view head(std::string_view text, qsizetype n) { return text.substr(0, static_cast<size_t>(n)); }

// Fields 1..count of `text` split at `delim` into out[0..count-1]. Field n is the text between
// the (n-1)-th and the n-th delimiter, untrimmed; a line with fewer fields repeats its last
// field for the missing ones. After a delimiter the scan goes on behind its first character.
template <typename View>
void SplitFields(View text, View delim, View* out, int count)
{
    View rest = text;
    for (int i = 0; i < count; ++i) {
        const qsizetype p = findIn(rest, delim);
        if (p < 0) {
            for (; i < count; ++i)
                out[i] = rest;
            return;
        }
        out[i] = head(rest, p);
        rest = tail(rest, p + 1);
    }
}

// Field number `position` (1-based) by the same rule; empty for a position of 0 or less.
template <typename View>
View FieldAt(View text, int position, View delim)
{
    View rest = text;
    View field{};
    for (int i = 1; i <= position; ++i) {
        const qsizetype p = findIn(rest, delim);
        if (p < 0)
            return rest;
        field = head(rest, p);
        rest = tail(rest, p + 1);
    }
    return field;
}

} // namespace textparser
