#pragma once
// Decimal numbers read as std::from_chars reads them, with the system's one rule for a number
// too small for a double: «1e-400» or «2e-324» reads as 0. Such a number is finite and 0 is
// the nearest double, so a reader takes it, as the expression parser and the engine do. Only
// a number beyond the double range («1e400») still fails with result_out_of_range.
//
//   double v = 0;
//   const auto r = textparser::FromChars(text.data(), text.data() + text.size(), v);
//   if (r.ec != std::errc() || r.ptr != text.data() + text.size()) { ...not a number... }
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace textparser {

// True when the numeral [first, last) (sign, digits with at most one ".", optional exponent)
// is smaller than 1 in size: from_chars's out-of-range then means it underflowed. The place
// of its first significant digit plus its exponent decides; the exponent is read saturated.
inline bool NumeralBelowOne(const char* first, const char* last)
{
    const char* p = first;
    if (p < last && (*p == '-' || *p == '+'))
        ++p;
    long long lead = 0; // power of ten just above the first significant digit
    bool significant = false;
    for (; p < last && *p >= '0' && *p <= '9'; ++p)
        if (significant || *p != '0') {
            significant = true;
            ++lead;
        }
    if (p < last && *p == '.')
        for (++p; p < last && *p >= '0' && *p <= '9'; ++p)
            if (!significant) {
                if (*p != '0')
                    significant = true;
                else
                    --lead;
            }
    if (!significant)
        return true; // zero
    long long exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+'))
            ++p;
        for (; p < last && *p >= '0' && *p <= '9'; ++p)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    return lead + exponent <= 0;
}

// std::from_chars for a double, a number too small for a double giving 0 instead of
// result_out_of_range.
inline std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                        std::chars_format format = std::chars_format::general)
{
    std::from_chars_result r = std::from_chars(first, last, value, format);
    if (r.ec == std::errc::result_out_of_range && NumeralBelowOne(first, r.ptr)) {
        value = 0.0;
        r.ec = std::errc();
    }
    return r;
}

// One decimal number beginning at `first`, as the system's files write numbers: at most one
// sign ("+" or "-"), then a digit or "." and the rest of the number (digits with at most one
// ".", an optional exponent). `ptr` is where it ends; a text that does not begin so, a second
// sign ("+-5", "--5") or a word ("nan", "inf") is invalid_argument with `ptr` at `first`.
inline std::from_chars_result ScanDecimal(const char* first, const char* last, double& value)
{
    const char* p = first;
    const bool plus = p < last && *p == '+';
    if (p < last && (*p == '+' || *p == '-'))
        ++p;
    if (p >= last || !((*p >= '0' && *p <= '9') || *p == '.'))
        return {first, std::errc::invalid_argument};
    // from_chars takes a "-" but no "+".
    const std::from_chars_result r = FromChars(plus ? first + 1 : first, last, value);
    if (r.ec == std::errc::invalid_argument)
        return {first, r.ec};
    return r;
}

// How a text read as one number: the whole text (blanks and tabs around it allowed) is one
// number (ScanDecimal), or it is none ("+-5", "5-3", "1.2.3", "1,5", "0x10", "nan"), or it is a
// number written too large for a double ("1e400").
enum class DecimalRead { Ok, NotANumber, OutOfRange };

inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Every reader of numbers in the system's files reads a value through here. `value` is set only
// when the text is one number.
inline DecimalRead ReadDecimal(std::string_view text, double& value)
{
    text = TrimBlanks(text);
    double v = 0;
    const std::from_chars_result r = ScanDecimal(text.data(), text.data() + text.size(), v);
    if (r.ptr != text.data() + text.size() || text.empty())
        return DecimalRead::NotANumber;
    if (r.ec == std::errc::result_out_of_range)
        return DecimalRead::OutOfRange;
    if (r.ec != std::errc())
        return DecimalRead::NotANumber;
    value = v;
    return DecimalRead::Ok;
}

// Why a reader refused a numeral: true when it is a number written too large to take (1e400, or
// finite and beyond `largest` in size), false when it is no number at all ("nan", "inf", "abc",
// "1,5", "+-5"). Blanks and tabs around it are passed over.
inline bool NumeralOutOfRange(std::string_view text, double largest)
{
    double v = 0;
    switch (ReadDecimal(text, v)) {
    case DecimalRead::OutOfRange: return true;
    case DecimalRead::NotANumber: return false;
    case DecimalRead::Ok: break;
    }
    return std::isfinite(v) && std::fabs(v) > largest;
}

// Whether the text is one number written with a decimal comma: one comma between two digits, the
// rest a number once the comma is a "." ("1,25", "-0,5e3"; a value of a few bytes).
inline bool WrittenWithDecimalComma(std::string_view text)
{
    const std::string_view t = TrimBlanks(text);
    const size_t comma = t.find(',');
    if (comma == std::string_view::npos || t.size() > 64 || t.find(',', comma + 1) != std::string_view::npos ||
        comma == 0 || comma + 1 >= t.size() || t[comma - 1] < '0' || t[comma - 1] > '9' || t[comma + 1] < '0' ||
        t[comma + 1] > '9')
        return false;
    char dotted[64];
    t.copy(dotted, t.size());
    dotted[comma] = '.';
    double v = 0;
    return ReadDecimal(std::string_view(dotted, t.size()), v) == DecimalRead::Ok;
}

} // namespace textparser
