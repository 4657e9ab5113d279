#pragma once
// The pitch dialog: features divided around a centre, measured as one point each in one curve.
// The user picks the curve, the reference centre (typed or from a circle or point) and the
// nominal division (360 / N or typed) and watches the single and cumulative pitch deviations;
// OK records the "Pitch" block while a macro is recorded and writes `Res`_fp and `Res`_Fp
// (gearpitch::CalculatePitch). The print button prints the two diagrams on one sheet.
#include "gear/PitchDialogFrames.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmPitch : public QDialog, public gearpitch::PitchDialogFrames {
public:
    explicit frmPitch(QWidget* parent = nullptr);
    ~frmPitch() override;

    static frmPitch* Open(QWidget* owner);

    // Frame1 with the result and source rows, Frame2 with the amplification and Command3, and
    // Command1 and Command2 are shared.
    QLabel* labRef;
    QLineEdit* txtRef1;
    QLineEdit* txtRef2;
    QLabel* labRefSource;
    QComboBox* comboRefSource;
    QLabel* labNomPitch;
    QComboBox* comboNomDivision;    // 0: 360 / N, 1: typed
    QLineEdit* txtNomDivision;
    QLabel* Label1;
    plotwerk::Draw2D* Draw2D1;

    // The preview of the current inputs; false when nothing was drawn (the earlier kept).
    bool DiagramView();
    // The fp and Fp values of the last preview.
    double PreviewSingle() const { return previewSingle_; }
    double PreviewCumulative() const { return previewCumulative_; }
    void comboSource_Click();
    void comboRefSource_Click();
    bool Command2_Click();
    bool Command3_Click();

private:
    double previewAmp_ = 100;
    double previewSingle_ = 0, previewCumulative_ = 0;
};
