// File > Exit, the print entries and File > Macro > Insert Message. The page painters, the
// report templates and the macro manager come with their subsystems through Services; an
// entry whose service is missing stays disabled. A print from the menu goes where the system's
// print dialog says (a printer, or a PDF file the user names) and the status bar tells where;
// a macro run prints as its commands say, without the dialog.
#include "window/frmMain.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "printing/PrintDialog.h"
#include "printing/PrintRoute.h"

namespace {

struct PrintEntry {
    const char* entry;
    const char* layout;
};
constexpr PrintEntry kPrintEntries[] = {{"mnuFilePrintA4Q_1", "A4Q_1"},
                                        {"mnuFilePrintA4L_1", "A4L_1"},
                                        {"mnuFilePrintA4L_INSP", "A4L_INSP"},
                                        {"mnuFilePrintA4Q", "A4Q"},
                                        {"mnuFilePrintA4Q_S", "A4Q_S"}};

} // namespace

void frmMain::EnableServiceEntries()
{
    for (const PrintEntry& p : kPrintEntries) {
        const QString layout = QString::fromLatin1(p.layout);
        if (Services.PrintPage || printing::ServesLayout(layout))
            SetCommand(QString::fromLatin1(p.entry), [this, layout] { mnuFilePrint_Click(layout); });
    }
    if (Services.DefineReportTemplate && Services.PrintWithTemplate)
        SetCommand(QStringLiteral("mnuFilePrintTemplate"), [this] { mnuFilePrintTemplate_Click(); });
}

void frmMain::mnuFileExit_Click()
{
    // While recording, Exit ends the macro, not the program: the replay ends there. Its save
    // cancelled, the Exit is taken back: the recording goes on, and a replay would otherwise end
    // at an Exit in its middle.
    if (core::MacroRecordingFlag) {
        const int before = myMacro_ ? myMacro_->CountCommands() : 0;
        RecordBlock(QStringLiteral("Exit"));
        if (Services.SaveMacro && !Services.SaveMacro(true) && myMacro_)
            myMacro_->DropLinesAfter(before);
        return;
    }
    close();
}

bool frmMain::AskPrintTarget(std::function<bool()> print)
{
    return printing::PrintAsAsked(this, !core::MacroRunningFlag, print, printing::SuggestedPdfFile(savedFName_))
           != printing::PrintOutcome::Cancelled;
}

void frmMain::mnuFilePrint_Click(const QString& layout)
{
    if (Services.PrintPage) {
        Services.PrintPage(layout);
    } else if (printing::ServesLayout(layout)) {
        // An empty document is reported by the page itself, before any dialog.
        if (draw2D1_->CountPSeq() == 0 || core::MacroRunningFlag)
            printing::PrintFixedPage(*this, layout);
        else if (!AskPrintTarget([this, layout] { return printing::PrintFixedPage(*this, layout); }))
            return;   // the dialog was cancelled: nothing printed, nothing to record
    } else {
        return;
    }
    unsetCursor();
    // The redraw gives the drawing control back to the screen.
    DrawP(false);
    RecordBlock(QStringLiteral("Print"), {layout});
}

void frmMain::mnuFilePrintTemplate_Click()
{
    templatePrint_ = false;
    if (Services.DefineReportTemplate)
        Services.DefineReportTemplate();
    if (templatePrint_ && Services.PrintWithTemplate)
        AskPrintTarget([this] {
            Services.PrintWithTemplate(QString());
            return true;
        });
}

void frmMain::mnuFileMacroMessage_Click()
{
    QString answer = platform::InputBox(dl_.GetText(QStringLiteral("MAC02"), QStringLiteral("Message")),
                                        dl_.GetText(QStringLiteral("MAC03"), QStringLiteral("Insert Message in Macro")));
    // A comma would split the message into two fields of the macro line.
    answer.replace(QLatin1Char(','), QLatin1Char(' '));
    if (answer.trimmed().isEmpty())
        return;
    RecordBlock(QStringLiteral("ShowMessage"), {answer});
}
