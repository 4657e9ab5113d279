#include "reports/PrintPlace.h"

#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "document/DocumentHost.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/DialogSupport.h"

namespace reports {

QString PrintPlaceText(const QString& printerName, const QString& pdfFile)
{
    return printerName.isEmpty() ? QStringLiteral("the PDF file %1").arg(pdfFile)
                                 : QStringLiteral("the printer %1").arg(printerName);
}

QString CurrentPrintPlace()
{
    const QString device =
        core::CurrentPrinterName.isEmpty() ? plotwerk::PrinterDevice().deviceName() : core::CurrentPrinterName;
    if (device == plotwerk::VirtualPdfPrinter::deviceName())
        return PrintPlaceText(QString(), plotwerk::VirtualPdfPrinter::lastJobFile());
    return PrintPlaceText(device, QString());
}

void TellPrinted(const QString& place)
{
    if (document::DocumentHost* host = document::documentHost())
        host->ShowStatus(engine::KeyText(QStringLiteral("PRNT01"), QStringLiteral("Printed to %1.")).arg(place));
}

void TellLeftOut(const QString& text)
{
    if (core::NobodyToClick())
        core::TellWithoutBox(text);
}

} // namespace reports
