#include "printing/InspectionTable.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "reports/PrintedText.h"

#include <algorithm>

namespace printing {

namespace {

const QString kInspectionFont = QStringLiteral("Arial");
const QString kInspectionFrame = QStringLiteral("ReportPDF");
// A row's texts take this much of its one window unit (2.647 mm).
constexpr double kRowText = 0.95;
// kTextToLineGap in window units of the table's height (51 over 135 mm).
constexpr double kGaugeGap = reports::kTextToLineGap * 51 / 135;

} // namespace

bool InsideDrawingWindow(const DrawingWindowBounds& b, const QString& plane, double X, double Y, double Z)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes)
        return true;
    plotwerk::Point at;
    at.x = X;
    at.y = Y;
    at.z = Z;
    const double h = at.*axes->p, v = at.*axes->q;
    return h >= b.xmin && h <= b.xmax && v >= b.ymin && v <= b.ymax;
}

std::vector<InspectionLine> CollectInspectionLines(plotwerk::Draw2D& d, int count, const DrawingWindowBounds& bounds,
                                                   const QString& plane,
                                                   const std::function<bool(const QString&)>& checkSel)
{
    std::vector<InspectionLine> lines;
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        if (!checkSel(d.GetPSeqName()))
            continue;
        const double X = d.GetDoubleProp(QStringLiteral("X")), Y = d.GetDoubleProp(QStringLiteral("Y")),
                     Z = d.GetDoubleProp(QStringLiteral("Z"));
        if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM")
            || !InsideDrawingWindow(bounds, plane, X, Y, Z))
            continue;
        lines.push_back({i, 0, false, {}});
        const int rows = d.CountLines();
        for (int j = 1; j <= rows; ++j) {
            double shown = 0, nominal = 0, z = 0, u = 0, v = 0, W = 0, dev = 0, UT = 0, LT = 0;
            d.GetLine(j, shown, nominal, z, u, v, W, dev, UT, LT);
            if (shown == 1)
                lines.push_back({i, j, false, {}});
        }
    }
    return lines;
}

std::vector<std::vector<InspectionLine>> SplitInspectionBlocks(const std::vector<InspectionLine>& lines, int rows)
{
    std::vector<std::vector<InspectionLine>> blocks;
    if (lines.empty())
        return blocks;
    rows = std::max(rows, 2);
    std::vector<InspectionLine> block;
    for (size_t i = 0; i < lines.size(); ++i) {
        const InspectionLine& line = lines[i];
        const bool opensRows = line.row == 0 && i + 1 < lines.size() && lines[i + 1].element == line.element
                               && lines[i + 1].row != 0;
        // A name never stands alone on the last row above its first characteristic.
        if (static_cast<int>(block.size()) == rows || (opensRows && static_cast<int>(block.size()) == rows - 1)) {
            blocks.push_back(std::move(block));
            block.clear();
        }
        if (block.empty() && line.row != 0)
            block.push_back({line.element, 0, true, {}});
        block.push_back(line);
    }
    blocks.push_back(std::move(block));
    return blocks;
}

QString CutInspectionBlocks(std::vector<std::vector<InspectionLine>>& blocks, size_t most, int sheets, int rows)
{
    if (blocks.size() <= most || most == 0)
        return QString();
    std::vector<InspectionLine> left;
    for (size_t b = most; b < blocks.size(); ++b)
        for (const InspectionLine& l : blocks[b])
            if (!l.continued)
                left.push_back(l);
    blocks.resize(most);
    std::vector<InspectionLine>& last = blocks.back();
    // The note takes a row; a name whose first row is left out goes with it.
    if (static_cast<int>(last.size()) >= rows) {
        left.insert(left.begin(), last.back());
        last.pop_back();
    }
    while (!last.empty() && last.back().row == 0 && !left.empty() && left.front().element == last.back().element
           && left.front().row != 0) {
        if (!last.back().continued)
            left.insert(left.begin(), last.back());
        last.pop_back();
    }
    int characteristics = 0;
    std::vector<int> dimensions;
    for (const InspectionLine& l : left) {
        characteristics += l.row != 0;
        if (std::find(dimensions.begin(), dimensions.end(), l.element) == dimensions.end())
            dimensions.push_back(l.element);
    }
    InspectionLine note;
    note.note = QStringLiteral("%1 more characteristic(s) of %2 dimension(s) not printed: the table is longer than "
                               "%3 sheets")
                    .arg(characteristics)
                    .arg(dimensions.size())
                    .arg(sheets);
    last.push_back(note);
    return note.note;
}

void DrawInspectionSeparator(plotwerk::Draw2D& d) { d.DRAWLINE(160, 180, 160, 37, 0, false); }

void DrawInspectionBlock(plotwerk::Draw2D& d, double frameX, const std::vector<InspectionLine>& block,
                         const reports::DimTableSettings& s)
{
    const QString left = QStringLiteral("left"), right = QStringLiteral("right"), up = QStringLiteral("up");
    const auto text = [&s](const char* key) { return s.text ? s.text(QLatin1String(key)) : QString(); };

    d.DFNPDF(kInspectionFrame, frameX, 55, 100, 135);
    d.USEPDF(kInspectionFrame);
    d.SETPSC(0, 72, 0, 51);

    // The heading above the window's top edge, up to 0.1 mm below the page frame's border.
    reports::DrawTextInBox(d, text("G27"), {0, 51, 72, 52.85}, {kInspectionFont, 10, true, true},
                           QStringLiteral("center"), up, reports::TextFit::OneLine);
    d.DRAWLINE(0, 50.7, 72, 50.7, 0, false);
    for (const reports::DimTableHead& h : reports::kDimTableHeads) {
        const reports::TextBox box =
            h.leftAligned ? reports::TextBox{h.x, 49.5, h.x + 9, 50.6} : reports::TextBox{h.x - 9, 49.5, h.x, 50.6};
        reports::DrawTextInBox(d, text(h.key), box, {kInspectionFont, 7, false, true}, h.leftAligned ? left : right, up,
                               reports::TextFit::OneLine, reports::kTableFontFloor);
    }
    d.DRAWLINE(0, 49.3, 72, 49.3, 0, false);
    d.CharProp(kInspectionFont, 6);

    // Rows from the top, one window unit each.
    int r = kInspectionRows;
    for (const InspectionLine& line : block) {
        if (r <= 0)
            break;
        if (!line.note.isEmpty()) {
            reports::DrawTextInBox(d, line.note, {1, double(r), 72, r + kRowText}, {kInspectionFont, 6, false, true}, left, up,
                                   reports::TextFit::OneLine);
            --r;
            continue;
        }
        d.LoadPseq(line.element);
        d.DrawProp();
        if (line.row == 0) {
            const QString name = d.GetPSeqName() + (line.continued ? QStringLiteral(" (continued)") : QString());
            reports::DrawTextInBox(d, name, {1, double(r), 72, r + kRowText}, {kInspectionFont, 6, true, true}, left, up,
                                   reports::TextFit::OneLine);
        } else {
            double shown = 0, nominal = 0, z = 0, u = 0, v = 0, W = 0, dev = 0, UT = 0, LT = 0;
            d.GetLine(line.row, shown, nominal, z, u, v, W, dev, UT, LT);
            // The gauge's box keeps the gap of a rule below the texts of the row above.
            reports::DimRowPlace at{50, double(r), up, r + 1.0 - kGaugeGap, false};
            at.height = kRowText;
            at.italic = true;
            reports::DrawDimensionRow(d, d.GetDoubleProp(QStringLiteral("A")), line.row, W, nominal, UT, LT, at, s);
        }
        --r;
    }
}

} // namespace printing
