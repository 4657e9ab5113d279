#pragma once
// Dialog of the common tangent lines of two circles: the two circles from lists of the
// document's circles (or picked on the drawing) and a base name. OK checks the choice, records
// the "TangentCircleCircle" block and has TanCirCir (TangentLinesWorker.h) build the lines.
#include "derived/TwoElementDialog.h"

class frmTanCirCir : public derived::TwoElementDialog {
    Q_OBJECT
public:
    explicit frmTanCirCir(QWidget* parent = nullptr);

protected:
    // The worker replaces lines of its names and tells what it could not make.
    QStringList resultNames() const override { return {}; }
    bool recordsFirst() const override { return true; }
    void record() const override;
    bool build() override;
};
