#pragma once
// The rotor window: the rotors of the rotor folder, a summary and a drawing of the selected
// rotor's transverse section, and the commands on rotors (new, edit, delete, copy, settings).
// Its current rotor `Scrcomp` and its language table `DLS1` serve the other rotor windows.
#include "rotor/clsSCRCOMP.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class LexLang;
}
namespace plotwerk {
class Draw2D;
}

class frmSCRCOMPMain : public QDialog {
    Q_OBJECT
public:
    explicit frmSCRCOMPMain(QWidget* parent = nullptr);
    ~frmSCRCOMPMain() override;

    rotor::clsSCRCOMP Scrcomp;
    QString EditName;
    bool CancelMeasure = false;
    std::unique_ptr<platform::LexLang> DLS1;

    QGroupBox* fr1;
    QListWidget* File1;
    QGroupBox* fr4;
    QProgressBar* ProgressBar1;
    QPlainTextEdit* txtLog;
    QPushButton* cmdEva;
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCopy;
    QPushButton* Command1;
    QPushButton* cmdMea;
    plotwerk::Draw2D* Draw2D1;
    QPlainTextEdit* Text1;
    QPushButton* OKButton;
    QPushButton* Command2;

    // Shows the rotor editor for `EditName`; when unset the window shows frmSCRCOMPNew modally.
    std::function<void(frmSCRCOMPMain&)> showEditor;

    QString RotorText(const char* key, const char* fallback) const;
    void EnableRotorButtons(int position);
    void DrawRotorPreview(int lobes);
    // The 13-line summary of `Scrcomp`.
    QString RotorSummary() const;

    void File1_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCopy_Click();
    void Command2_Click();

private:
    void rereadList();
    void clearShown();
    // The list read again, nothing shown, the buttons following the list.
    void showListAfresh();
    void runEditor();
    QString selectedName() const;
    QString folder_;
};
