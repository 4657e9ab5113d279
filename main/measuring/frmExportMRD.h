#pragma once
// Appends curves of the document to the active part program: the current curve, the visible
// curves or all curves, as vector points, a defined scan or a scan, optionally split on the tips
// of the current probe configuration with tip commands and clearance moves. The title is the
// progress line of the point export. Records no macro.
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

class frmExportMRD : public QDialog {
    Q_OBJECT
public:
    explicit frmExportMRD(QWidget* parent = nullptr);
    ~frmExportMRD() override;

    QGroupBox* Frame2;
    QLabel* labExport;
    QComboBox* Combo2;
    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* labDiaStop;
    QLineEdit* txtDiaStop;
    QLabel* labCrossings;
    QLineEdit* txtCrossings;
    QLabel* labAvoidanceMove;
    QLineEdit* txtAvoidanceMove;
    QCheckBox* chkUsePrbCfg;
    QGroupBox* Frame3;
    QComboBox* Combo3;
    QRadioButton* Option1[2];
    QCheckBox* Check1;
    QLineEdit* txtDelay;
    QGroupBox* Frame1;
    plotwerk::Draw2D* Draw2D1;
    QPushButton* cmdChangePrbCfg;
    QLabel* labClear;
    QLineEdit* txtClear;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The layout and the setting "UseProbeConfiguration" follow the box; outside the XY work
    // plane a checked box is refused with a message and cleared.
    void chkUsePrbCfg_Click();
    // The scan fields show for the scan mode only.
    void Combo1_Click();
    void cmdChangePrbCfg_Click();
    // Appends the chosen curves and closes. False, with a message and the dialog open, when a
    // field in use is not a number or an expression; a refusal of the measuring software is said
    // with the step that failed, and the dialog closes.
    bool OKButton_Click();

    const clsPRBCFG& Configuration() const { return PrbCfg; }

private:
    bool readFields(double& stopDiameter, int& crossings);
    probe::TipSplitFrames frames_;
    clsPRBCFG PrbCfg;
};
