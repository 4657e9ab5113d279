#include "reports/modPDFCreator.h"

#include "core/modMath.h"
#include "core/modOthers_text.h"
#include "document/CommonDialog.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace modPDFCreator {
namespace {

std::function<QDateTime()>& pdfClock()
{
    static std::function<QDateTime()> c;
    return c;
}

std::function<void(const QString&)>& pdfOpener()
{
    static std::function<void(const QString&)> o;
    return o;
}

bool g_openWhenWritten = false;

// The folder as a path of this system: "\" separates folders too; none is the documents folder.
QString usableFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
    return QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void startFailure()
{
    platform::MsgBox(QStringLiteral("Can't initialize PDFCreator."), platform::vbCritical, QStringLiteral("PrtPDFCreator"));
}

} // namespace

PdfNameParts SplitPdfFileName(const QString& FileName)
{
    PdfNameParts n;
    const int cut = std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    if (cut < 0) {
        const int dot = FileName.indexOf(QLatin1Char('.'));
        n.baseName = dot < 0 ? FileName : FileName.left(dot);
    } else {
        n.folder = FileName.left(cut + 1);
        n.baseName = FileName.mid(cut + 1);
    }
    n.baseName.remove(QStringLiteral(".pdf"));
    modOthers::ExpandPartDataPlaceholders(n.folder);
    modOthers::ExpandPartDataPlaceholders(n.baseName);
    return n;
}

QString TimeStamp(const QDateTime& when) { return when.toString(QStringLiteral("_yyyy-MM-dd-HH-mm-ss")); }

void PDFCreatorStart(QString& FileName, int OpenWithProgram, bool AskFileName, int NoTimeStamp)
{
    PdfNameParts n = SplitPdfFileName(FileName);
    if (!AskFileName) {
        if (NoTimeStamp == 0)
            n.baseName += TimeStamp(pdfClock() ? pdfClock()() : QDateTime::currentDateTime());
    } else {
        const QString first = usableFolder(n.folder);
        modMath::MakeNestedDirs(first);
        document::CommonDialog cd;
        cd.InitDir = first;
        cd.FileName = FileName;
        cd.Filter = QStringLiteral("Portable Document Format (*.PDF)|*.pdf");
        if (cd.ShowSave())
            FileName = cd.FileName;
        n = SplitPdfFileName(FileName);
    }
    const QString folder = usableFolder(n.folder);
    if (n.baseName.isEmpty() || !modMath::MakeNestedDirs(folder) || !QDir(folder).exists()) {
        startFailure();
        return;
    }
    g_openWhenWritten = OpenWithProgram != 0;
    plotwerk::VirtualPdfPrinter::beginCollection(folder + n.baseName + QStringLiteral(".pdf"));
}

QString PDFCreatorFinishOrWhy(int PrintJobs)
{
    if (PrintJobs == 0)
        return QString();
    const int pages = plotwerk::VirtualPdfPrinter::collectedPages();
    if (pages == 0) {
        // Nothing reached the PDF printer: no file; the collection stays open as it was.
        return QStringLiteral("Error creating PDF 1!\r\nprint jobs:%1 Printer counter %2").arg(pages).arg(PrintJobs);
    }
    const QString target = plotwerk::VirtualPdfPrinter::collectionTarget();
    QString error;
    if (!plotwerk::VirtualPdfPrinter::finishCollection(&error))
        return QStringLiteral("Error creating PDF 2!\r\n") + error;
    if (pages < PrintJobs)
        platform::MsgBox(QStringLiteral("The PDF file %1 holds %2 pages of the %3 counted: the others were not printed.")
                             .arg(target)
                             .arg(pages)
                             .arg(PrintJobs),
                         platform::vbInformation);
    if (g_openWhenWritten) {
        if (pdfOpener())
            pdfOpener()(target);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    }
    return QString();
}

void PDFCreatorFinish(int PrintJobs)
{
    const QString why = PDFCreatorFinishOrWhy(PrintJobs);
    if (!why.isEmpty())
        platform::MsgBox(why);
}

QString CollectedFile() { return plotwerk::VirtualPdfPrinter::collectionTarget(); }

void SetClock(std::function<QDateTime()> clock) { pdfClock() = std::move(clock); }
void SetOpener(std::function<void(const QString& path)> open) { pdfOpener() = std::move(open); }

} // namespace modPDFCreator
