#include "PrinterDevice.h"

#include "VirtualPdfPrinter.h"

#include "common/savefile/PdfFile.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace plotwerk {

QStringList PrinterDevice::printerNames()
{
    // The platform's list is asked at most every few seconds: hosts select the device often.
    static QStringList names;
    static QElapsedTimer age;
    if (!age.isValid() || age.elapsed() > 5000) {
        names = QPrinterInfo::availablePrinterNames();
        age.start();
    }
    QStringList all = names;
    all.append(VirtualPdfPrinter::deviceName());
    return all;
}

namespace {
int g_jobCopies = 1;
}

void PrinterDevice::setJobCopies(int copies) { g_jobCopies = copies < 1 ? 1 : copies; }
int PrinterDevice::jobCopies() { return g_jobCopies; }

PrinterDevice::PrinterDevice() = default;

void PrinterDevice::chooseDefault() const
{
    // Asked on first use only: every window with a drawing has a printer of its own.
    if (!name_.isEmpty())
        return;
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    virtual_ = def.isNull();
    name_ = virtual_ ? VirtualPdfPrinter::deviceName() : def.printerName();
}

PrinterDevice::~PrinterDevice()
{
    if (jobOpen())
        EndDoc();
}

QString PrinterDevice::deviceName() const
{
    chooseDefault();
    return name_;
}

bool PrinterDevice::isVirtualPdf() const
{
    chooseDefault();
    return virtual_;
}

bool PrinterDevice::selectPrinter(const QString& name)
{
    bool found = false, isVirtual = false;
    for (const QString& n : printerNames()) {
        if (n == name) {
            found = true;
            isVirtual = (n == VirtualPdfPrinter::deviceName());
        }
    }
    if (!found)
        return false;
    if (jobOpen())
        EndDoc();
    name_ = name;
    virtual_ = isVirtual;
    printer_.reset();
    return true;
}

QPrinter& PrinterDevice::printer() const
{
    if (!printer_) {
        chooseDefault();
        if (virtual_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            VirtualPdfPrinter::configure(*printer_);
        } else {
            printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name_), QPrinter::HighResolution);
            printer_->setCopyCount(g_jobCopies);
        }
        printer_->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return *printer_;
}

void PrinterDevice::setOrientation(int code)
{
    orientation_ = code;
    printer().setPageOrientation(code == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterDevice::setScaleMode(int code) { scaleMode_ = code; }

double PrinterDevice::twipsPerUnitX() const
{
    switch (scaleMode_) {
    case 2: return 20.0;
    case 3: return twipsPerPixelX();
    case 4: return 120.0;
    case 5: return 1440.0;
    case 6: return 1440.0 / 25.4;
    case 7: return 1440.0 / 2.54;
    default: return 1.0;
    }
}

double PrinterDevice::twipsPerUnitY() const
{
    switch (scaleMode_) {
    case 3: return twipsPerPixelY();
    case 4: return 240.0;
    default: return twipsPerUnitX();
    }
}

double PrinterDevice::twipsPerPixelX() const { return 1440.0 / printer().resolution(); }
double PrinterDevice::twipsPerPixelY() const { return 1440.0 / printer().resolution(); }

double PrinterDevice::Width() const { return printer().pageLayout().fullRect(QPageLayout::Point).width() * 20.0; }
double PrinterDevice::Height() const { return printer().pageLayout().fullRect(QPageLayout::Point).height() * 20.0; }

double PrinterDevice::ScaleWidth() const
{
    return printer().pageLayout().paintRect(QPageLayout::Point).width() * 20.0 / twipsPerUnitX();
}

double PrinterDevice::ScaleHeight() const
{
    return printer().pageLayout().paintRect(QPageLayout::Point).height() * 20.0 / twipsPerUnitY();
}

QRectF PrinterDevice::visiblePixels() const
{
    return QRectF(0.0, 0.0, ScaleWidth() / unitsPerPixelX(), ScaleHeight() / unitsPerPixelY());
}

const QPaintDevice* PrinterDevice::metricsDevice() const { return &printer(); }

void PrinterDevice::forgetLostCollectionPage()
{
    if (shared_ && sharedSerial_ != VirtualPdfPrinter::collectionSerial())
        shared_ = nullptr;
}

QPainter* PrinterDevice::painter()
{
    if (painter_)
        return painter_.get();
    if (pdf_)
        return pdf_->painter();
    forgetLostCollectionPage();
    if (shared_)
        return shared_;
    error_.clear();
    QPrinter& pr = printer();
    if (virtual_ && VirtualPdfPrinter::collecting()) {
        // Each job keeps its own painter state on the shared page sequence.
        shared_ = VirtualPdfPrinter::collectPage(pr.pageLayout(), &error_);
        if (!shared_) {
            startFailed_ = true;
            return nullptr;
        }
        sharedSerial_ = VirtualPdfPrinter::collectionSerial();
        shared_->save();
        painterBegun();
        return shared_;
    }
    QPainter* p = nullptr;
    if (virtual_) {
        // The job is written through a private file of its own and put in place whole at its end.
        const VirtualPdfPrinter::FileChoice file = VirtualPdfPrinter::outputChoice(&error_);
        if (file.path.isEmpty()) {
            startFailed_ = true;
            return nullptr;
        }
        pdf_ = std::make_unique<savefile::PdfFile>(file.path, file.madeName ? savefile::PdfFile::Naming::Fresh
                                                                            : savefile::PdfFile::Naming::Replace);
        p = pdf_->begin(pr.pageLayout(), pr.resolution(), pr.docName(), &error_);
        if (!p) {
            pdf_.reset();
            startFailed_ = true;
            return nullptr;
        }
    } else {
        auto own = std::make_unique<QPainter>();
        if (!own->begin(&pr)) {
            error_ = QStringLiteral("The printer %1 cannot start a print job.").arg(name_);
            startFailed_ = true;
            return nullptr;
        }
        painter_ = std::move(own);
        p = painter_.get();
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painterBegun();
    return p;
}

namespace {
quint64 g_furtherSheets = 0;
}

quint64 PrinterDevice::furtherSheets() { return g_furtherSheets; }

bool PrinterDevice::NewPage()
{
    if (!painter())
        return false;
    ++g_furtherSheets;
    if (shared_)
        return VirtualPdfPrinter::collectPage(printer().pageLayout(), &error_) != nullptr;
    if (pdf_)
        return pdf_->newPage(printer().pageLayout(), &error_);
    return printer().newPage();
}

bool PrinterDevice::EndDoc()
{
    // No job open: nothing to send, unless the figures since the last end could not start one.
    // A page taken from a collection that is gone since went into its file, or was dropped with it.
    forgetLostCollectionPage();
    if (shared_) {
        shared_->restore();
        shared_ = nullptr;
        VirtualPdfPrinter::noteJobFile(VirtualPdfPrinter::collectionTarget());
        return true;
    }
    if (pdf_) {
        std::unique_ptr<savefile::PdfFile> job = std::move(pdf_);
        if (!job->commit(&error_))
            return false;
        VirtualPdfPrinter::noteJobFile(job->path());
        return true;
    }
    if (!painter_) {
        const bool failed = startFailed_;
        startFailed_ = false;
        return !failed;
    }
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) {
        error_ = QStringLiteral("The print job on %1 failed.").arg(name_);
        return false;
    }
    return true;
}

} // namespace plotwerk
