#pragma once
// The cam evaluation window: the nominal and the measured cam curve, each with a small preview
// that keeps the origin in view, the follower, the input types, the fit options, the filter
// and the error amplification. OK gathers the controls and runs the evaluation (CamRun.h); the
// window stays open and its status bar tells the angle best fit and the run's notes. Fixed
// English captions; nothing is recorded.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace cam {
struct CamRunSettings;
}
namespace plotwerk {
class Draw2D;
}

class frmCamEval : public QDialog {
    Q_OBJECT
public:
    explicit frmCamEval(QWidget* parent = nullptr);

    QListWidget* lstNom;
    QLabel* labNomType;
    QComboBox* comboNomType;
    QLabel* labCamType;
    QComboBox* comboCamType;
    QLabel* labD;
    QLineEdit* txtD;
    plotwerk::Draw2D* Draw2D1;
    QListWidget* lstMea;
    QLabel* Label1;
    QComboBox* comboActType;
    QLabel* labNomAng;
    QLineEdit* txtNomAng;
    plotwerk::Draw2D* Draw2D2;
    QLabel* labCentreZero;
    QComboBox* comboCentreZero;
    QComboBox* comboCentreZeroCir;
    QLabel* labLiftZero;
    QComboBox* comboLiftZero;
    QLineEdit* txtLiftZeroVal;
    QLabel* labAngleZero;
    QComboBox* comboAngleZero;
    QLabel* labAmp;
    QLineEdit* txtAmp;
    QCheckBox* chkFilter;
    QLineEdit* txtFilter;
    QPushButton* CancelButton;
    QPushButton* OKButton;
    QStatusBar* StatusBar1;
    QLabel* statusPanel[2];              // the second receives the angle best-fit text

    void lstNom_Click();
    void lstMea_Click();
    void comboCamType_Click();
    void comboCentreZero_Click();
    void comboLiftZero_Click();
    void chkFilter_Click();
    // Runs the evaluation on the window's settings, then rebuilds the tree and redraws; false
    // when it refused or stopped (already reported).
    bool OKButton_Click();
    cam::CamRunSettings GatherRunSettings() const;

private:
    void RefreshNominalPreview();
    void RefreshMeasuredPreview();
};
