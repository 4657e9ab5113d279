#include "VirtualPdfPrinter.h"

#include "platform/paths/Paths.h"

#include <QPageSize>
#include <QPrinter>

namespace plotwerk {
namespace {

QString& chosenFile()
{
    static QString path;
    return path;
}

} // namespace

QString VirtualPdfPrinter::deviceName() { return QStringLiteral("PDFCreator"); }

QString VirtualPdfPrinter::defaultFileName() { return QStringLiteral("PrintJob.pdf"); }

void VirtualPdfPrinter::setOutputFile(const QString& path) { chosenFile() = path; }

QString VirtualPdfPrinter::outputFile(QString* error)
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    const QString folder = platform::exchangeFolder(error);
    if (folder.isEmpty())
        return QString();
    return platform::joinPath(folder, defaultFileName());
}

void VirtualPdfPrinter::configure(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Zolvane"));
}

} // namespace plotwerk
