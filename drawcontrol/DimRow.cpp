#include "DimRow.h"

#include "Draw2D_angles.h"

#include "platform/numtext/NumText.h"

namespace plotwerk {

double WrittenValue(double value, const ReadingPrecision& precision)
{
    if (!std::isfinite(value))
        return value;
    // The number text of the system itself, read back: the verdict sees what the page prints.
    if (precision.arcSeconds) {
        const double size = angles::SplitDMS(value).value();
        return value < 0 ? -size : size;
    }
    return numtext::ParseFileNumber(numtext::Format(value, numtext::DecimalsPattern(u"0.", precision.decimals)));
}

} // namespace plotwerk
