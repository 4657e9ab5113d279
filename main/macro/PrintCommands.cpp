// Print and PDF commands: "Print" (one fixed page), "PrintWithTemplate" (a report template with
// its fields renamed by position), "PrinterSettings" (a printer made current, or the following
// pages collected into one PDF file) and "PartData". The macro being played holds the PDF file
// being collected and the print jobs counted for it; the end of the run and "Exit" finish it.
#include "macro/ProgramCommands.h"

#include "core/clsMacro.h"
#include "macro/MacroPlayer.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "reports/ReportMacroReplay.h"
#include "reports/modPDFCreator.h"
#include "window/frmMain.h"

namespace macro {
namespace {

// Finishes the run's PDF file. The PDF output tells why it could not make the file in a box
// without the information icon: that box becomes the answer, for the run to report; its other
// boxes (fewer pages than counted) reach whoever would have seen them.
QString finishRunPdf(int printJobs)
{
    QString failure;
    platform::MsgBoxHook outer;
    outer = platform::setMsgBoxHook([&failure, &outer](const platform::MsgBoxRequest& r) {
        platform::MsgBoxAnswer a;
        if (!r.isInput && (r.style & 0x70) != platform::vbInformation) {
            if (failure.isEmpty())
                failure = r.prompt;
            return a;
        }
        const platform::MsgBoxHook mine = platform::setMsgBoxHook(outer);
        a.button = platform::MsgBox(r.prompt, r.style, r.title);
        platform::setMsgBoxHook(mine);
        return a;
    });
    struct GiveBack {
        platform::MsgBoxHook& hook;
        ~GiveBack() { platform::setMsgBoxHook(hook); }
    } giveBack{outer};
    modPDFCreator::PDFCreatorFinish(printJobs);
    return failure;
}

} // namespace

void RegisterPrintCommands(frmMain& main)
{
    Serve({"Print"}, [&main](const std::vector<clsCommand>& block) {
        return printing::ReplayPrintBlock(main, block, [] {
            if (clsMacro* playing = PlayingMacro())
                ++playing->PrintJobCount;
        });
    });
    Serve({"PartData", "PrinterSettings", "PrintWithTemplate"}, [&main](const std::vector<clsCommand>& block) {
        return reports::ReplayReportBlock(main, block, PlayingMacro());
    });
    SetPdfFinisher([](const QString&, int printJobs) { return finishRunPdf(printJobs); });
}

} // namespace macro
