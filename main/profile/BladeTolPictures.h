#pragma once
// The illustrations of the blade tolerance dialog, drawn in code (380 x 280 pixels): a blade
// section in black inside its tolerance band in green; 4001 the same band all around (labelled
// 0.100 outside, -0.100 inside), 4002 the sides' band with a narrower one at the edges
// (0.100 and -0.100 on the sides, 0.050 at an edge). Another number gives a null pixmap.
#include <QPixmap>

namespace blade {

QPixmap BladeTolerancePicture(int number);

} // namespace blade
