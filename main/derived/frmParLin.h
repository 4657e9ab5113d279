#pragma once
// Parallel line: the reference line (List1) and either a distance (type 0, Text1) or a point
// or circle to pass through (type 1, List2). OK checks the fields, records "ParallelLine" and
// has MakeParLine build the line; the dialog stays open with refreshed lists for the next one.
#include "derived/TwoElementDialog.h"

class QComboBox;

class frmParLin : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmParLin(QWidget* parent = nullptr);
    QPushButton*& cmdCancel = CancelButton;
    QLabel* Label3;      // over the distance or the list of points and circles
    QLabel* Label4;      // over the construction type
    QComboBox* Combo1;   // 0 at a distance, 1 through an element
    QLineEdit* Text1;    // the distance

    void Combo1_Click();

protected:
    bool choiceIsValid() override;
    void record() const override;
    bool build() override;
    void afterBuild() override;
};
