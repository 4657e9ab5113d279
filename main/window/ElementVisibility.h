#pragma once
// Shows or hides every element of one type ("CRV", "PNT", "LIN", "CIR", "DIM", "TXT") or of
// any type ("ANY"); the element current before stays current. Used by Screen > Show All /
// Hide All and by the replay of their macro blocks.
#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace mainwindow {

void SetVisibleByType(plotwerk::Draw2D& d, const QString& code, bool visible);

} // namespace mainwindow
