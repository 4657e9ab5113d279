#include "VirtualPdfPrinter.h"

#include "platform/paths/Paths.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace plotwerk {
namespace {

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

std::function<QString()>& fileChooser()
{
    static std::function<QString()> chooser;
    return chooser;
}

// The open collection: one printer and painter for all its pages.
struct PdfCollection {
    QString target, partFile;
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
    int pages = 0;
};

std::unique_ptr<PdfCollection>& openCollection()
{
    static std::unique_ptr<PdfCollection> c;
    return c;
}

quint64 g_collectionSerial = 0;

} // namespace

void VirtualPdfPrinter::beginCollection(const QString& target)
{
    dropCollection();
    ++g_collectionSerial;
    auto c = std::make_unique<PdfCollection>();
    c->target = target;
    c->partFile = target + QStringLiteral(".part");
    openCollection() = std::move(c);
}

bool VirtualPdfPrinter::collecting() { return openCollection() != nullptr; }

QString VirtualPdfPrinter::collectionTarget() { return collecting() ? openCollection()->target : QString(); }

int VirtualPdfPrinter::collectedPages() { return collecting() ? openCollection()->pages : 0; }

QPainter* VirtualPdfPrinter::collectPage(int orientation, QString* error)
{
    PdfCollection* c = openCollection().get();
    if (!c)
        return nullptr;
    const QPageLayout::Orientation o = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!c->painter) {
        c->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        configure(*c->printer);
        c->printer->setPageOrientation(o);
        c->printer->setOutputFileName(c->partFile);
        auto p = std::make_unique<QPainter>();
        if (!p->begin(c->printer.get())) {
            if (error)
                *error = QStringLiteral("The PDF file %1 cannot be started.").arg(c->partFile);
            return nullptr;
        }
        c->painter = std::move(p);
    } else {
        // The PDF output takes a new page size or orientation for each page.
        c->printer->setPageOrientation(o);
        if (!c->printer->newPage()) {
            if (error)
                *error = QStringLiteral("The PDF file %1 cannot take another page.").arg(c->partFile);
            return nullptr;
        }
    }
    ++c->pages;
    return c->painter.get();
}

bool VirtualPdfPrinter::finishCollection(QString* error)
{
    std::unique_ptr<PdfCollection> c = std::move(openCollection());
    if (c)
        ++g_collectionSerial;
    if (!c || !c->painter)
        return true;
    const bool ended = c->painter->end();
    c->painter.reset();
    c->printer.reset();
    QString why;
    if (!ended)
        why = QStringLiteral("the pages could not be completed in %1").arg(c->partFile);
    else if (std::rename(QFile::encodeName(c->partFile).constData(), QFile::encodeName(c->target).constData()) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    if (why.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("The PDF file %1 could not be written: %2.").arg(c->target, why);
    QFile::remove(c->partFile);
    return false;
}

void VirtualPdfPrinter::dropCollection()
{
    std::unique_ptr<PdfCollection> c = std::move(openCollection());
    if (c)
        ++g_collectionSerial;
    if (c && c->painter) {
        c->painter->end();
        c->painter.reset();
        c->printer.reset();
        QFile::remove(c->partFile);
    }
}

quint64 VirtualPdfPrinter::collectionSerial() { return g_collectionSerial; }

QString VirtualPdfPrinter::deviceName() { return QStringLiteral("PDFCreator"); }

QString VirtualPdfPrinter::defaultFileName() { return QStringLiteral("PrintJob.pdf"); }

QString VirtualPdfPrinter::lastJobFile() { return lastFile(); }

void VirtualPdfPrinter::noteJobFile(const QString& path) { lastFile() = path; }

void VirtualPdfPrinter::setOutputFile(const QString& path) { chosenFile() = path; }

QString VirtualPdfPrinter::outputFileSet() { return chosenFile(); }

void VirtualPdfPrinter::setFileChooser(std::function<QString()> chooser) { fileChooser() = std::move(chooser); }

QString VirtualPdfPrinter::outputFile(QString* error)
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    if (fileChooser()) {
        const QString chosen = fileChooser()();
        if (chosen.isEmpty() && error)
            *error = QStringLiteral("No PDF file was chosen.");
        return chosen;
    }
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
