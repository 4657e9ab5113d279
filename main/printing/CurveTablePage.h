#pragma once
// The curve table of the portrait curve-table pages: the frame's extra lines and column heads,
// and one row per curve (name, tolerances when the curve uses one constant pair, largest and
// smallest deviation, their range, the amplification) at y 60 - 6 row of "MainPDF".
//
//     const printing::CurveTableRow row = printing::CurveTableRowOf(link, name);
//     printing::DrawCurveTableRow(d, 1, row, core::AppSettings.Decimals);
#include "reports/StandardPageFrame.h"

#include <QString>

#include <functional>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace printing {

// At most this many curves are listed; further visible curves are drawn only.
inline constexpr int kCurveTableRows = 4;

struct CurveTableRow {
    QString name;
    bool useGenTols = false;
    double upperTol = 0, lowerTol = 0; // "UT", "LT"
    bool hasPoints = false;            // a curve without points leaves its deviation cells empty
    double maxDev = 0, minDev = 0;     // of the points' deviations
    double amp = 0;                    // "Amp"
};

// The row of the element of that name (settings through the window's InqSet); it becomes current.
CurveTableRow CurveTableRowOf(core::MainWindowLink& link, const QString& name);

// Logo heights 19 and 20, the lines at 66, 65 and 58 and the heads "DRLAB02" to "DRLAB08".
reports::PageFrameExtras CurveTableFrameExtras(const std::function<QString(const QString&)>& text);

// Row `row` (1 to 4) in "MainPDF" (current) in its current font; numbers with `decimals`.
void DrawCurveTableRow(plotwerk::Draw2D& d, int row, const CurveTableRow& r, int decimals);

} // namespace printing
