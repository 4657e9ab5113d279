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

// Why a reader refused a numeral: true when it is a number written too large to take (1e400, or
// finite and beyond `largest` in size), false when it is no number at all ("nan", "inf", "abc",
// "1,5"). Blanks and tabs around it, and a leading "+", are passed over.
inline bool NumeralOutOfRange(std::string_view text, double largest)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    double v = 0;
    const std::from_chars_result r = FromChars(text.data(), text.data() + text.size(), v);
    if (r.ptr != text.data() + text.size())
        return false;
    return r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && std::isfinite(v) && std::fabs(v) > largest);
}

} // namespace textparser
