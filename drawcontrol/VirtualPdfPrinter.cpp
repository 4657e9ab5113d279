#include "VirtualPdfPrinter.h"

#include "common/savefile/PdfFile.h"
#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace plotwerk {
namespace {

constexpr int kResolution = 600;   // dots per inch of the PDF pages

QString& chosenFile()
{
    static QString path;
    return path;
}

QString& lastFile()
{
    static QString path;
    return path;
}

std::function<VirtualPdfPrinter::FileChoice()>& fileChooser()
{
    static std::function<VirtualPdfPrinter::FileChoice()> chooser;
    return chooser;
}

// The open collection: one PDF file for all its pages.
struct PdfCollection {
    PdfCollection(const QString& target, bool madeName)
        : file(target, madeName ? savefile::PdfFile::Naming::Fresh : savefile::PdfFile::Naming::Replace)
    {
    }
    savefile::PdfFile file;
    bool held = false;
};

// Not a static object: one destroyed by the exit handlers would end its painter after the
// application's fonts are gone (a crash at exit). The application's end finishes it instead.
PdfCollection* g_open = nullptr;
quint64 g_collectionSerial = 0;

void finishAtQuit()
{
    if (!g_open)
        return;
    QString error;
    if (!VirtualPdfPrinter::finishCollection(&error))
        qWarning("%s", qPrintable(error));
}

void finishWhenTheApplicationQuits()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &finishAtQuit);
}

// Takes the open collection out of its place.
std::unique_ptr<PdfCollection> takeOpen()
{
    std::unique_ptr<PdfCollection> c(g_open);
    g_open = nullptr;
    if (c)
        ++g_collectionSerial;
    return c;
}

} // namespace

void VirtualPdfPrinter::beginCollection(const QString& target, bool madeName)
{
    dropCollection();
    ++g_collectionSerial;
    g_open = new PdfCollection(target, madeName);
    finishWhenTheApplicationQuits();
}

bool VirtualPdfPrinter::collecting() { return g_open && !g_open->held; }

bool VirtualPdfPrinter::collectionOpen() { return g_open != nullptr; }

void VirtualPdfPrinter::holdCollection()
{
    if (g_open && !g_open->held) {
        g_open->held = true;
        ++g_collectionSerial;
    }
}

bool VirtualPdfPrinter::resumeCollection()
{
    if (!g_open)
        return false;
    if (g_open->held) {
        g_open->held = false;
        ++g_collectionSerial;
    }
    return true;
}

QString VirtualPdfPrinter::collectionTarget() { return g_open ? g_open->file.target() : QString(); }

int VirtualPdfPrinter::collectedPages() { return g_open ? g_open->file.pages() : 0; }

QPainter* VirtualPdfPrinter::collectPage(const QPageLayout& layout, QString* error)
{
    if (!collecting())
        return nullptr;
    savefile::PdfFile& f = g_open->file;
    if (!f.painter())
        return f.begin(layout, kResolution, QStringLiteral("Zolvane"), error);
    return f.newPage(layout, error) ? f.painter() : nullptr;
}

bool VirtualPdfPrinter::finishCollection(QString* error, QString* written)
{
    std::unique_ptr<PdfCollection> c = takeOpen();
    if (!c || c->file.pages() == 0)
        return true;
    if (!c->file.commit(error))
        return false;
    if (written)
        *written = c->file.path();
    return true;
}

void VirtualPdfPrinter::dropCollection() { takeOpen(); }

quint64 VirtualPdfPrinter::collectionSerial() { return g_collectionSerial; }

QString VirtualPdfPrinter::deviceName() { return QStringLiteral("PDFCreator"); }

QString VirtualPdfPrinter::defaultFileName() { return QStringLiteral("PrintJob.pdf"); }

QString VirtualPdfPrinter::lastJobFile() { return lastFile(); }

void VirtualPdfPrinter::noteJobFile(const QString& path) { lastFile() = path; }

void VirtualPdfPrinter::setOutputFile(const QString& path) { chosenFile() = path; }

QString VirtualPdfPrinter::outputFileSet() { return chosenFile(); }

void VirtualPdfPrinter::setFileChooser(std::function<FileChoice()> chooser) { fileChooser() = std::move(chooser); }

QString VirtualPdfPrinter::outputFile(QString* error) { return outputChoice(error).path; }

VirtualPdfPrinter::FileChoice VirtualPdfPrinter::outputChoice(QString* error)
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    if (fileChooser()) {
        const FileChoice chosen = fileChooser()();
        if (chosen.path.isEmpty() && error)
            *error = QStringLiteral("No PDF file was chosen.");
        return chosen;
    }
    const QString folder = platform::exchangeFolder(error);
    if (folder.isEmpty())
        return FileChoice();
    return platform::joinPath(folder, defaultFileName());
}

void VirtualPdfPrinter::configure(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Zolvane"));
}

} // namespace plotwerk
