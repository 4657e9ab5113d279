#pragma once
// Projected point: a point or circle (List1) and a line (List2); OK records "PerPnt" and has
// CreatePerPnt build the foot of the perpendicular, then closes.
#include "derived/TwoElementDialog.h"

class frmPerPnt : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmPerPnt(QWidget* parent = nullptr);
    QLineEdit*& txtResCurve = txtResName;

protected:
    void record() const override;
    bool build() override;
};
