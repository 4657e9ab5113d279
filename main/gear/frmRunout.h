#pragma once
// The runout dialog: the measured curve, the reference centre (typed, or taken from a circle or
// point of the document), the result name and whether the result is stepped. With Preview
// checked it grows and shows the runout polar or linear with its value Fr; OK records the
// "Runout" block while a macro is recorded and writes the result (gearpitch::CalculateRunout).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmRunout : public QDialog {
public:
    explicit frmRunout(QWidget* parent = nullptr);
    ~frmRunout() override;

    // Shown modeless, owned by `owner`, deleted when closed.
    static frmRunout* Open(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* labResName;
    QLineEdit* txtRes;
    QCheckBox* chkHystogram;
    QLabel* labSource;
    QComboBox* comboSource;
    QLabel* labRef;
    QLineEdit* txtRef1;
    QLineEdit* txtRef2;
    QLabel* labRefSource;
    QComboBox* comboRefSource;
    QPushButton* CancelButton;
    QPushButton* OKButton;
    QCheckBox* Check1;              // Preview
    QGroupBox* Frame2;
    QLabel* labDiaType;
    QComboBox* comboDiaType;        // 0 linear, 1 polar
    QLabel* labAmp;
    QLineEdit* txtAmp;
    plotwerk::Draw2D* Draw2D1;

    // Draws the runout of the current inputs in the preview; false (nothing drawn, the earlier
    // picture kept) for an unsuitable source or a centre that is no number. The amplification
    // is the last valid one of txtAmp.
    bool Preview();
    // The value Fr of the last preview.
    double PreviewFr() const { return previewFr_; }
    // Checks the centre, records the block and writes the result; the dialog closes when done.
    bool OKButton_Click();
    // Takes the centre from the element chosen in comboRefSource.
    void comboRefSource_Click();

private:
    double previewAmp_ = 100;
    double previewFr_ = 0;
    bool recordingAtLoad_ = false;
};
