#include "reports/PrintPlace.h"

#include "core/ProgramValues.h"
#include "document/DocumentHost.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/DialogSupport.h"
#include "core/UnattendedMessage.h"

#include <QStringList>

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

namespace {

QStringList& leftOutNotes()
{
    static QStringList notes;
    return notes;
}

} // namespace

void TellPrinted(const QString& place)
{
    QString text = engine::KeyText(QStringLiteral("PRNT01"), QStringLiteral("Printed to %1.")).arg(place);
    if (!leftOutNotes().isEmpty())
        text += QLatin1Char(' ') + leftOutNotes().join(QLatin1Char(' '));
    leftOutNotes().clear();
    if (document::DocumentHost* host = document::documentHost())
        host->ShowStatus(text);
}

void TellLeftOut(const QString& text)
{
    if (core::NobodyToClick())
        core::TellWithoutBox(text);
    leftOutNotes() << text;
}

} // namespace reports
