#include "DimRow.h"

#include "platform/numtext/NumText.h"

namespace plotwerk {

double WrittenValue(double value, const ReadingPrecision& precision)
{
    if (!std::isfinite(value))
        return value;
    // The number text of the system itself, read back: the verdict sees what the page prints.
    if (precision.arcSeconds) {
        const double seconds = numtext::ParseFileNumber(numtext::Format(value * 3600, u"0"));
        return seconds / 3600;
    }
    return numtext::ParseFileNumber(numtext::Format(value, numtext::DecimalsPattern(u"0.", precision.decimals)));
}

} // namespace plotwerk
