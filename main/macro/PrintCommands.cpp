// Print and PDF commands: "Print" (one fixed page), "PrintWithTemplate" (a report template with
// its fields renamed by position), "PrinterSettings" (a printer made current, or the following
// pages collected into one PDF file) and "PartData". The macro being played holds the PDF file
// being collected and the pages printed for it; the end of the run and "Exit" finish it.
#include "macro/ProgramCommands.h"

#include "core/clsMacro.h"
#include "macro/MacroPlayer.h"
#include "printing/FixedPages.h"
#include "reports/ReportMacroReplay.h"
#include "reports/modPDFCreator.h"
#include "window/frmMain.h"

namespace macro {

void RegisterPrintCommands(frmMain& main)
{
    Serve({"Print"}, [&main](const std::vector<clsCommand>& block) {
        return printing::ReplayPrintBlock(main, block, [] { reports::CountPageForPdf(PlayingMacro()); });
    });
    Serve({"PartData", "PrinterSettings", "PrintWithTemplate"}, [&main](const std::vector<clsCommand>& block) {
        return reports::ReplayReportBlock(main, block, PlayingMacro());
    });
    // A file that could not be made comes back as the reason, for the run to report.
    SetPdfFinisher([](const QString&, int printJobs) { return modPDFCreator::PDFCreatorFinishOrWhy(printJobs); });
}

} // namespace macro
