#pragma once
// The probe configuration manager: the ".prbcfg" files of the configuration folder with a
// preview of the selected one; New, Edit, Delete and Make Copy; OK makes the selected one the
// program's current configuration.
#include "measuring/probe/ProbeConfiguration.h"

#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmPRBMain : public QDialog {
    Q_OBJECT
public:
    explicit frmPRBMain(QWidget* parent = nullptr);

    // The file name, with extension, the editor edits; empty for a new configuration. The
    // editor sets it to the name it saved.
    QString EditName;

    QListWidget* File1;
    QGroupBox* Frame1;
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCopy;
    plotwerk::Draw2D* Draw2D1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void File1_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCopy_Click();
    void OKButton_Click();

    // The selected file name, empty when none is selected.
    QString SelectedName() const;
    const clsPRBCFG& Preview() const { return cfg_; }

private:
    void refreshList();
    clsPRBCFG cfg_;
};

namespace probe {
// Opens the manager modally over `owner`; afterwards loads the current configuration into
// `cfg` and, when that loads whole, redraws `preview` with it. True when it loaded.
bool ChangeProbeConfiguration(QWidget* owner, clsPRBCFG& cfg, plotwerk::Draw2D& preview);
} // namespace probe
