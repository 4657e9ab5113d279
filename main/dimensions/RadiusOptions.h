#pragma once
// The "No", "+R", "-R" options of a distance's radius factor (0, 1, -1), shared by the
// distance dialog and the dimension editor.
#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace dimensions {

// A hidden frame with the three options, "No" chosen.
QGroupBox* RadiusFrame(QWidget* parent, const QString& caption, QRadioButton* (&options)[3]);
// The factor of the chosen option, and the option of a factor (another value chooses "No").
int RadiusFactor(QRadioButton* const* options);
void SetRadiusFactor(QRadioButton* const* options, int factor);

} // namespace dimensions
