#pragma once
// The PDF printer of our own that every printer list holds: each print job on it becomes a
// PDF file. The host may name the file; otherwise it lies in the private exchange folder.
// On a machine without printers it is the only printer, so printing always works.
#include "PlotwerkExport.h"

#include <QString>

class QPrinter;

namespace plotwerk {

class PLOTWERK_EXPORT VirtualPdfPrinter {
public:
    // The device name under which it appears in the printer list.
    static QString deviceName();
    // The file that the next print job writes (replaced whole when the job ends);
    // an empty path returns to the default.
    static void setOutputFile(const QString& path);
    // The chosen file, or defaultFileName() in the private exchange folder; an empty text
    // with the reason in *error when that folder is not usable.
    static QString outputFile(QString* error = nullptr);
    static QString defaultFileName();
    // Sets up a printer for PDF output: A4 portrait at 600 dots per inch.
    static void configure(QPrinter& printer);
};

} // namespace plotwerk
