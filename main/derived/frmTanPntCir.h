#pragma once
// Tangent lines from a point to a circle: the point or circle centre (List1) and the circle
// (List2); OK records "TangentPointCircle" and has TanPntCir build base_1 and base_2, then
// closes.
#include "derived/TwoElementDialog.h"

class frmTanPntCir : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmTanPntCir(QWidget* parent = nullptr);

protected:
    QStringList resultNames() const override;
    void record() const override;
    bool build() override;
};
