#pragma once
// The curve table of the portrait curve-table pages: the frame's extra lines and column heads,
// and one row per curve (name, tolerances when the curve uses one constant pair, largest and
// smallest deviation, their range, the amplification) in "MainPDF". Rows stand in slots; a
// curve whose name needs more lines takes further slots below its first. The first sheet holds
// four slots (y 54 to 38.25); every further sheet of the table holds 34 under heads of its
// own. Rows are drawn in the table's own font, whatever an earlier text left set; every cell
// keeps inside its column.
//
//     const printing::CurveTableRow row = printing::CurveTableRowOf(link, name);
//     printing::DrawCurveTableRow(d, printing::kFirstSheetSlotY, 1, row, core::AppSettings.Decimals);
#include "reports/PrintedText.h"
#include "reports/StandardPageFrame.h"

#include <QString>

#include <functional>
#include <vector>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace printing {

// Slots of the first sheet, the line of its first slot and their pitch, "MainPDF" millimetres:
// the four stand between the heads' line at 58 and the part-data block's at 37.
inline constexpr int kCurveTableRows = 4;
inline constexpr double kFirstSheetSlotY = 54;
inline constexpr double kFirstSheetPitch = 5.25;
// Slots of a further sheet, the line of its first slot (under heads standing on 243) and their
// pitch.
inline constexpr int kFurtherSheetSlots = 34;
inline constexpr double kFurtherSheetSlotY = 236;
inline constexpr double kCurveSlotPitch = 6;
// The most slots one curve takes; a name that needs more is cut with a mark.
inline constexpr int kMaxSlotsPerCurve = 4;

// Arial 8 bold, not italic: the rows' own font.
reports::PrintedFont CurveTableFont();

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

// The heads "DRLAB02" to "DRLAB08" standing on y, each inside its column.
void DrawCurveTableHeads(plotwerk::Draw2D& d, double y, const std::function<QString(const QString&)>& text);

// How many slots (1 to `most`) the row's name needs in "MainPDF" (current), at the first
// sheet's pitch (a further sheet's is wider).
int CurveTableSlots(plotwerk::Draw2D& d, const CurveTableRow& r, int most = kMaxSlotsPerCurve);

// The row in "MainPDF" (current): its cells on the line y of its first slot, its name over
// `span` slots `pitch` apart from there down; numbers with `decimals`.
void DrawCurveTableRow(plotwerk::Draw2D& d, double y, int span, const CurveTableRow& r, int decimals,
                       double pitch = kFirstSheetPitch);

// The rows of the table laid out on sheets: the first sheet takes `firstSlots` slots, every
// further one kFurtherSheetSlots. Each entry: the row's index, its sheet (0 first), its first slot and how
// many slots it spans.
struct CurveTablePlace {
    int row = 0, sheet = 0, slot = 0, span = 1;
};
std::vector<CurveTablePlace> LayCurveTable(const std::vector<int>& slotsPerRow, int firstSlots = kCurveTableRows);

} // namespace printing
