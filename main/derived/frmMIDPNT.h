#pragma once
// Mid point: two elements with a position (points, circles, lines); OK records "MidPnt" and has
// CreateMidPnt build the point halfway between them, then closes.
#include "derived/TwoElementDialog.h"

class frmMIDPNT : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmMIDPNT(QWidget* parent = nullptr);

protected:
    void record() const override;
    bool build() override;
};
