#pragma once
// Dialog of the scaling of curves: the curves chosen in a list are scaled by two factors about
// a reference point in the work plane (ScaleCurves1, CurveScaling.h), one "ScaleCurves1" block
// recorded per curve. The reference can be typed (expressions, Ctrl+E) or taken from the first
// or last point of the list's current curve. Apply keeps the dialog open.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmScale : public QDialog {
    Q_OBJECT
public:
    explicit frmScale(QWidget* parent = nullptr);
    static frmScale* Open(QWidget* owner);

    QListWidget* objList;
    QGroupBox* Frame1;
    QCheckBox* Check1;   // one factor for both axes
    QLabel *labScaleX, *labScaleY, *labRefX, *labRefY;
    QLineEdit *txtScaleX, *txtScaleY, *txtRefX, *txtRefY;
    QPushButton *cmdToFirst, *cmdToLast, *cmdApply, *cmdCancel;

    void objList_Click();
    void Check1_Click();
    void txtScaleX_Change();
    // The reference from the first (last false) or last point of the list's current curve.
    void cmdToPoint_Click(bool last);
    // True when every field evaluated (the selected curves were scaled).
    bool cmdApply_Click();
};
