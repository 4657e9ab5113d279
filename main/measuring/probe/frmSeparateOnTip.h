#pragma once
// Separates the current curve on the tips of a probe configuration (polar or vector
// selection, a delay for tip changes, overlapping ends), in the work plane.
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/TipSplitFrames.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plotwerk {
class Draw2D;
}

class frmSeparateOnTip : public QDialog {
    Q_OBJECT
public:
    explicit frmSeparateOnTip(QWidget* parent = nullptr);

    // Shows the dialog modally.
    static void Run(QWidget* owner);

    QGroupBox* Frame1;
    QComboBox* Combo1;
    QRadioButton* Option1[2];
    QCheckBox* Check1;
    QLabel* labDelay;
    QLineEdit* txtDelay;
    QLabel* labDelayDeg;
    QGroupBox* Frame2;
    plotwerk::Draw2D* Draw2D1;
    QPushButton* cmdChangePrbCfg;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void Combo1_Click();
    void cmdChangePrbCfg_Click();
    // Runs the separation on the current element and closes; the number of segments, 0 when
    // it failed (said to the user).
    int OKButton_Click();

    const clsPRBCFG& Configuration() const { return cfg_; }

private:
    probe::TipSplitFrames frames_;
    clsPRBCFG cfg_;
};
