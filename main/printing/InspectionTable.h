#pragma once
// The inspection table of the landscape report page: right of the drawing, in the frame
// "ReportPDF" (180, 55, 100 x 135 mm, window 72 x 51), every visible dimension whose label lies
// inside the printed drawing's window, with its name and its shown characteristic rows (the
// dimension table's kind table and cells, each above its row line). The listing ends when the
// 48 rows are used up. Leaves the last visited element current.
//
//     printing::DrawInspectionTable(d, bounds, plane, checkSel, reports::DimTableSettingsFromProgram(link));
#include "reports/DimensionTable.h"

#include <QString>

#include <functional>

namespace plotwerk {
class Draw2D;
}

namespace printing {

// The printed drawing's window in plane coordinates, bounds included.
struct DrawingWindowBounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Whether a label at (X, Y, Z) lies inside the window of the work plane "XY", "YZ" or "ZX";
// any other plane lets every label pass.
bool InsideDrawingWindow(const DrawingWindowBounds& b, const QString& plane, double X, double Y, double Z);

// The separator on "MainPDF" (current on entry), then the table. checkSel makes the element
// current by name and tells whether it is visible.
void DrawInspectionTable(plotwerk::Draw2D& d, const DrawingWindowBounds& bounds, const QString& plane,
                         const std::function<bool(const QString&)>& checkSel, const reports::DimTableSettings& s);

} // namespace printing
