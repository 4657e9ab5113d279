#pragma once
// A line of numbers read in one sweep, for the readers of large point files.
#include "common/geometry/InputLimits.h"
#include "common/textparser/DecimalNumber.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace textparser {

// Reads a line of exactly `columns` numbers in one sweep, for the readers of large point files:
// each field a plain decimal number (one optional sign, then a digit or "."; an exponent allowed:
// ScanDecimal) between blanks, split at the one-character `separator`. Gives exactly what
// splitting the line and reading each field gives. A line of fewer or more values, a value that
// is no plain number or one beyond the usable coordinates gives false, and the caller reads the
// line field by field to say why. Nothing is filled from a neighbouring field.
inline bool ReadExactNumberFields(std::string_view line, char separator, int columns, double* v)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int c = 0; c < columns; ++c) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        const auto [numberEnd, ec] = ScanDecimal(p, end, v[c]);
        if (ec != std::errc() || !geom::IsUsableCoordinate(v[c]))
            return false;
        p = numberEnd;
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (c + 1 == columns)
            return p == end;
        if (p == end || *p != separator)
            return false;
        ++p;
    }
    return columns == 0 && p == end;
}

// Whether a row of values separates them by ", " in places and by a bare "," between two digits
// in others: "1,5, 2,5, 3,5" is three numbers written with decimal commas, which no count of
// values catches. A writer puts ", " throughout or "," throughout; blanks before a comma, or a
// value left out, tell nothing.
inline bool MixedValueSeparators(std::string_view row)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    bool blank = false, bare = false;
    for (size_t at = row.find(','); at != std::string_view::npos; at = row.find(',', at + 1)) {
        const char after = at + 1 < row.size() ? row[at + 1] : '\0';
        if (at > 0 && digit(row[at - 1]) && digit(after)) {
            bare = true;
        } else if (after == ' ' || after == '\t') {
            const size_t value = row.find_first_not_of(" \t", at + 1);
            if (value != std::string_view::npos && row[value] != ',')
                blank = true;
        }
        if (blank && bare)
            return true;
    }
    return false;
}

} // namespace textparser
