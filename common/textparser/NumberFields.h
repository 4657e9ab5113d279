#pragma once
// A line of numbers read in one sweep, for the readers of large point files.
#include "common/geometry/InputLimits.h"
#include "common/textparser/DecimalNumber.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace textparser {

// Reads `columns` numbers from a line whose fields are plain decimal numbers (an optional "+",
// an optional "-", then a digit or "."; an exponent allowed) between blanks, split at the
// one-character `separator`. Fields are taken as SplitFields takes them: fields past `columns`
// are not looked at, and a line with fewer fields repeats its last one. Gives exactly what
// splitting the line and reading each field gives; false for any other line and for values
// beyond the usable coordinates, so the caller then reads that line field by field (and
// reports it as it always does).
inline bool ReadPlainNumberFields(std::string_view line, char separator, int columns, double* v)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int c = 0; c < columns; ++c) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p < end && *p == '+')
            ++p;
        const char* const numberStart = p;
        if (p < end && *p == '-')
            ++p;
        if (p >= end || !((*p >= '0' && *p <= '9') || *p == '.'))
            return false;
        const auto [numberEnd, ec] = FromChars(numberStart, end, v[c]);
        if (ec != std::errc() || !geom::IsUsableCoordinate(v[c]))
            return false;
        p = numberEnd;
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == end) {
            for (int k = c + 1; k < columns; ++k)
                v[k] = v[c];
            return true;
        }
        if (*p != separator)
            return false;
        ++p;
    }
    return true;
}

} // namespace textparser
