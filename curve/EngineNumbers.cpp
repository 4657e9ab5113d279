#include "curve/EngineNumbers.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace curve::num {

// Blanks as the C library classifies them; the plain ones are told apart without a call, as
// every number of a large file comes after some.
static bool isBlank(unsigned char c)
{
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return std::isspace(c) != 0;
}

static size_t skipBlanks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

double parseDouble(std::string_view text, size_t* used)
{
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    // from_chars takes no sign of its own here, so "+-1" stays a non-number as in C.
    if (begin == end || *begin == '-') {
        if (used)
            *used = 0;
        return 0.0;
    }
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        if (used)
            *used = 0;
        return 0.0;
    }
    if (used)
        *used = static_cast<size_t>(result.ptr - text.data());
    // Out-of-range texts give the largest value or 0 with its sign, as the C conversion does.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view digits(begin, static_cast<size_t>(result.ptr - begin));
        const auto e = digits.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int parseInt(std::string_view text)
{
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void appendFixed6(std::string& out, double value)
{
    char buffer[400]; // the largest double has 309 digits before the point
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

} // namespace curve::num
