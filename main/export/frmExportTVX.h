#pragma once
// File > Export Points > Travex Points...: the scope, APT and NPT blocks, a save dialog, then
// the worker (exports::ExportTravex). A failure says "Some error saving data!" and why, and the
// dialog stays open; Cancel in the file dialog leaves it open too. Nothing is recorded.
// The probe configuration frame is laid out below the dialog's client area and stays hidden;
// nothing of it enters the file.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmExportTVX : public QDialog {
    Q_OBJECT
public:
    explicit frmExportTVX(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* labExport;
    QComboBox* Combo1;
    QCheckBox* chkAPT;
    QCheckBox* chkNPT;
    QCheckBox* chkScanNPT;        // never read
    QGroupBox* Frame2;            // probe configuration, hidden
    QCheckBox* chkUsePrbCfg;
    QPushButton* cmdChangePrbCfg;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void chkUsePrbCfg_Click();
    // The export run; false when the file dialog was cancelled or the run failed.
    bool OKButton_Click();
};
