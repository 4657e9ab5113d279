#include "printing/PageSheets.h"

#include "drawcontrol/Draw2D.h"
#include "reports/PrintPlace.h"
#include "reports/PrintedText.h"

#include <algorithm>

namespace printing {

namespace {

const QString kMainFrame = QStringLiteral("MainPDF");

// The parts of the caption line: the caption in the first half, the sheet mark up to two thirds,
// the stamp in the rest; 4.5 mm high, standing on the line.
struct CaptionLineParts {
    reports::TextBox caption, mark, stamp;
};

CaptionLineParts captionLineParts(const DrawingPassPlaces& at)
{
    const double x0 = at.captionX, span = at.stampX - at.captionX, y = at.captionY, top = at.captionY + 4.5;
    return {{x0, y, x0 + 0.5 * span - 1, top},
            {x0 + 0.5 * span + 1, y, x0 + 0.68 * span - 1, top},
            {x0 + 0.68 * span + 1, y, at.stampX, top}};
}

reports::PrintedFont captionFont() { return {QStringLiteral("Arial"), 8, true, false}; }

// A further sheet with the page frame (its part data, title and logos); "MainPDF" current.
void startFurtherSheet(plotwerk::Draw2D& d, const reports::PageFrameInputs& in)
{
    reports::StartNextSheet(d);
    reports::DrawStandardPageFrame(d, in);
    d.USEPDF(kMainFrame);
}

// On a further sheet of the inspection table the blocks take the height of the caption line:
// the sheet mark and the stamp stand one above the other between the left block and the
// separator ("MainPDF" x 127 to 158).
void drawInspectionSheetStamp(plotwerk::Draw2D& d, const QString& stamp, int sheet, int sheets)
{
    const QString up = QStringLiteral("up"), right = QStringLiteral("right");
    reports::DrawTextInBox(d, reports::SheetMark(sheet, sheets), {127, 170, 158, 174.5}, captionFont(), right, up,
                           reports::TextFit::OneLine);
    reports::DrawTextInBox(d, stamp, {127, 164, 158, 168.5}, captionFont(), right, up, reports::TextFit::OneLine);
}

} // namespace

void DrawCaptionLine(plotwerk::Draw2D& d, const DrawingPassPlaces& at, const QString& caption, const QString& stamp)
{
    const CaptionLineParts parts = captionLineParts(at);
    const QString up = QStringLiteral("up");
    if (!caption.isEmpty())
        reports::DrawTextInBox(d, caption, parts.caption, captionFont(), QStringLiteral("left"), up,
                               reports::TextFit::OneLine);
    if (!stamp.isEmpty())
        reports::DrawTextInBox(d, stamp, parts.stamp, captionFont(), QStringLiteral("right"), up,
                               reports::TextFit::OneLine);
}

void DrawSheetMark(plotwerk::Draw2D& d, const DrawingPassPlaces& at, int sheet, int sheets)
{
    const QString mark = reports::SheetMark(sheet, sheets);
    if (!mark.isEmpty())
        reports::DrawTextInBox(d, mark, captionLineParts(at).mark, captionFont(), QStringLiteral("center"),
                               QStringLiteral("up"), reports::TextFit::OneLine);
}

void PrintCurveTableSheets(plotwerk::Draw2D& d, const reports::PageFrameInputs& in, const DrawingPassPlaces& at,
                           const QString& stamp, const std::vector<CurveTableRow>& rows, int decimals)
{
    d.USEPDF(kMainFrame);
    std::vector<int> spans;
    spans.reserve(rows.size());
    for (const CurveTableRow& r : rows)
        spans.push_back(CurveTableSlots(d, r));
    std::vector<CurveTablePlace> places = LayCurveTable(spans);
    // A table longer than the sheets allowed gives its last slot to a note of the curves left out.
    int leftOut = 0;
    if (!places.empty() && places.back().sheet >= kMaxFixedSheets) {
        const auto firstOut = std::find_if(places.begin(), places.end(),
                                           [](const CurveTablePlace& p) { return p.sheet >= kMaxFixedSheets; });
        places.erase(firstOut, places.end());
        // The last sheet's last slot takes the note.
        while (!places.empty() && places.back().sheet == kMaxFixedSheets - 1
               && places.back().slot + places.back().span >= kFurtherSheetSlots)
            places.pop_back();
        leftOut = static_cast<int>(rows.size() - places.size());
    }
    const int sheets = leftOut > 0 ? kMaxFixedSheets : places.empty() ? 1 : places.back().sheet + 1;
    DrawSheetMark(d, at, 1, sheets);
    int sheet = 0;
    const auto toSheet = [&](int wanted) {
        while (sheet < wanted) {
            ++sheet;
            startFurtherSheet(d, in);
            DrawCaptionLine(d, at, QString(), stamp);
            DrawSheetMark(d, at, sheet + 1, sheets);
            DrawCurveTableHeads(d, kFurtherSheetSlotY + 7, in.text);
            d.DRAWLINE(0, kFurtherSheetSlotY + 6, 180, kFurtherSheetSlotY + 6, 0);
        }
        d.USEPDF(kMainFrame);
    };
    for (const CurveTablePlace& p : places) {
        toSheet(p.sheet);
        const double pitch = p.sheet == 0 ? kFirstSheetPitch : kCurveSlotPitch;
        const double y = (p.sheet == 0 ? kFirstSheetSlotY : kFurtherSheetSlotY) - pitch * p.slot;
        DrawCurveTableRow(d, y, p.span, rows[static_cast<size_t>(p.row)], decimals, pitch);
    }
    if (leftOut > 0) {
        toSheet(sheets - 1);
        const QString note = QStringLiteral("%1 more curve(s) not printed: the table is longer than %2 sheets")
                                 .arg(leftOut)
                                 .arg(kMaxFixedSheets);
        const double y = kFurtherSheetSlotY - kCurveSlotPitch * (kFurtherSheetSlots - 1);
        reports::DrawTextInBox(d, note, {3, y, 177, y + kCurveSlotPitch - 0.3}, {QStringLiteral("Arial"), 8, false, true},
                               QStringLiteral("left"), QStringLiteral("up"), reports::TextFit::OneLine);
        reports::TellLeftOut(QStringLiteral("The curve table page: ") + note + QLatin1Char('.'));
    }
}

void PrintInspectionSheets(plotwerk::Draw2D& d, const reports::PageFrameInputs& in, const DrawingPassPlaces& at,
                           const QString& stamp, const std::vector<InspectionLine>& lines,
                           const reports::DimTableSettings& s)
{
    std::vector<std::vector<InspectionLine>> blocks = SplitInspectionBlocks(lines);
    if (blocks.empty())
        blocks.emplace_back();
    // The first sheet holds one block, every further one two.
    const size_t most = 1 + 2 * static_cast<size_t>(kMaxFixedSheets - 1);
    if (blocks.size() > most) {
        const QString note = CutInspectionBlocks(blocks, most, kMaxFixedSheets);
        reports::TellLeftOut(QStringLiteral("The inspection page: ") + note + QLatin1Char('.'));
    }
    const int sheets = 1 + static_cast<int>((blocks.size() - 1 + 1) / 2);
    d.USEPDF(kMainFrame);
    DrawInspectionSeparator(d);
    DrawInspectionBlock(d, kFirstBlockX, blocks.front(), s);
    d.USEPDF(kMainFrame);
    DrawSheetMark(d, at, 1, sheets);
    for (size_t b = 1; b < blocks.size(); b += 2) {
        startFurtherSheet(d, in);
        drawInspectionSheetStamp(d, stamp, static_cast<int>(b + 1) / 2 + 1, sheets);
        DrawInspectionSeparator(d);
        DrawInspectionBlock(d, kFurtherBlockX[0], blocks[b], s);
        if (b + 1 < blocks.size())
            DrawInspectionBlock(d, kFurtherBlockX[1], blocks[b + 1], s);
    }
}

} // namespace printing
