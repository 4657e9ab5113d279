#pragma once
// The report window of a rotor evaluation: the one-page report at the proportions of an A4
// portrait sheet, drawn from the elements the evaluations copied into its drawing control, and
// its File menu (print, part data, save and recall of a measurement, exit). The window is made
// afresh for each evaluation run; its rotor record is the rotor selected in the rotor window.
#include "rotor/RotorReportDrawing.h"
#include "rotor/clsSCRCOMP.h"

#include <QDialog>

class QAction;
class frmSCRCOMPMain;

namespace plotwerk {
class Draw2D;
}

class frmSCRCOMPPrint : public QDialog {
    Q_OBJECT
public:
    // The window's load: size and position, menu captions, the screen device, ReportRotor.
    explicit frmSCRCOMPPrint(frmSCRCOMPMain& owner);
    ~frmSCRCOMPPrint() override;

    plotwerk::Draw2D* Draw2D1;
    rotor::clsSCRCOMP ReportRotor;
    bool PitchSplitDone = false;
    // What the last DrawReport printed (lead, form, pitch figures).
    rotor::RotorReportFigures Figures;

    QAction* mnuFilePrint;
    QAction* mnuFilePartData;
    QAction* mnuFileSavemeas;
    QAction* mnuFileRecallMeas;
    QAction* mnuFileExit;

    // The screen report: frames as shares of the control, then DrawReport(true).
    void DrawP();
    // The printed page on the current printer; false (told) when it could not be printed.
    bool PrintReport();
    void DrawReport(bool OnScreen);
    // The rotor section in the lower right corner of the printed page: every lobe, as turned
    // copies of the nominal (the stored profile is never turned), and the centring points' labels.
    void DrawProfilePicture(int LobeCount);

    // PrintReport where the print dialog says (at once in a macro run).
    void mnuFilePrint_Click();
    // The part-data dialog, then the report drawn again.
    void mnuFilePartData_Click();
    // The rotor's results document copied under a chosen name in the rotor folder.
    void mnuFileSavemeas_Click();
    // A saved measurement loaded and evaluated as the run does, then the report drawn again.
    void mnuFileRecallMeas_Click();
    void mnuFileExit_Click();

    // The same two without the file dialogs; false (told) on failure.
    bool SaveMeasurement(const QString& path);
    bool RecallMeasurement(const QString& path);

private:
    frmSCRCOMPMain& owner_;
    QString rotorName_;
};
