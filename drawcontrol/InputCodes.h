#pragma once
// Mouse buttons, shift keys and key codes as the control's events carry them:
// buttons 1 left, 2 right, 4 middle; shift keys 1 Shift, 2 Ctrl, 4 Alt; key codes as the
// classic virtual-key numbers (65 "A", 46 Delete, 27 Escape, 112 F1 ...).
#include "PlotwerkExport.h"

#include <Qt>

namespace plotwerk {

PLOTWERK_EXPORT int buttonCode(Qt::MouseButton button);
PLOTWERK_EXPORT int buttonMask(Qt::MouseButtons buttons);
PLOTWERK_EXPORT int shiftMask(Qt::KeyboardModifiers modifiers);
// 0 for keys without a code; digits of the keypad have codes of their own (96 ...).
PLOTWERK_EXPORT int keyCode(int qtKey, bool keypad = false);

} // namespace plotwerk
