#pragma once
// The small pictures of the engine dialogs, drawn in code (43 x 43 pixels), by their numbers:
// 1101/1102 left/right-hand helix, 1104/1105 material left/right of a probe travelling upwards,
// 1106/1107 external/internal (hatched disc / circle in hatched surroundings), 1108 open
// polyline, 1109 circle, 1110/1111 circle with arrows out into / in towards the material,
// 1112/1113 arc with arrows away from / towards its centre; the best fit's movements 1201 to
// 1203 (shift along x, along y, rotation) allowed and 1204 to 1206 held, 1207 a curve moved.
#include <QPixmap>

namespace engine {

QPixmap DialogPicture(int number);

} // namespace engine
