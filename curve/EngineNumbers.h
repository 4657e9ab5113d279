#pragma once
// Number text of the engine's files: "." as decimal sign whatever the locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace curve::num {

// Reads the number at the start of the text as the C library's text-to-double conversion
// does: leading blanks skipped, optional sign, digits with ".", exponent; it stops at the
// first character that cannot continue the number and gives 0 when there is no number.
// *used receives the count of characters read (blanks included), 0 when there was no number.
double parseDouble(std::string_view text, size_t* used = nullptr);

// The same for a whole number (leading blanks, optional sign, digits); values beyond the
// 32-bit range are held at its ends. *whole (when given) tells whether the text is exactly one
// whole number within that range, with at most blanks before and after it: not "1e300",
// "2.5", "nan", "7x" or "".
int parseInt(std::string_view text, bool* whole = nullptr);

// The most writeFixed6 writes: the largest double has 309 digits before the point.
constexpr size_t kFixed6Room = 400;
// Writes the value in the standard fixed notation with six decimals ("%f"), "-0.500000", at
// `out`, which has room for kFixed6Room characters; returns where it ended.
char* writeFixed6(char* out, double value);

} // namespace curve::num
