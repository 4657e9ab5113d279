#pragma once
// The PDF printer of our own that every printer list holds: each print job on it becomes a
// PDF file. The host names the file, or gives a chooser that asks for it (the main program
// asks the user); without either it lies in the private exchange folder.
// On a machine without printers it is the only printer, so printing always works.
#include "PlotwerkExport.h"

#include <QString>

#include <functional>
#include <utility>

class QPageLayout;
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
    // What a chooser gives: the file, and whether the program made its name (then the job never
    // replaces a file: a name taken by then gets "-2", "-3", ...).
    struct FileChoice {
        FileChoice(QString file = QString(), bool made = false) : path(std::move(file)), madeName(made) {}
        QString path;
        bool madeName;
    };
    // Asked for the file of a job when none was named; an empty answer prints nothing (the
    // job fails with "No PDF file was chosen."). An empty function removes it.
    static void setFileChooser(std::function<FileChoice()> chooser);
    // The file of the next job as outputFile gives it, and whether its name was made.
    static FileChoice outputChoice(QString* error = nullptr);
    static QString defaultFileName();
    // The file the last job on this printer was written to, or whose collection took its pages;
    // empty before the first. Printer devices note it when a job ends well.
    static QString lastJobFile();
    static void noteJobFile(const QString& path);
    // Sets up a printer for PDF output: A4 portrait at 600 dots per inch.
    static void configure(QPrinter& printer);

    // A collection: while one is open, every print job on this printer adds its pages to one
    // file (each page in its job's orientation) instead of writing a file of its own. The file
    // is written through a private temporary file (savefile::PdfFile) and put in place whole by
    // finishCollection; a collection of a made name (a time stamp) never replaces a file.
    // Opening a new collection drops the pages of an open one. Nothing outlives the program's
    // end: a collection still open when the application quits is finished then.
    static void beginCollection(const QString& target, bool madeName = false);
    // A collection is open and takes the pages printed on this printer.
    static bool collecting();
    // A collection is open, taking pages or set aside.
    static bool collectionOpen();
    // Sets the open collection aside: jobs on this printer write files of their own again until
    // resumeCollection; its pages stay. resumeCollection is false when no collection is open.
    static void holdCollection();
    static bool resumeCollection();
    static QString collectionTarget();
    static int collectedPages();
    // The next page of the collection in that page layout, the painter open on it; nullptr with
    // the reason in *error when the file cannot be started.
    static QPainter* collectPage(const QPageLayout& layout, QString* error);
    // Writes the pages received and closes the collection (set aside or not); a collection
    // without pages writes no file. False with the reason in *error, naming the file (the old
    // file at the target stays whole). *written: the file written (a made name may have become
    // "-2", ...).
    static bool finishCollection(QString* error, QString* written = nullptr);
    // Closes the collection without writing its file.
    static void dropCollection();
    // Changes whenever a collection begins, is set aside or taken up again, is finished or is
    // dropped: a job that took a page of a collection since gone holds a painter it may no longer
    // use (PrinterDevice).
    static quint64 collectionSerial();
};

} // namespace plotwerk
