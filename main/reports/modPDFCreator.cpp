#include "reports/modPDFCreator.h"

#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modMath.h"
#include "core/modOthers_text.h"
#include "document/CommonDialog.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "common/savefile/SaveFileWrite.h"
#include "platform/msgbox/MsgBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
// Further sheets begun before the collection opened: they were owed to other files.
quint64 g_furtherSheetsAtStart = 0;
// Further sheets counted when the collection was set aside for a printer.
quint64 g_furtherSheetsAtHold = 0;
// The file name the open collection was started for (after a save dialog, the chosen one).
QString g_collectedFor;

// The folder as a path of this system: "\" separates folders too; none is the documents folder.
QString usableFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
    return QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The start's failure, naming the file and why it cannot be written.
QString startFailure(const QString& file, const QString& why)
{
    return QStringLiteral("Can't initialize PDFCreator.\r\nThe PDF file %1 cannot be written: %2").arg(file, why);
}

// Why a folder cannot be made: the part of its path that is a file, or where nothing may be made.
QString folderProblem(const QString& folder)
{
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    const QFileInfo at(existing);
    if (at.exists() && !at.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(existing);
    return QStringLiteral("the folder %1 cannot be made in %2").arg(folder, existing);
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

QString PagesText(int count)
{
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

QString TimeStamp(const QDateTime& when) { return when.toString(QStringLiteral("_yyyy-MM-dd-HH-mm-ss")); }

QString PDFCreatorStartOrWhy(QString& FileName, int OpenWithProgram, bool AskFileName, int NoTimeStamp)
{
    PdfNameParts n = SplitPdfFileName(FileName);
    if (!AskFileName) {
        if (NoTimeStamp == 0)
            n.baseName += TimeStamp(pdfClock() ? pdfClock()() : QDateTime::currentDateTime());
    } else if (core::MacroUnattendedFlag) {
        // Nobody is there to answer the save dialog: the name given is used, as after Cancel.
        core::TellWithoutBox(QStringLiteral("The PDF file name is not asked in an unattended run; %1 is used.").arg(FileName));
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
    const QString target = folder + n.baseName + QStringLiteral(".pdf");
    if (n.baseName.isEmpty())
        return startFailure(FileName, QStringLiteral("the name holds no file name"));
    if (!modMath::MakeNestedDirs(folder) || !QFileInfo(folder).isDir())
        return startFailure(target, folderProblem(folder));
    // The pages are collected in a private file beside the target: a folder that takes no file
    // (or a file that may not be replaced) fails here, before anything is printed for it.
    QSaveFile probe(target);
    if (!savefile::Open(probe))
        return startFailure(target, probe.errorString());
    probe.cancelWriting();
    g_openWhenWritten = OpenWithProgram != 0;
    g_furtherSheetsAtStart = plotwerk::PrinterDevice::furtherSheets();
    // A name with a time stamp is one the program made: it never replaces another file.
    plotwerk::VirtualPdfPrinter::beginCollection(target, !AskFileName && NoTimeStamp == 0);
    g_collectedFor = FileName;
    return QString();
}

void PDFCreatorStart(QString& FileName, int OpenWithProgram, bool AskFileName, int NoTimeStamp)
{
    const QString why = PDFCreatorStartOrWhy(FileName, OpenWithProgram, AskFileName, NoTimeStamp);
    if (!why.isEmpty())
        platform::MsgBox(why, platform::vbCritical, QStringLiteral("PrtPDFCreator"));
}

QString PDFCreatorFinishOrWhy(int PrintJobs)
{
    // The collection is closed whatever was counted: pages that reached it are written, and
    // nothing is drawn later into a file nobody finishes.
    if (!plotwerk::VirtualPdfPrinter::collectionOpen())
        return QString();
    // Each counted print owes its first page; a page that runs over further sheets owes those too.
    if (PrintJobs > 0)
        PrintJobs += static_cast<int>(plotwerk::PrinterDevice::furtherSheets() - g_furtherSheetsAtStart);
    const int pages = plotwerk::VirtualPdfPrinter::collectedPages();
    const QString target = plotwerk::VirtualPdfPrinter::collectionTarget();
    if (pages == 0) {
        // Nothing reached the PDF printer: no file.
        plotwerk::VirtualPdfPrinter::dropCollection();
        if (PrintJobs == 0)
            return QString();
        return QStringLiteral("Error creating PDF 1!\r\nNone of the %1 printed for %2 reached it.")
            .arg(PagesText(PrintJobs), target);
    }
    QString error, written;
    if (!plotwerk::VirtualPdfPrinter::finishCollection(&error, &written))
        return QStringLiteral("Error creating PDF 2!\r\n") + error;
    plotwerk::VirtualPdfPrinter::noteJobFile(written);
    if (pages < PrintJobs)
        platform::MsgBox(
            QStringLiteral("The PDF file %1 holds %2 of the %3 printed for it: the others were not printed.")
                .arg(written, PagesText(pages), PagesText(PrintJobs)),
            platform::vbInformation);
    if (g_openWhenWritten) {
        if (pdfOpener())
            pdfOpener()(written);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(written));
    }
    return QString();
}

void PDFCreatorFinish(int PrintJobs)
{
    const QString why = PDFCreatorFinishOrWhy(PrintJobs);
    if (!why.isEmpty())
        platform::MsgBox(why);
}

QString CollectedFile()
{
    return plotwerk::VirtualPdfPrinter::collecting() ? plotwerk::VirtualPdfPrinter::collectionTarget() : QString();
}

void HoldCollection()
{
    if (!plotwerk::VirtualPdfPrinter::collecting())
        return;
    g_furtherSheetsAtHold = plotwerk::PrinterDevice::furtherSheets();
    plotwerk::VirtualPdfPrinter::holdCollection();
}

bool ResumeCollection(const QString& FileName)
{
    if (!plotwerk::VirtualPdfPrinter::collectionOpen() || FileName != g_collectedFor)
        return false;
    if (!plotwerk::VirtualPdfPrinter::collecting())
        // Sheets printed elsewhere meanwhile are not owed to this file.
        g_furtherSheetsAtStart += plotwerk::PrinterDevice::furtherSheets() - g_furtherSheetsAtHold;
    return plotwerk::VirtualPdfPrinter::resumeCollection();
}

void SetClock(std::function<QDateTime()> clock) { pdfClock() = std::move(clock); }
void SetOpener(std::function<void(const QString& path)> open) { pdfOpener() = std::move(open); }

} // namespace modPDFCreator
