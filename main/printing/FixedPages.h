#pragma once
// The fixed A4 pages of File > Print, each one print job of one sheet on the current printer:
// "A4Q_1" (the drawing, portrait) and "A4L_1" (the drawing, landscape). A page checks that the
// document holds an element ("MERRM08" otherwise, nothing printed), switches the control to the
// printer, draws the standard frame and the current screen view with its scale caption and time
// stamp, ends the job and makes the active element current again. The caller redraws the screen,
// which gives the control back to it. A printer that cannot start or send the job is reported
// (under a macro run the report sets the abort flag).
//
//     if (printing::ServesLayout(code))
//         printing::PrintFixedPage(link, code);
#include "reports/GraphicField.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class clsCommand;

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace engine {
enum class ReplayOutcome;
}

namespace printing {

// True for the layout codes this program prints (exact, case kept).
bool ServesLayout(const QString& layout);

// Prints the page of the layout; false when refused (unknown code, empty document) or when the
// printer failed.
bool PrintFixedPage(core::MainWindowLink& link, const QString& layout);

// The clock of the time stamp; tests set a fixed one, an empty function restores the system's.
void SetPageClock(std::function<QDateTime()> clock);

// Where a drawing page puts the document and its captions, millimetres in "MainPDF".
struct DrawingPassPlaces {
    double w, h;              // the reference width and height ("DrawPDF")
    double captionX, captionY;
    double stampX, stampY;
};
DrawingPassPlaces DrawingPassPlacesOf(const QString& layout);

// The drawing pass into "DrawPDF" (defined already) for the view of the host: fitted window,
// the screen's zoom, the standard scale when not free, the pan, the visible elements, axes, then
// the scale caption and the time stamp in "MainPDF". Returns DrawFactor.
double DrawFixedPagePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const DrawingPassPlaces& at,
                         const QString& stamp, bool resetPenPerElement = true);

// Replays the "Print" block: each "Start" line whose code is one of the pages prints it and
// calls countPage; the "End" line waits a second while events run.
engine::ReplayOutcome ReplayPrintBlock(core::MainWindowLink& link, const std::vector<clsCommand>& block,
                                       const std::function<void()>& countPage);

} // namespace printing
