#pragma once
// The system's print dialog for the File menu's prints: the printers the system knows and
// printing to a PDF file whose name the user chooses (preset when no printer is installed).
// Tests answer it through a hook that fills the dialog's printer instead of a person.
#include "printing/PrintTarget.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace printing {

// Shows the dialog; false when it was cancelled. `suggestedPdf` is the file proposed for PDF
// output.
bool AskPrintTarget(QWidget* owner, const QString& suggestedPdf, PrintTarget* target);

// Answers the dialog: gets the prepared printer, fills it as the dialog would and returns
// whether it was accepted. An empty function removes it; the previous hook is returned.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

// The PDF file proposed for a document: its name with ".pdf" in the user's documents folder
// ("Zolvane.pdf" for a new document).
QString SuggestedPdfFile(const QString& documentPath);

// Lets the program's PDF printer ask for its file when a print on it names none: a save dialog
// outside macro runs (Cancel prints nothing), a new time-stamped file in the documents folder
// during one. The print itself says where it went (reports/PrintPlace.h).
void InstallPdfFileChooser(QWidget* owner);

} // namespace printing
