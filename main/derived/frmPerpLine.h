#pragma once
// Perpendicular line: the line to be perpendicular to (List1) and the line, point or circle it
// passes through (List2). OK records "PerpLine" (Start, Created, End) and has CreatePerpLine
// build the line; the dialog stays open for the next one.
#include "derived/TwoElementDialog.h"

class frmPerpLine : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmPerpLine(QWidget* parent = nullptr);
    QLineEdit*& txtResCurve = txtResName;
    QPushButton*& butCancel = CancelButton;

protected:
    void record() const override;
    bool build() override;
    void afterBuild() override { readyForNext(); }
};
