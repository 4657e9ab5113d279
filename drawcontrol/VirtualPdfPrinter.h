#pragma once
// The PDF printer of our own that every printer list holds: each print job on it becomes a
// PDF file. The host names the file, or gives a chooser that asks for it (the main program
// asks the user); without either it lies in the private exchange folder.
// On a machine without printers it is the only printer, so printing always works.
#include "PlotwerkExport.h"

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace plotwerk {

class PLOTWERK_EXPORT VirtualPdfPrinter {
public:
    // The device name under which it appears in the printer list.
    static QString deviceName();
    // The file that the next print job writes (replaced whole when the job ends);
    // an empty path returns to the default.
    static void setOutputFile(const QString& path);
    // The file named by setOutputFile; empty when none is.
    static QString outputFileSet();
    // The chosen file, or defaultFileName() in the private exchange folder; an empty text
    // with the reason in *error when that folder is not usable.
    static QString outputFile(QString* error = nullptr);
    // Asked for the file of a job when none was named; an empty answer prints nothing (the
    // job fails with "No PDF file was chosen."). An empty function removes it.
    static void setFileChooser(std::function<QString()> chooser);
    static QString defaultFileName();
    // The file the last job on this printer was written to, or whose collection took its pages;
    // empty before the first. Printer devices note it when a job ends well.
    static QString lastJobFile();
    static void noteJobFile(const QString& path);
    // Sets up a printer for PDF output: A4 portrait at 600 dots per inch.
    static void configure(QPrinter& printer);

    // A collection: while one is open, every print job on this printer adds its pages to one
    // file (each page in its job's orientation) instead of writing a file of its own. The file
    // is written beside the target and put in place whole by finishCollection. Opening a new
    // collection drops the pages of an open one.
    static void beginCollection(const QString& target);
    static bool collecting();
    static QString collectionTarget();
    static int collectedPages();
    // The next page of the collection in that orientation (1 portrait, 2 landscape), the painter
    // open on it; nullptr with the reason in *error when the file cannot be started.
    static QPainter* collectPage(int orientation, QString* error);
    // Writes the pages received and closes the collection; a collection without pages writes no
    // file. False with the reason in *error (the old file at the target stays whole).
    static bool finishCollection(QString* error);
    // Closes the collection without writing its file.
    static void dropCollection();
    // Changes whenever a collection begins, is finished or is dropped: a job that took a page of
    // a collection that is gone since holds a painter that is gone too (PrinterDevice).
    static quint64 collectionSerial();
};

} // namespace plotwerk
