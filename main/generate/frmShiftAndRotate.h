#pragma once
// Moving curves rigidly in the work plane: by typed data (a shift, then a rotation about a
// centre; numbers or expressions, or filled from two pairs of points picked on the main drawing)
// or by the movement an earlier best fit stored in its best-fit element; optionally followed by
// a best fit of the one moved curve onto a nominal curve. Apply records, per curve, the blocks
// of the workers it ran ("ShiftCurves1" and "RotateCurves1", or "ShiftCurves2" and
// "RotateCurves2", then "BestFit2D").
#include "generate/ElementListDialog.h"
#include "generate/GenerateSupport.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmShiftAndRotate : public generate::ElementListDialog {
    Q_OBJECT
public:
    explicit frmShiftAndRotate(QWidget* parent = nullptr);

    // Opens the dialog over `owner`, modal; it deletes itself when closed.
    static frmShiftAndRotate* Open(QWidget* owner);

    QRadioButton* Option1[2];     // typed data, best-fit data
    QFrame* Frame3;               // typed page
    QLabel* labShift;
    QLineEdit* txtShiftX;
    QLineEdit* txtShiftY;
    QLineEdit* txtShiftZ;
    QLabel* Label1;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QLabel* labRotAng;
    QLineEdit* txtRotAng;
    QFrame* Frame4;               // best-fit page
    QListWidget* ObjListBF;
    QLabel* labBF_X;
    QLabel* labBF_Y;
    QLabel* labBF_R;
    QGroupBox* Frame2;            // additional best fit
    QCheckBox* Check1;
    QComboBox* Combo1;

    void Option1_Click();
    void Check1_Click();
    void objList_Click();
    void ObjListBF_Click();
    // False when a typed field does not evaluate (told, that field focused) or nothing moved.
    bool cmdApply_Click();
    // Two pairs of points (a feature and its new place) picked on the main drawing fill the
    // typed page. False when cancelled or when a pair lies on one spot (told).
    bool Command1_Click();

protected:
    void done(int r) override;

private:
    bool applyTo(const QString& name, bool bestFitAfter);
    generate::CanvasBusy busy_;
};
