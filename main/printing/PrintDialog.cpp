#include "printing/PrintDialog.h"

#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "drawcontrol/VirtualPdfPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printing {
namespace {

PrintDialogHook& hook()
{
    static PrintDialogHook h;
    return h;
}

} // namespace

PrintDialogHook SetPrintDialogHook(PrintDialogHook h)
{
    PrintDialogHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

QString SuggestedPdfFile(const QString& documentPath)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString base = QFileInfo(documentPath).completeBaseName();
    return QDir(folder).filePath((base.isEmpty() ? QStringLiteral("Zolvane") : base) + QStringLiteral(".pdf"));
}

bool AskPrintTarget(QWidget* owner, const QString& suggestedPdf, PrintTarget* target)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without an installed printer the dialog offers the PDF file, named in advance.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(suggestedPdf);
    }
    bool accepted = false;
    if (hook()) {
        accepted = hook()(printer);
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Nobody can answer a dialog that is never shown: it counts as cancelled.
        qWarning("The print dialog cannot be shown on the offscreen platform; nothing is printed.");
        accepted = false;
    } else {
        QPrintDialog dialog(&printer, owner);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    const PrintTarget chosen = PrintTargetOf(printer);
    if (chosen.printerName.isEmpty() && chosen.pdfFile.isEmpty())
        return false;
    if (target)
        *target = chosen;
    return true;
}

void InstallPdfFileChooser(QWidget* owner)
{
    plotwerk::VirtualPdfPrinter::setFileChooser([owner]() -> plotwerk::VirtualPdfPrinter::FileChoice {
        if (core::MacroRunningFlag) {
            // A made name: the file takes it, or "-2", "-3", ... when another print (of this run
            // or another) took it first; it never replaces a file.
            const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            return {SuggestedPdfFile(QStringLiteral("Zolvane-") + stamp), true};
        }
        document::CommonDialog cd;
        cd.FileName = SuggestedPdfFile(QString());
        cd.Filter = QStringLiteral("Portable Document Format (*.PDF)|*.pdf");
        if (!cd.ShowSave(owner))
            return {};
        return cd.FileName;
    });
}

} // namespace printing
