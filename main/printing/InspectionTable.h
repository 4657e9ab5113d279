#pragma once
// The inspection table of the landscape report page: every visible dimension whose label lies
// inside the printed drawing's window, with its name and its shown characteristic rows (the
// dimension table's kind table and cells, each above its row line), in blocks of 48 rows. The
// first block stands right of the drawing, in the frame "ReportPDF" (180, 55, 100 x 135 mm,
// window 72 x 51); further blocks fill further sheets, two side by side. A block never ends on
// a name whose first row would open the next one, and a block that opens inside a dimension
// repeats its name, marked as continued.
//
//     const auto lines = printing::CollectInspectionLines(d, bounds, plane, checkSel);
//     const auto blocks = printing::SplitInspectionBlocks(lines);
//     printing::DrawInspectionBlock(d, printing::kInspectionBlockX[0], blocks[0], settings);
#include "reports/DimensionTable.h"

#include <QString>

#include <functional>
#include <vector>

namespace plotwerk {
class Draw2D;
}

namespace printing {

// Rows of a block.
inline constexpr int kInspectionRows = 48;
// Left edges on the sheet of the block right of the drawing and of the two blocks of a further
// sheet (the second of them in the first one's place).
inline constexpr double kFirstBlockX = 180;
inline constexpr double kFurtherBlockX[2] = {45, 180};

// The printed drawing's window in plane coordinates, bounds included.
struct DrawingWindowBounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Whether a label at (X, Y, Z) lies inside the window of the work plane "XY", "YZ" or "ZX";
// any other plane lets every label pass.
bool InsideDrawingWindow(const DrawingWindowBounds& b, const QString& plane, double X, double Y, double Z);

// One line of the table: the name of the dimension at store position `element` (row 0) or its
// point row `row`; `continued` marks a name repeated at the top of a block. A line with a
// `note` is that text alone (what the listing leaves out).
struct InspectionLine {
    int element = 0;
    int row = 0;
    bool continued = false;
    QString note;
};

// The lines of the first `count` elements in store order. checkSel makes the element current
// by name and tells whether it is visible. Leaves the last visited element current.
std::vector<InspectionLine> CollectInspectionLines(plotwerk::Draw2D& d, int count, const DrawingWindowBounds& bounds,
                                                   const QString& plane,
                                                   const std::function<bool(const QString&)>& checkSel);

// The lines in blocks of `rows`.
std::vector<std::vector<InspectionLine>> SplitInspectionBlocks(const std::vector<InspectionLine>& lines,
                                                               int rows = kInspectionRows);

// Keeps the first `most` blocks; the last of them ends with a note line of what is left out,
// counted in characteristics and the dimensions they belong to, and never with a name whose
// rows are left out. Returns the note; nothing changes when there are no more blocks than that.
QString CutInspectionBlocks(std::vector<std::vector<InspectionLine>>& blocks, size_t most, int sheets,
                            int rows = kInspectionRows);

// One block in "ReportPDF" at sheet x `frameX` (y 55, 100 x 135): the heading, the column heads
// and the lines from the top. Leaves the last drawn element current.
void DrawInspectionBlock(plotwerk::Draw2D& d, double frameX, const std::vector<InspectionLine>& block,
                         const reports::DimTableSettings& s);

// The separator on "MainPDF" (current) between the drawing (or the left block) and the table.
void DrawInspectionSeparator(plotwerk::Draw2D& d);

} // namespace printing
