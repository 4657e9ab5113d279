#pragma once
// The preview of the angle dialogs on their own drawing control: axes of the work plane, the
// lines as red or magenta arrows, the green arcs and heads of a plan, and its value at the top
// left corner, in a frame "A" whose window is -100..100 both ways.
#include "dimensions/AnglePreviewPlan.h"

#include <QtGlobal>

#include <vector>

class QDialog;
class QPushButton;
class QWidget;

namespace plotwerk {
class Draw2D;
}

namespace dimensions {

// Prepares the frame "A" of the preview control (on opening).
void SetUpAnglePreview(plotwerk::Draw2D& preview);
// The layout of an angle dialog: its choices, the preview on their right (prepared), OK and
// Cancel below. Returns the preview.
plotwerk::Draw2D* LayOutAngleDialog(QDialog& dialog, QWidget* choices, QPushButton*& ok, QPushButton*& cancel);

struct PreviewLine {
    PreviewArrow arrow;
    qint32 color = 255;
};

// Clears the preview and draws axes, lines and, when given, the plan.
void DrawAnglePreview(plotwerk::Draw2D& preview, const std::vector<PreviewLine>& lines, const AnglePreview* plan);

} // namespace dimensions
