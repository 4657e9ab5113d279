#pragma once
// The control's own printer: one of the installed printers or the virtual PDF printer.
// Device units are the unit of the scale mode (1 twips at the start, 6 millimetres, ...),
// from the top-left corner of the printable area. The first figure opens the print job,
// NewPage separates pages and EndDoc sends the job. While the virtual PDF printer collects,
// a job's pages go to the collection's file; otherwise a job on it writes a file of its own.
#include "PainterDevice.h"

#include <QStringList>

#include <memory>

class QPrinter;

namespace savefile {
class PdfFile;
}

namespace plotwerk {

class PLOTWERK_EXPORT PrinterDevice : public PainterDevice {
public:
    PrinterDevice();
    ~PrinterDevice() override;

    // Device names of the installed printers in the platform's order, then the virtual PDF printer.
    static QStringList printerNames();

    // The current printer; at the start the system's default one, else the virtual PDF printer.
    QString deviceName() const;
    bool isVirtualPdf() const;
    // Makes the printer of that exact device name current; false (and no change) when there is none.
    // A job open on the previous printer is ended first.
    bool selectPrinter(const QString& name);

    // Copies of each job on an installed printer (1 at the start), for every printer device of
    // the program: the print dialog's choice for the jobs it starts.
    static void setJobCopies(int copies);
    static int jobCopies();

    // Orientation code: 1 portrait, 2 landscape.
    void setOrientation(int code);
    int orientation() const { return orientation_; }
    // Scale unit code: 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 millimetres, 7 centimetres.
    void setScaleMode(int code);
    int scaleMode() const { return scaleMode_; }

    bool NewPage();
    // Pages begun by NewPage on any printer device since the program started: a print that
    // runs over further sheets adds them here, so the pages owed to a PDF can be counted.
    static quint64 furtherSheets();
    // Ends the job; true when there was none or it was sent (for the PDF printer: the file is in place).
    bool EndDoc();
    bool jobOpen() const { return painter_ != nullptr || pdf_ != nullptr || shared_ != nullptr; }
    // Why the last job could not start or end.
    QString errorString() const { return error_; }

    double Width() const override;
    double Height() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double twipsPerUnitX() const override;
    double twipsPerUnitY() const override;

protected:
    QPainter* painter() override;
    const QPaintDevice* metricsDevice() const override;
    double unitsPerPixelX() const override { return twipsPerPixelX() / twipsPerUnitX(); }
    double unitsPerPixelY() const override { return twipsPerPixelY() / twipsPerUnitY(); }
    QRectF visiblePixels() const override;

private:
    QPrinter& printer() const;
    void chooseDefault() const;
    // Forgets the page of a collection that was finished or dropped while this job was on it:
    // its painter went with the collection.
    void forgetLostCollectionPage();

    mutable QString name_;
    mutable bool virtual_ = false;
    int orientation_ = 1;
    int scaleMode_ = 1;
    QString error_;
    bool startFailed_ = false;   // the job of the figures drawn since the last EndDoc never started
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;            // a job on an installed printer
    std::unique_ptr<savefile::PdfFile> pdf_;       // a job of its own on the virtual PDF printer
    QPainter* shared_ = nullptr;   // the painter of an open PDF collection, during a job on it
    quint64 sharedSerial_ = 0;     // that collection's serial (VirtualPdfPrinter::collectionSerial)
};

} // namespace plotwerk
