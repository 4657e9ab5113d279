// The rotor window's part-program generation and measuring run (the workers are in
// RotorProgramGenerator.h and RotorResultCollection.h).
#include "rotor/frmSCRCOMPMain.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/modMath.h"
#include "document/DocumentState.h"
#include "document/DocumentCommands.h"
#include "document/DocumentWriter.h"
#include "engine/EngineReport.h"
#include "measuring/modMRD.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"
#include "rotor/RotorDocumentKeeper.h"
#include "rotor/RotorFolder.h"
#include "rotor/RotorProgramGenerator.h"
#include "rotor/RotorResultCollection.h"
#include "rotor/RotorRunFrame.h"
#include "rotor/frmSCRCOMPPartData.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <exception>

void frmSCRCOMPMain::Command1_Click()
{
    fr4->setTitle(RotorText("M06", "Genera PP Meridel"));
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (!reloadRotorAndProbe(name)) {
        engine::ReportFailure(EvaluationFailure, platform::vbCritical);
        return;
    }
    QString absent;
    if (!modMath::IsMeridelRunning(&absent)) {
        engine::ReportFailure(absent, platform::vbOKOnly);
        return;
    }
    {
        const rotor::RotorRunFrame frame(*this);
        ProgressBar1->setValue(0);
        repaint();
        AppendLog(QStringLiteral(": Starting generation..."), true);
        rotor::RotorProgramRun run;
        run.rotor = Scrcomp;
        run.probe = ProbeConfiguration.get();
        run.programPath = folder_ + name + QStringLiteral(".prg");
        run.indexedHead = core::AppSettings.IndexedHead;
        run.log = [this](const QString& text) { AppendLog(text); };
        // A negative value advances the bar by its size.
        run.progress = [this](int value) {
            ProgressBar1->setValue(value < 0 ? std::min(100, ProgressBar1->value() - value) : value);
            repaint();
        };
        run.warn = [](const QString& text, const QString& title) {
            platform::MsgBox(text, platform::vbCritical, title);
        };
        const rotor::RotorProgramOutcome out = rotor::WriteRotorProgram(run);
        if (!out.failure.isEmpty())
            AppendLog(QStringLiteral(": ") + out.failure);
        // The message first; the closing steps (the measuring software shown, the list back)
        // follow a finished or failed run only.
        switch (out.end) {
        case rotor::RotorProgramEnd::Finished:
            break;
        case rotor::RotorProgramEnd::ProgramOpen:
            engine::ReportFailure(QStringLiteral("No program must be opened"), platform::vbOKOnly);
            return;
        case rotor::RotorProgramEnd::NoProgram:
            engine::ReportFailure(QStringLiteral("A program must be already opened"), platform::vbOKOnly);
            return;
        case rotor::RotorProgramEnd::Refused:
        case rotor::RotorProgramEnd::Failed:
            engine::ReportFailure(out.failure, platform::vbCritical);
            break;
        }
        if (out.connected) {
            try {
                modMRD::ShowMeridel(true);
            } catch (const meridel::MeridelError&) {
            }
        }
    }
}

