#pragma once
// Where a printed page went, and telling the user: "the PDF file <path>" or "the printer
// <name>", shown as "Printed to <place>." in the main window's status bar.
//
//     if (reports::DrawP_T(main, QString()))
//         reports::TellPrinted(reports::CurrentPrintPlace());
#include <QString>

namespace reports {

// "the printer <name>"; with an empty name "the PDF file <pdfFile>".
QString PrintPlaceText(const QString& printerName, const QString& pdfFile);

// Where a print on the program's current printer went last: on the PDF printer the file of its
// last job (or the file its open collection will write), else the printer.
QString CurrentPrintPlace();

// "Printed to <place>." in the main window's status bar, over any older note.
void TellPrinted(const QString& place);

// A printed page leaves something out and says so on the sheet; when nobody looks at the sheet
// as it comes out (a run started with /MACRO, a playing macro) the text also goes to standard
// error and the log.
void TellLeftOut(const QString& text);

} // namespace reports
