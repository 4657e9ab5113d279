#include "reports/ReportMacroReplay.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/clsMacro.h"
#include "core/modMath.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/PrintPlace.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplatePrint.h"
#include "reports/frmPartData.h"
#include "reports/modPDFCreator.h"

#include <QFileInfo>
#include <QLineEdit>

#include <optional>

namespace reports {
namespace {

using engine::ReplayOutcome;

std::optional<int> recordedFlag(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

ReplayOutcome replayPartData(core::MainWindowLink& main, const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    const clsCommand* end = engine::BlockLine(block, "End");
    if (!start || !end)
        return ReplayOutcome::Failed;
    frmPartData dialog(dynamic_cast<QWidget*>(&main));
    for (int k = 0; k < 7; ++k)
        dialog.Box(k)->setText(start->Arg(k + 2));
    const std::optional<int> stop = recordedFlag(end->Arg2);
    if (!stop) {
        engine::ReportFailure(QStringLiteral("PartData: the stop flag \"%1\" is not a number.").arg(end->Arg2));
        return ReplayOutcome::Failed;
    }
    if (*stop == 1 && !core::MacroUnattendedFlag) {
        dialog.exec();   // OK stores the texts, Cancel keeps the earlier ones
    } else {
        // A run from the command line has nobody to edit the texts: they are taken as recorded.
        if (*stop == 1)
            core::TellMacroNote(QStringLiteral("PartData: nobody to edit the part data in a run from the command "
                                               "line; the recorded texts are taken."));
        dialog.PutPartData();
    }
    return ReplayOutcome::Done;
}

// Finishes the file being collected; one that could not be made stops the run with the reason,
// as the end of the run does.
bool finishCollected(clsMacro& m)
{
    const QString file = m.PDFFileName;
    const QString why = modPDFCreator::PDFCreatorFinishOrWhy(m.PrintJobCount);
    m.PrintJobCount = 0;
    m.PDFFileName.clear();
    if (why.isEmpty())
        return true;
    engine::ReportFailure(QStringLiteral("The PDF file %1 was not written: %2")
                              .arg(file, QString(why).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
    return false;
}

ReplayOutcome replayPrinterSettings(const std::vector<clsCommand>& block, clsMacro* playing)
{
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != QLatin1String("Start"))
            continue;
        if (line.Arg2 == QLatin1String("Printer")) {
            // A file being collected is set aside with its pages, to go on when the same file is
            // named again; another file or the end of the run finishes it. Meanwhile a page on
            // the PDF printer as a plain printer is a file of its own.
            if (playing && !playing->PDFFileName.isEmpty())
                modPDFCreator::HoldCollection();
            if (!modOthers::SelectPrinterByName(line.Arg3)) {
                platform::MsgBox(QStringLiteral("Unable to set printing to ") + line.Arg3, platform::vbExclamation);
                return ReplayOutcome::Failed;
            }
            continue;
        }
        if (!modOthers::SelectPrinterByName(plotwerk::VirtualPdfPrinter::deviceName())) {
            platform::MsgBox(QStringLiteral("Unable to set printing to PDFCreator (needed for output of PDF!)"),
                             platform::vbExclamation);
            return ReplayOutcome::Failed;
        }
        const std::optional<int> open = recordedFlag(line.Arg4), ask = recordedFlag(line.Arg5),
                                 noStamp = recordedFlag(line.Arg6);
        if (!open || !ask || !noStamp) {
            engine::ReportFailure(QStringLiteral("PrinterSettings: the flags \"%1\", \"%2\", \"%3\" are not numbers.")
                                      .arg(line.Arg4, line.Arg5, line.Arg6));
            return ReplayOutcome::Failed;
        }
        if (!playing)
            continue;
        if (!playing->PDFFileName.isEmpty() && line.Arg3 != playing->PDFFileName && !finishCollected(*playing))
            return ReplayOutcome::Failed;
        if (!playing->PDFFileName.isEmpty() && modPDFCreator::ResumeCollection(playing->PDFFileName))
            continue;   // the same file: the following pages go on into it
        // A new file counts its own pages only: none printed before it (to the default file or
        // a printer) and none left from an earlier run of this macro.
        playing->PrintJobCount = 0;
        playing->PDFFileName = line.Arg3;
        const QString why = modPDFCreator::PDFCreatorStartOrWhy(playing->PDFFileName, *open, *ask != 0, *noStamp);
        if (!why.isEmpty()) {
            // No file is being collected: the pages that follow would be lost.
            playing->PDFFileName.clear();
            engine::ReportFailure(QString(why).replace(QLatin1String("\r\n"), QLatin1String(" ")), platform::vbCritical);
            return ReplayOutcome::Failed;
        }
    }
    return ReplayOutcome::Done;
}

ReplayOutcome replayPrintWithTemplate(core::MainWindowLink& main, const std::vector<clsCommand>& block,
                                      clsMacro* playing)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return ReplayOutcome::Failed;
    if (!QFileInfo(start->Arg2).isFile()) {
        // A missing template is noted and the run goes on: nothing is printed or counted.
        platform::MsgBox(QStringLiteral("Report ") + start->Arg2 + QStringLiteral(" not found!"),
                         platform::vbInformation);
        return ReplayOutcome::Done;
    }
    ReportTemplate t = ReadTemplateFile(start->Arg2);
    // The hand-over file keeps the values taken, so their note is given here.
    NoteTemplateRanges(t, start->Arg2);
    size_t k = 0;
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != QLatin1String("Item"))
            continue;
        if (k >= t.fields.size()) {
            engine::ReportFailure(QStringLiteral("The template %1 has no field %2 for the name %3.")
                                      .arg(start->Arg2)
                                      .arg(k + 1)
                                      .arg(line.Arg2));
            return ReplayOutcome::Failed;
        }
        t.fields[k++].name = line.Arg2;
    }
    QString error;
    const QString handOver = LastUsedTemplatePath(&error);
    if (handOver.isEmpty() || !WriteTemplateFile(handOver, t, &error)) {
        engine::ReportFailure(error);
        return ReplayOutcome::Failed;
    }
    CountPageForPdf(playing);
    if (DrawP_T(main, QString()))
        TellPrinted(CurrentPrintPlace());
    modMath::WaitSeconds(1);
    return ReplayOutcome::Done;
}

} // namespace

void CountPageForPdf(clsMacro* playing)
{
    if (playing && !playing->PDFFileName.isEmpty() && !modPDFCreator::CollectedFile().isEmpty())
        ++playing->PrintJobCount;
}

ReplayOutcome ReplayReportBlock(core::MainWindowLink& main, const std::vector<clsCommand>& block, clsMacro* playing)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("PartData"))
        return replayPartData(main, block);
    if (name == QLatin1String("PrinterSettings"))
        return replayPrinterSettings(block, playing);
    if (name == QLatin1String("PrintWithTemplate"))
        return replayPrintWithTemplate(main, block, playing);
    return ReplayOutcome::NotEngineBlock;
}

} // namespace reports
