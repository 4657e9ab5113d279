#pragma once
// One print that a window asks for, sent where it belongs. A print the user asked for goes
// through the system's print dialog, which chooses the printer or the PDF file (Cancel prints
// nothing); a print of a macro run goes to the current printer, as the macro's printer settings
// left it. Afterwards the main window's status bar says where the pages went
// (reports/PrintPlace.h).
//
//     // in a window's print button; a run passes whether the user started it
//     printing::PrintAsAsked(this, !core::MacroRunningFlag, [this] { return PrintReport(); });
#include <QString>

#include <functional>

class QWidget;

namespace printing {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Runs `print` (true when the page went out; a failure is reported by the page itself) where
// the dialog or the macro says. `suggestedPdf` is the file the dialog proposes for PDF output;
// empty: the document's name in the documents folder.
PrintOutcome PrintAsAsked(QWidget* owner, bool attended, const std::function<bool()>& print,
                          const QString& suggestedPdf = QString());

} // namespace printing
