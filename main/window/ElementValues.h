#pragma once
// The values of a point, line or circle as the side panel shows them when the element is the
// current one, alike whether it was typed, constructed or fitted: the position "X", "Y", "Z";
// of a circle its diameter "D"; of a line and of a point with a vector the unit direction "U",
// "V", "W". Positions and the diameter take the number pattern given (the decimals setting),
// direction components six decimals; numbers in the user's number format. Curves, dimensions,
// texts and elements of no type have no such values: the list is empty.
//
//   lblValues->setText(mainwindow::ElementValueLines(*element, modOthers::DecimalsFormat(3)).join('\n'));
#include <QString>
#include <QStringList>

namespace plotwerk {
class PSeq;
}

namespace mainwindow {

QStringList ElementValueLines(const plotwerk::PSeq& e, const QString& pattern);

} // namespace mainwindow
