#pragma once
// The linear-pitch dialog: features spaced along X, measured as one point each in one curve.
// It proposes the measured mean pitch as the nominal pitch (an expression), shows the single and
// cumulative pitch deviations with their listing, prints the listing ("Axial Pitch Data") and
// the diagrams, and on OK records the "PitchLinear" block while a macro is recorded and writes
// `Res`_fp and `Res`_Fp (gearpitch::CalculatePitchLinear).
#include "gear/PitchDialogFrames.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmPitchLinear : public QDialog, public gearpitch::PitchDialogFrames {
public:
    explicit frmPitchLinear(QWidget* parent = nullptr);
    ~frmPitchLinear() override;

    static frmPitchLinear* Open(QWidget* owner);

    // Frame1 with the result and source rows, Frame2 with the amplification (txtAmp, an
    // expression) and Command3 (prints the "Axial Pitch Data" listing), and Command1 and
    // Command2 are shared.
    QLabel* labNomPitch;
    QLineEdit* txtNomDivision;      // an expression
    QLabel* Label1;
    plotwerk::Draw2D* Draw2D1;
    QPlainTextEdit* Text1;          // the listing, read-only
    QPushButton* Command4;          // prints the page of the fp and Fp diagrams

    // The preview of the current inputs (asks first above 500 points unless a macro runs);
    // false when nothing was drawn (the earlier picture and listing kept).
    bool DiagramView();
    double PreviewSingle() const { return previewSingle_; }
    double PreviewCumulative() const { return previewCumulative_; }
    void comboSource_Click();
    bool Command2_Click();
    bool Command3_Click();
    bool Command4_Click();

private:
    double previewAmp_ = 100;
    QString listingNominal_;        // the nominal pitch as typed when the listing was made
    double previewSingle_ = 0, previewCumulative_ = 0;
};
