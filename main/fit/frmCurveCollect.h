#pragma once
// The dialog that joins chosen curves, points and circle centres into one new curve
// (ElementCollectDialog.h, worker in CollectedCurve.h), with "Delete Segments" (ticked at
// opening) and "Order Points". OK is always enabled; with nothing chosen it only ends picking.
// Macro block "CurveCollect".
#include "fit/ElementCollectDialog.h"

class QCheckBox;

class frmCurveCollect : public fit::ElementCollectDialog {
    Q_OBJECT
public:
    explicit frmCurveCollect(QWidget* parent = nullptr);
    static frmCurveCollect* Open(QWidget* owner);
    // The name, then "Delete Segments" and "Order Points" as integers.
    bool applyCreated(const clsCommand& line) override;

    QLineEdit*& txtResCurve = txtResName; // the result name box
    QCheckBox* Check1;        // Delete Segments
    QCheckBox* Check2;        // Order Points

protected:
    bool runWorker() override;
};
