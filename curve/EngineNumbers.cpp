#include "curve/EngineNumbers.h"

#include "common/textparser/DecimalNumber.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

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

namespace {
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal "digits[.digits]" (no exponent) whose digits form a whole number below 2^53
// with at most 22 of them after the point: the number is that whole number over a power of ten,
// both exact doubles, so one division rounds it correctly, to the value the full conversion
// gives. False (nothing read) for anything else.
bool parsePlainDecimal(const char* begin, const char* end, double& value, const char*& stop)
{
    // The digits are counted from the first one that is not a leading zero; the loops only
    // gather digits, and the counts are the distances they went.
    auto digitAt = [end](const char* p) { return p < end && static_cast<unsigned>(*p - '0') < 10; };
    const char* p = begin;
    while (p < end && *p == '0')
        ++p;
    const char* significant = p;
    std::uint64_t mantissa = 0;
    for (; digitAt(p) && p - significant <= 18; ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    long digits = p - significant;
    if (digits > 18)
        return false;
    bool any = p > begin;
    int decimals = 0;
    if (p < end && *p == '.') {
        const char* first = ++p;
        if (mantissa == 0)
            while (p < end && *p == '0')
                ++p;
        significant = p;
        for (; digitAt(p) && digits + (p - significant) <= 18 && p - first <= 22; ++p)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        if (digitAt(p))
            return false; // more than 18 digits or 22 decimals
        digits += p - significant;
        decimals = static_cast<int>(p - first);
        any = any || p > first;
        if (digits > 18 || decimals > 22)
            return false;
    }
    if (!any || (p < end && (*p == 'e' || *p == 'E')) || mantissa >= (std::uint64_t {1} << 53))
        return false;
    value = static_cast<double>(mantissa) / kExactPowersOfTen[decimals];
    stop = p;
    return true;
}
} // namespace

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
    if (const char* stop = nullptr; parsePlainDecimal(begin, end, value, stop)) {
        if (used)
            *used = static_cast<size_t>(stop - text.data());
        return negative ? -value : value;
    }
    const auto result = textparser::FromChars(begin, end, value);
    if (result.ec == std::errc::invalid_argument) {
        if (used)
            *used = 0;
        return 0.0;
    }
    if (used)
        *used = static_cast<size_t>(result.ptr - text.data());
    // Too small for a double reads as 0 (FromChars); beyond the range is the largest value, as
    // the C conversion gives it.
    if (result.ec == std::errc::result_out_of_range)
        value = HUGE_VAL;
    return negative ? -value : value;
}

int parseInt(std::string_view text, bool* whole)
{
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t firstDigit = i;
    long long value = 0;
    bool held = false; // the digits went beyond the range and were held at its end
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
            held = true;
        }
    }
    const bool digits = i > firstDigit;
    if (negative)
        value = -value;
    if (whole)
        *whole = digits && !held && value >= INT_MIN && value <= INT_MAX && i + skipBlanks(text.substr(i)) == text.size();
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

char* writeFixed6(char* out, double value)
{
    // Six decimals are the value times 10^6 rounded to a whole number. The product is within
    // half a unit in its last place of the exact one, so where it lies farther than that from
    // a half its rounding is the exact one's; the rest (near halves, huge values, NaN) go the
    // long way.
    const double scaled = std::fabs(value * 1e6);
    if (scaled < 4.5e15) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > scaled * 0x1p-51 + 0x1p-60) {
            const std::uint64_t units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            char* p = out;
            if (std::signbit(value))
                *p++ = '-';
            p = std::to_chars(p, out + kFixed6Room, units / 1000000).ptr;
            *p++ = '.';
            std::uint64_t decimals = units % 1000000;
            for (int i = 5; i >= 0; --i, decimals /= 10)
                p[i] = static_cast<char>('0' + decimals % 10);
            return p + 6;
        }
    }
    return std::to_chars(out, out + kFixed6Room, value, std::chars_format::fixed, 6).ptr;
}

} // namespace curve::num
