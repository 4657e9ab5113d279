#pragma once
// Median line of two lines; Check1 takes the other bisector. OK records "MedianLine" (Start,
// Created, End) and has CreateMidLine build the line; the dialog stays open for the next one.
#include "derived/TwoElementDialog.h"

class QCheckBox;

class frmMidLine : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmMidLine(QWidget* parent = nullptr);
    QLineEdit*& txtResCurve = txtResName;
    QPushButton*& butCancel = CancelButton;
    QCheckBox* Check1;   // the bisector of the other pair of angles

protected:
    void record() const override;
    bool build() override;
    void afterBuild() override { readyForNext(); }
};
