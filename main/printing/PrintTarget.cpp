#include "printing/PrintTarget.h"

#include "core/ProgramValues.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "printing/FixedPages.h"
#include "reports/PrintPlace.h"

#include <QPrinter>

namespace printing {

PrintTarget PrintTargetOf(const QPrinter& configured)
{
    PrintTarget t;
    if (configured.outputFormat() == QPrinter::PdfFormat || !configured.outputFileName().isEmpty()) {
        t.pdfFile = configured.outputFileName();
        return t;
    }
    t.printerName = configured.printerName();
    t.copies = configured.copyCount();
    return t;
}

QString PrintTargetText(const PrintTarget& target) { return reports::PrintPlaceText(target.printerName, target.pdfFile); }

bool PrintTo(const PrintTarget& target, const std::function<bool()>& print)
{
    const QString formerPrinter = core::CurrentPrinterName;
    const QString formerFile = plotwerk::VirtualPdfPrinter::outputFileSet();
    const int formerCopies = plotwerk::PrinterDevice::jobCopies();
    // A macro's PDF being collected is set aside meanwhile: the page goes where the dialog said.
    const bool collecting = plotwerk::VirtualPdfPrinter::collecting();
    plotwerk::VirtualPdfPrinter::holdCollection();
    if (target.printerName.isEmpty()) {
        core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
        plotwerk::VirtualPdfPrinter::setOutputFile(target.pdfFile);
    } else {
        core::CurrentPrinterName = target.printerName;
        plotwerk::PrinterDevice::setJobCopies(target.copies);
    }
    const bool printed = print();
    core::CurrentPrinterName = formerPrinter;
    plotwerk::VirtualPdfPrinter::setOutputFile(formerFile);
    plotwerk::PrinterDevice::setJobCopies(formerCopies);
    if (collecting)
        plotwerk::VirtualPdfPrinter::resumeCollection();
    return printed;
}

bool PrintFixedPageOn(core::MainWindowLink& link, const QString& layout, const QPrinter& configured)
{
    return PrintTo(PrintTargetOf(configured), [&] { return PrintFixedPage(link, layout); });
}

} // namespace printing
