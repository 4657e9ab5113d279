#pragma once
// Colours as the drawing members take them: a 32-bit value red + 256 * green + 65536 * blue,
// or a system colour 0x80000000 + index (the high bit set) that follows the desktop palette.
#include "PlotwerkExport.h"

#include <QColor>
#include <QtGlobal>

namespace plotwerk {

// The highlighted-text system colour, the screen field's background at creation.
constexpr qint32 kSystemHighlightText = static_cast<qint32>(0x8000000E);

PLOTWERK_EXPORT QColor colorFromValue(qint32 value);
constexpr qint32 rgbValue(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

} // namespace plotwerk
