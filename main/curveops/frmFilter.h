#pragma once
// The filter dialog: the current curve's deviations filtered into a result curve (CurveFilter.h)
// by low pass, high pass or band; the "L" buttons turn a wavelength into a harmonic number
// from the curve's length. OK checks the fields, runs the worker, records the "FFilter" block,
// rebuilds the tree and closes; a refused field or a failed run keeps it open.
#include "engine/EngineCurveDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace curveops {

class frmFilter : public engine::EngineCurveDialog {
    Q_OBJECT
public:
    explicit frmFilter(QWidget* parent = nullptr);

    void Combo1_Click();
    // The wavelength conversion into the upper (true) or lower limit box.
    void cmdL_Click(bool upper);
    // True when the result was stored and the dialog closed.
    bool OKButton_Click();

    QGroupBox* Frame3;
    QPushButton* Command1;   // "="
    QGroupBox* Frame1;
    QComboBox* Combo1;
    QLabel* labUpperLimit;
    QLineEdit* txtUpperLimit;
    QPushButton* cmdLUp;
    QLabel* labLowerLimit;
    QLineEdit* txtLowerLimit;
    QPushButton* cmdLLo;
    QPushButton* Command2;   // Cancel
};

} // namespace curveops
