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
class clsPRBCFG;
class frmSCRCOMPPartData;
class frmSCRCOMPPrint;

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
    // Edit and Delete follow the list position; Evaluate, Measure, Copy and Generate also need
    // the selected rotor's file read whole.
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

    // ---- The evaluation run and the evaluations (frmSCRCOMPMain_evaluation.cpp)
    // "Evaluate": the selected rotor's results document loaded and evaluated, the report
    // shown. False when it stopped (told, and the log names the step).
    void cmdEva_Click();
    bool RunEvaluation();
    // Each reloads the rotor file and its probe configuration; false with the reason in
    // EvaluationFailure (the caller tells the user).
    bool SCRCOMPEvaProTR(const QString& Rotor, const QString& ProfName, double NomAngOffset);
    bool SCRCOMPEvaLead(const QString& Rotor, const QString& Lead1, const QString& Lead2);
    void SCRCOMPEvaPitch(const QString& Rotor, const QString& PitchName);
    // The elements an evaluation reads removed from the document, then the results document
    // loaded (part data from it) and "PITCH" hidden. False with the reason.
    bool LoadRotorResults(const QString& path, QString* why);
    // A log line "hh:mm:ss: ..."; `first` replaces the log.
    void AppendLog(const QString& text, bool first = false);
    QString RotorFolderPath() const { return folder_; }

    // ---- The part program and the measuring run (frmSCRCOMPMain_program.cpp)
    // "Generate": the selected rotor's part program written into the measuring software and
    // saved as <rotor>.prg in the rotor folder.
    void Command1_Click();
    // "Measure": the rotor's part program run (or the open one read), the results document
    // saved and evaluated. The document is emptied only once it may go (document::
    // MayDiscardDocument); the results are written only when every element the evaluation
    // reads was collected. A run that fails keeps the earlier results file, puts the document
    // back as it was and says why (under a macro run: the abort flag with the reason).
    void cmdMea_Click();
    // Shows the part-data dialog; modal by default (tests replace it).
    std::function<void(frmSCRCOMPPartData&)> showPartData;

    std::unique_ptr<clsPRBCFG> ProbeConfiguration;
    // The report window of the last run, made afresh for each run.
    std::unique_ptr<frmSCRCOMPPrint> Report;
    QString EvaluationFailure;
    // Shows the report; modal by default (tests replace it).
    std::function<void(frmSCRCOMPPrint&)> showReport;

private:
    bool reloadRotorAndProbe(const QString& rotorName);
    frmSCRCOMPPrint& reportWindow();
    void rereadList();
    void clearShown();
    // The list read again, nothing shown, the buttons following the list.
    void showListAfresh();
    void runEditor();
    QString selectedName() const;
    QString folder_;
    // The selected rotor's file was read whole (the buttons that read it are enabled).
    bool rotorReadable_ = false;
};
