#pragma once
// Shifting curves by typed offsets (numbers or expressions) or by the difference of two points
// picked on the main drawing. Apply shifts each selected curve through the typed worker, redraws
// once and records one "ShiftCurves1" block per curve after it. While the dialog is open a
// click on the main drawing selects no element.
#include "generate/ElementListDialog.h"
#include "generate/GenerateSupport.h"

class QLabel;
class QLineEdit;

class frmShift : public generate::ElementListDialog {
    Q_OBJECT
public:
    explicit frmShift(QWidget* parent = nullptr);

    // Opens the dialog over `owner`; it deletes itself when closed.
    static frmShift* Open(QWidget* owner);

    QLabel* labShiftX;
    QLabel* labShiftY;
    QLabel* labShiftZ;
    QLineEdit* txtShiftX;
    QLineEdit* txtShiftY;
    QLineEdit* txtShiftZ;

    // False when a field does not evaluate (told, that field focused) and nothing was shifted.
    bool cmdApply_Click();
    // Picks two points; the fields get the second minus the first. False when cancelled.
    bool Command1_Click();

protected:
    void done(int r) override;

private:
    generate::CanvasBusy busy_;
};
