#pragma once
// Colours as the elements store them: red + 256 green + 65536 blue.
#include <QtGlobal>

namespace plotwerk::colorcode {

inline constexpr qint32 kRed = 255;
inline constexpr qint32 kGreen = 65280;
inline constexpr qint32 kBlue = 16711680;
inline constexpr qint32 kMagenta = 0xFF00FF;

} // namespace plotwerk::colorcode
