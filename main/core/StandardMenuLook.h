#pragma once
// The program's owner-drawn menu look: 24-pixel picture column, the entry font (8.25 points),
// outlines in the palette's highlight colour, the window colour as the gradient's second
// colour, corners rounded by 2, grey two-tone separators; no shadow, no background picture.
#include <QWidget>

namespace menorvix {
class Jorn_Special_menu;
}

namespace core {

// Attaches the look to `host` (its menu bar and every menu below it); the host owns it.
menorvix::Jorn_Special_menu* AttachStandardMenuLook(QWidget* host);

} // namespace core
