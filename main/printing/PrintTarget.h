#pragma once
// Where the File menu's prints go: the printer the print dialog chose, or a PDF file of the
// user's choosing. The dialog leaves its choice in a QPrinter; PrintTargetOf reads it and
// PrintTo runs a print with it as the program's current printer, giving the former printer
// and PDF file back afterwards. Macro runs print as their commands say and never come here.
//
//     QPrinter printer;
//     printer.setOutputFormat(QPrinter::PdfFormat);
//     printer.setOutputFileName(path);                  // as the dialog leaves it
//     printing::PrintFixedPageOn(link, "A4Q_1", printer);
#include <QString>

#include <functional>

class QPrinter;

namespace core {
class MainWindowLink;
}

namespace printing {

struct PrintTarget {
    QString printerName;   // an installed printer; empty for a PDF file
    QString pdfFile;       // the PDF file to write (replaced whole when the job ends)
    int copies = 1;
};

// The choice a print dialog left in its printer: PDF output to a named file, else the named
// printer with its copy count.
PrintTarget PrintTargetOf(const QPrinter& configured);
// "the PDF file <path>" or "the printer <name>".
QString PrintTargetText(const PrintTarget& target);

// Runs `print` with the target as the current printer (a PDF file through the program's PDF
// printer); the former printer, PDF file and copies come back afterwards. The result of print.
bool PrintTo(const PrintTarget& target, const std::function<bool()>& print);

// A fixed page (FixedPages.h) on the printer a dialog configured; false when nothing was
// printed (reported by the page).
bool PrintFixedPageOn(core::MainWindowLink& link, const QString& layout, const QPrinter& configured);

} // namespace printing
