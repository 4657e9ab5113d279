#pragma once
// The sheets of a fixed page whose table does not end on its first sheet: the curve table and
// the inspection table go on over further sheets of the same print job, each with the standard
// frame, its own column heads, the time stamp and "Page n of m" on the caption line. A listing
// longer than kMaxFixedSheets sheets ends with a line that names what it leaves out, and says
// so on standard error and in the log in an unattended run (reports::TellLeftOut).
//
//     printing::DrawCaptionLine(d, places, caption, stamp);
//     printing::PrintCurveTableSheets(d, in, places, stamp, rows, decimals);
#include "printing/CurveTablePage.h"
#include "printing/FixedPages.h"
#include "printing/InspectionTable.h"
#include "reports/StandardPageFrame.h"

#include <QString>

#include <vector>

namespace plotwerk {
class Draw2D;
}

namespace printing {

inline constexpr int kMaxFixedSheets = 50;

// The caption line of "MainPDF" (current): the scale caption left in the first half between
// the caption's and the stamp's places, the time stamp right in the last third, both in Arial 8
// bold, each inside its part (shrunk, then cut with a mark).
void DrawCaptionLine(plotwerk::Draw2D& d, const DrawingPassPlaces& at, const QString& caption, const QString& stamp);
// "Page <sheet> of <sheets>" between the caption and the stamp; nothing for a single sheet.
void DrawSheetMark(plotwerk::Draw2D& d, const DrawingPassPlaces& at, int sheet, int sheets);

// The curve table of "A4Q" from its first sheet (drawn up to its table, "MainPDF" current) on.
void PrintCurveTableSheets(plotwerk::Draw2D& d, const reports::PageFrameInputs& in, const DrawingPassPlaces& at,
                           const QString& stamp, const std::vector<CurveTableRow>& rows, int decimals);

// The inspection table of "A4L_INSP" from its first sheet (drawn up to its table) on.
void PrintInspectionSheets(plotwerk::Draw2D& d, const reports::PageFrameInputs& in, const DrawingPassPlaces& at,
                           const QString& stamp, const std::vector<InspectionLine>& lines,
                           const reports::DimTableSettings& s);

} // namespace printing
