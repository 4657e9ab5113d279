#pragma once
// Picking on the document's drawing: marking the current element and finding the element
// nearest to a picked point, in the coordinates of the current work plane.
#include <QString>
#include <QtGlobal>

#include <vector>

class QWidget;

namespace core {
struct PickResult;
}

namespace plotwerk {
struct Point;
}

namespace modOthers {

// Draws the current element of the document's drawing over the picture in a colour: a circle,
// a thick dot for a point, a line across the view; nothing for other types.
void DrawElementHighlight(qint32 color);

// Red dots (solid pen of width 10, lines of length zero) on the points of the given numbers
// (1-based; numbers outside the list are skipped), in the current work plane; the pen is reset.
void MarkPointsRed(const std::vector<plotwerk::Point>& points, const std::vector<int>& numbers);

// The two corners of a window picked on the drawing ("G15", "G16"), each marked with a "1" and a
// red circle as it is picked; false when either pick is cancelled (Esc).
bool PickWindowCorners(QWidget* dialog, core::PickResult (&corner)[2]);

// Index (1-based) of the visible element of a chosen type nearest to (x, y), 0 when none; ties go
// to the earlier element, the element named `skipName` is never found. `distance` is written
// only when an element is found. Leaves the last element of the store current.
int FindNearestElement(double x, double y, bool curves, bool lines, bool circles, bool points, bool dimensions,
                       double& distance, const QString& skipName);

} // namespace modOthers
