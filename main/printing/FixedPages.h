#pragma once
// The fixed A4 pages of File > Print, each one print job on the current printer: "A4Q_1" (the
// drawing, portrait), "A4L_1" (the drawing, landscape), "A4L_INSP" (the drawing and the
// inspection table, landscape), "A4Q" (the drawing above a table of the visible curves,
// portrait) and "A4Q_S" (one curve fitted to the drawing frame and its row). A page checks that
// the document holds an element ("MERRM08" otherwise; for "A4Q_S" that the name is a stored
// curve, "MERRM09" otherwise; nothing printed), switches the control to the printer, draws the
// standard frame and its drawing with scale caption and time stamp, its table, ends the job and
// makes the active element current again. A table longer than its first sheet goes on over
// further sheets of the same job (printing/PageSheets.h). The caller redraws the screen,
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

// Prints the page of the layout ("A4Q_S" for the active element); false when refused (unknown
// code, empty document, no such curve) or when the printer failed.
bool PrintFixedPage(core::MainWindowLink& link, const QString& layout);
// The "A4Q_S" page of the curve of that name.
bool PrintSingleCurvePage(core::MainWindowLink& link, const QString& curveName);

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
// the scale caption and the time stamp in "MainPDF". Returns DrawFactor. keptBounds, when given,
// takes the window's bounds after the pan.
struct DrawingWindowBounds;
double DrawFixedPagePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const DrawingPassPlaces& at,
                         const QString& stamp, bool resetPenPerElement = true, DrawingWindowBounds* keptBounds = nullptr);
// The drawing of the current element alone (a curve): the window fitted to its box in the work
// plane, zoomed by the screen's aspect only, the standard scale when not free, no pan; pen width
// its "D"; axes, caption and stamp as the pass. Returns DrawFactor.
double DrawSingleCurvePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const QString& stamp);

// Replays the "Print" block: each "Start" line whose code is one of the pages prints it and
// calls countPage; the "End" line waits a second while events run.
engine::ReplayOutcome ReplayPrintBlock(core::MainWindowLink& link, const std::vector<clsCommand>& block,
                                       const std::function<void()>& countPage);

} // namespace printing
