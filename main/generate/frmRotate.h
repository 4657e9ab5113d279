#pragma once
// Rotating curves, points, lines and circles in the work plane by a typed angle about a typed
// centre (numbers or expressions), by the quick buttons +90 and -90, or by a centre and two
// directions picked on the main drawing. Apply rotates each selected element through the typed
// worker, redraws with one zoom and records one "RotateCurves1" block per element after it.
#include "generate/ElementListDialog.h"

class QLabel;
class QLineEdit;

class frmRotate : public generate::ElementListDialog {
    Q_OBJECT
public:
    explicit frmRotate(QWidget* parent = nullptr);

    // Opens the dialog over `owner`; it deletes itself when closed.
    static frmRotate* Open(QWidget* owner);

    QLabel* labRotAng;
    QLineEdit* txtRotAng;
    QLabel* Label1;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QPushButton* butP90;
    QPushButton* butM90;

    // False when a field does not evaluate (told, that field focused) and nothing was rotated.
    bool cmdApply_Click();
    void butP90_Click();
    void butM90_Click();
    // Picks the centre, the start and the end direction; fills the centre and the angle (end
    // direction minus start direction, between -360 and 360). False when cancelled.
    bool Command1_Click();
};
