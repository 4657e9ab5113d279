#pragma once
// The pictures of the point transform dialog's library entries, drawn in code (96 x 72
// pixels), by entry code 0 to 9: an expression, a profile sorted from an angle, the two cam
// followers with their lift laws, rows of points sorted along X, Y and Z, the two plane
// conversions and a cylindrical cam developed. Another code gives a blank picture.
#include <QPixmap>

namespace curveops {

QPixmap TransformPicture(int code);

} // namespace curveops