void frmSCRCOMPMain::cmdMea_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString absent;
    if (!modMath::IsMeridelRunning(&absent)) {
        engine::ReportFailure(absent, platform::vbOKOnly);
        return;
    }
    if (!reloadRotorAndProbe(name)) {
        engine::ReportFailure(EvaluationFailure, platform::vbCritical);
        return;
    }
    // The part data belong to the document: a run that does not get to empty it gives them back.
    const core::PartDataTexts before = core::PartData;
    CancelMeasure = true;
    {
        frmSCRCOMPPartData dialog(*this);
        if (showPartData)
            showPartData(dialog);
        else
            dialog.exec();
    }
    if (CancelMeasure)
        return;
    const core::PartDataTexts entered = core::PartData;
    core::PartData = before;
    // A count that gets no answer stops the run here: read as none open, the run would go on
    // to empty the document for a program the measuring software cannot run.
    QString failure;
    const int open = modMRD::CountPartPrograms(&failure);
    if (open < 0) {
        engine::ReportFailure(QStringLiteral("The measuring run stopped: ") + failure, platform::vbCritical);
        return;
    }
    const bool useOpen = open >= 1;
    if (useOpen
        && platform::MsgBox(QStringLiteral("Program is already opened! Do you want to get data from it?\r\n"
                                           "if NO, the procedure will be interrupted!"),
                            platform::vbYesNo)
               != platform::vbYes)
        return;
    const QString program = folder_ + name + QStringLiteral(".prg");
    if (!useOpen && !QFile::exists(program)) {
        engine::ReportFailure(QStringLiteral("Program ") + program + QStringLiteral(" does not exist!"),
                              platform::vbCritical);
        return;
    }
    if (!document::MayDiscardDocument())
        return;
    // The document is emptied only now, kept to be put back when the run fails.
    rotor::RotorDocumentKeeper kept;
    if (!kept.keep(&failure)) {
        engine::ReportFailure(failure, platform::vbCritical);
        return;
    }
    document::CreateNew(false);
    core::PartData = entered;

    const QString results = rotor::RotorResultsPath(folder_, name);
    {
        const rotor::RotorRunFrame frame(*this);
        ProgressBar1->setValue(0);
        repaint();
        try {
            if (useOpen) {
                AppendLog(QStringLiteral(": Starting Evaluation..."), true);
            } else {
                AppendLog(QStringLiteral(": Starting Execution..."), true);
                modMRD::ConnectMeridel(false);
                QString why;
                if (!modMRD::RunPartProgram(program, false, &why)) {
                    try {
                        modMRD::CloseFailedProgram();
                    } catch (const meridel::MeridelError&) {
                    }
                    failure = QStringLiteral("The part program did not run to its end: ") + why;
                }
            }
            if (failure.isEmpty()) {
                if (!useOpen)
                    AppendLog(QStringLiteral(": End of execution..."));
                AppendLog(QStringLiteral(": Looking into PP..."), true);
                rotor::RotorCollectInput in;
                in.rotor = Scrcomp;
                in.tipRadius = ProbeConfiguration->GetTipPropByN(1, QStringLiteral("d")).toDouble() / 2;
                in.importMode = core::AppSettings.MRDImportMode;
                in.log = [this](const QString& text) { AppendLog(text); };
                const QStringList notFound = rotor::CollectRotorResults(in);
                if (!useOpen)
                    modMRD::CloseFailedProgram();
                const QStringList lacking = rotor::MissingRotorResults(Scrcomp);
                // Results are written only when the evaluation finds all it reads: a run that
                // collected less keeps the earlier results file.
                if (!lacking.isEmpty())
                    failure = QStringLiteral("The part program gave no %1 (not found: %2); %3 was not changed.")
                                  .arg(lacking.join(QStringLiteral(", ")),
                                       notFound.isEmpty() ? QStringLiteral("-") : notFound.join(QStringLiteral(", ")),
                                       results);
                else if (!notFound.isEmpty())
                    AppendLog(QStringLiteral(": Not found in the part program: ") + notFound.join(QStringLiteral(", ")));
            }
            QString error;
            if (failure.isEmpty() && !document::FileSave(results, &error))
                failure = error.isEmpty() ? QStringLiteral("The results could not be saved as ") + results : error;
        } catch (const meridel::MeridelError& e) {
            failure = meridel::FailureMessage(e);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!failure.isEmpty())
            AppendLog(QStringLiteral(": ") + failure);
    }
    if (!failure.isEmpty()) {
        QString why;
        if (!kept.restore(&why))
            failure += QStringLiteral("\nThe document could not be put back: ") + why;
        engine::ReportFailure(QStringLiteral("The measuring run stopped: ") + failure, platform::vbCritical);
        return;
    }
    RunEvaluation();
}
