#pragma once
// The printed sheets of the pitch dialogs, on the current printer (the dialogs' buttons go
// through printing::PrintAsAsked first):
// - the pitch page: the standard page frame (portrait, logo cells 28 x 19 and 28 x 20, one rule
//   at 36) and the dialog's preview curves "fp" in frame "A1" (80 to 130 mm up the main frame)
//   and "Fp" in frame "B1" (150 to 200 mm), each with its value;
// - the "Axial Pitch Data" listing of the linear-pitch dialog.
// Both draw through the dialog's own control switched to the printer. A page that cannot be
// printed (no preview yet, or a printer failure) is reported and false returned; with nothing to
// print no page goes out.
#include <QString>

class QWidget;

namespace plotwerk {
class Draw2D;
}
namespace core {
class MainWindowLink;
}

namespace gearpitch {

bool PrintPitchPage(plotwerk::Draw2D& d, core::MainWindowLink& link);
// The pitch page from a dialog's print button: a page with nothing to print yet is said at once;
// otherwise it goes where the print dialog says (at once in a macro run). True when printed.
bool PrintPitchPageAsAsked(QWidget* owner, plotwerk::Draw2D& d, core::MainWindowLink& link);
// The listing under its title and the nominal pitch as typed; an empty listing (no preview yet)
// prints nothing.
bool PrintAxialPitchReport(plotwerk::Draw2D& d, const QString& nominalText, const QString& listing);
// The same from the dialog's button: nothing to print is said at once, before any print dialog.
bool PrintAxialPitchReportAsAsked(QWidget* owner, plotwerk::Draw2D& d, const QString& nominalText,
                                  const QString& listing);

} // namespace gearpitch
