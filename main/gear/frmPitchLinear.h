#pragma once
// The linear-pitch dialog: features spaced along X, measured as one point each in one curve.
// It proposes the measured mean pitch as the nominal pitch (an expression), shows the single and
// cumulative pitch deviations with their listing, prints the listing ("Axial Pitch Data") and
// the diagrams, and on OK records the "PitchLinear" block while a macro is recorded and writes
// `Res`_fp and `Res`_Fp (gearpitch::CalculatePitchLinear).
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmPitchLinear : public QDialog {
public:
    explicit frmPitchLinear(QWidget* parent = nullptr);
    ~frmPitchLinear() override;

    static frmPitchLinear* Open(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* labResName;
    QLineEdit* txtRes;
    QLabel* labSource;
    QComboBox* comboSource;
    QLabel* labNomPitch;
    QLineEdit* txtNomDivision;      // an expression
    QLabel* Label1;
    QGroupBox* Frame2;
    QLabel* labAmp;
    QLineEdit* txtAmp;              // an expression
    plotwerk::Draw2D* Draw2D1;
    QPlainTextEdit* Text1;          // the listing, read-only
    QPushButton* Command3;          // prints the listing
    QPushButton* Command4;          // prints the diagrams
    QPushButton* Command2;          // OK
    QPushButton* Command1;          // Cancel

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
    double previewSingle_ = 0, previewCumulative_ = 0;
};
