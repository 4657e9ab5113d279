#include "reports/DataTables.h"

#include "core/modOthers_text.h"
#include "drawcontrol/DimRow.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "reports/PrintedText.h"
#include "reports/TemplateTableFields.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace reports {

namespace {

const QString kTablesFont = QStringLiteral("Arial");

struct PartTableShape {
    double windowHeight;
    double startDivisor;  // start size = ysize / this
    double widthShare;    // available width = xsize x this
    double x[6], y[6];
};

const PartTableShape* partTableShape(QChar code)
{
    static const PartTableShape six{6, 6, 1, {2, 2, 2, 2, 2, 2}, {5.5, 4.5, 3.5, 2.5, 1.5, 0.5}};
    static const PartTableShape three{3, 3, 0.5, {2, 2, 2, 50, 50, 50}, {2.5, 1.5, 0.5, 2.5, 1.5, 0.5}};
    static const PartTableShape two{2, 2, 0.33, {5, 5, 33, 33, 66, 66}, {1.5, 0.5, 1.5, 0.5, 1.5, 0.5}};
    static const PartTableShape one{1, 1, 0.166, {2, 16.7, 33.33, 50, 66.6, 83.7}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}};
    switch (code.unicode()) {
    case u'6':
        return &six;
    case u'3':
        return &three;
    case u'2':
        return &two;
    case u'1':
        return &one;
    default:
        return nullptr;
    }
}

// Text i's box: its share of the width, up to 1 unit before the next text's column or the
// border, in the upper half of its row, standing on its line.
TextBox partTableBox(const PartTableShape& shape, int i)
{
    double right = shape.x[i] + 100 * shape.widthShare;
    for (int k = 0; k < 6; ++k)
        if (shape.x[k] > shape.x[i] + 1e-9)
            right = std::min(right, shape.x[k] - 1);
    right = std::min(right, 99.0);
    return {shape.x[i], shape.y[i], right, shape.y[i] + 0.48};
}

} // namespace

TextBox PartTableRowBox(const TextBox& upperHalf)
{
    return {upperHalf.left, upperHalf.bottom - 0.46, upperHalf.right, upperHalf.top};
}

QChar PartTableArrangement(const QString& att, double xsize, double ysize)
{
    if (att != QLatin1String("Error"))
        return att.isEmpty() ? QChar() : att.at(0);
    const double r = ysize / xsize;
    if (r >= 2)
        return u'6';
    if (r >= 0.25)
        return u'3';
    if (r >= 1.0 / 12)
        return u'2';
    return u'1';
}

bool DrawPTable(plotwerk::Draw2D& d, const QString& att, double Xoff, double Yoff, double xsize, double ysize,
                const core::PartDataTexts& partData, const std::function<QString(const QString&)>& labelText)
{
    const QString frame = QStringLiteral("ImagePDF");
    d.DFNPDF(frame, Xoff, Yoff, xsize, ysize, 0);
    d.USEPDF(frame);
    d.DRAWBORDER(0);
    const PartTableShape* shape = partTableShape(PartTableArrangement(att, xsize, ysize));
    if (!shape)
        return true;
    d.SETPSC(0, 100, 0, shape->windowHeight);
    d.CharProp(kTablesFont, 8, true, false);

    static const char* const keys[] = {"DRWKP01", "DRWKP02", "DRWKP03", "DRWKP04", "DRWKP05", "DRWKP06"};
    const QString values[] = {partData.PartName,   partData.Drawing,  partData.Order,
                              partData.PartNumber, partData.Operator, partData.Note};
    QString texts[6];
    TextBox boxes[6];
    // The rows' height in millimetres taken as points, not below the readable floor.
    const double start = std::max(ysize / shape->startDivisor, kReadableFontFloor);
    double common = start;
    for (int i = 0; i < 6; ++i) {
        // The language table's labels end in ":" already ("Part name:"): no second colon then.
        const QString label = labelText ? labelText(QLatin1String(keys[i])) : QString();
        texts[i] = label + (label.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(" : ")) + values[i];
        boxes[i] = partTableBox(*shape, i);
        common = std::min(common, SizeFittingWidth(d, texts[i], boxes[i].right - boxes[i].left,
                                                   {kTablesFont, start, true, false}));
    }
    // One common size, not below the readable floor; a text still too wide there takes its whole
    // row, wrapped, or is cut with a mark.
    bool all = true;
    for (int i = 0; i < 6; ++i) {
        const PrintedFont font{kTablesFont, common, true, false};
        const TextBox& box = boxes[i];
        if (!FitTextInBox(d, texts[i], box, font, TextFit::OneLine).cut)
            DrawTextInBox(d, texts[i], box, font, QStringLiteral("left"), QStringLiteral("up"), TextFit::OneLine);
        else
            all = DrawTextInBox(d, texts[i], PartTableRowBox(box), font, QStringLiteral("left"),
                                QStringLiteral("center"))
                      .placed
                  && all;
    }
    return all;
}

bool PartTableHoldsItsTexts(const QString& att, double xsize, double ysize)
{
    const PartTableShape* shape = partTableShape(PartTableArrangement(att, xsize, ysize));
    if (!shape)
        return true;
    const std::unique_ptr<TextMeasure> paper = PaperMeasure();
    for (int i = 0; i < 6; ++i) {
        const TextBox row = PartTableRowBox(partTableBox(*shape, i));
        const TextBox mm{0, 0, (row.right - row.left) * xsize / 100,
                         (row.top - row.bottom) * ysize / shape->windowHeight};
        if (!FitText(*paper, QStringLiteral("Wg"), mm,
                     {kTablesFont, std::max(ysize / shape->startDivisor, kReadableFontFloor), true, false})
                 .placed)
            return false;
    }
    return true;
}

PointTableLayout PointTableLayoutFor(int n, double ysize)
{
    PointTableLayout l;
    l.p = ysize / n;
    l.c = static_cast<int>(std::floor(1.5 / l.p)) + 1;
    l.R = n / l.c + 1;
    return l;
}

namespace {

// Cells of a point row in a block 60 units wide: the number left-aligned from 1, the six
// numbers right-aligned at 15 to 60, each reaching to 0.3 units after the cell left of it. The
// number and the deviation keep at least kTextToLineGap from the block's rules (the border, the
// separators at every 60 units), `gap` window units.
struct PointCell {
    double left, right;
    bool alignLeft;
};
constexpr PointCell kPointCells[7] = {{1, 6, true},       {6.3, 15, false},  {15.3, 24, false}, {24.3, 33, false},
                                      {33.3, 42, false}, {42.3, 51, false}, {51.3, 60, false}};
PointCell pointCell(int cell, double gap)
{
    PointCell c = kPointCells[cell];
    if (cell == 0)
        c.left = std::max(c.left, gap);
    if (cell == 6)
        c.right = std::min(c.right, 60 - gap);
    return c;
}
// The texts of a row take this share of its pitch.
constexpr double kPointRowText = 0.95;
// Points whose texts are measured to choose the size: no field holds more.
constexpr int kMeasuredPoints = 5000;

struct PointRow {
    QString cells[7];
    qint32 colour = 0;
};

double quarterBelow(double size) { return std::floor(size * 4 + 1e-9) / 4; }

} // namespace

int DrawXYTable(plotwerk::Draw2D& d, const QString& CurveName, double Xoff, double Yoff, double xsize, double ysize,
                int decimals, bool* notePrinted)
{
    if (notePrinted)
        *notePrinted = true;
    const QString frame = QStringLiteral("ReportPDF");
    d.DFNPDF(frame, Xoff, Yoff, xsize, ysize, 0);
    d.USEPDF(frame);
    d.DrawProp();
    d.DRAWBORDER(0);

    // A name not in the store, or an element without points, leaves the current element alone.
    const auto element = d.PeekPseqName(CurveName);
    if (!element || element->Count() == 0)
        return 0;
    const QString remembered = d.GetPSeqName();
    d.LoadPseqName(CurveName);

    const int n = d.CountLines();
    const bool general = d.GetBoolProp(QStringLiteral("UseGenTols"));
    const double elementUT = d.GetDoubleProp(QStringLiteral("UT")), elementLT = d.GetDoubleProp(QStringLiteral("LT"));
    const QString pattern = modOthers::DecimalsFormat(decimals);
    const auto number = [&](double v) { return numtext::FileToUser(numtext::Format(v, pattern)); };
    const auto rowOf = [&](int i) {
        PointRow r;
        double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, dev = 0, ut = 0, lt = 0;
        d.GetLine(i, x, y, z, u, v, w, dev, ut, lt);
        if (general) {
            ut = elementUT;
            lt = elementLT;
        }
        r.cells[0] = QString::number(i);
        r.cells[1] = number(x);
        r.cells[2] = number(y);
        r.cells[3] = number(z);
        r.cells[4] = number(ut);
        r.cells[5] = number(lt);
        r.cells[6] = number(dev);
        // Judged as the cells write them: a deviation written as its tolerance is in (black).
        const plotwerk::ReadingPrecision shown{decimals, false};
        const double written = plotwerk::WrittenValue(dev, shown);
        if (written > plotwerk::WrittenValue(ut, shown))
            r.colour = 255;
        if (written < plotwerk::WrittenValue(lt, shown))
            r.colour = 255 * 65536;
        return r;
    };
    std::vector<PointRow> rows;
    rows.reserve(static_cast<size_t>(std::min(n, kMeasuredPoints)));
    for (int i = 1; i <= std::min(n, kMeasuredPoints); ++i)
        rows.push_back(rowOf(i));

    // Widths at 10 pt in millimetres (the frame's window in millimetres), the widest of each cell.
    d.SETPSC(0, xsize, 0, ysize);
    double widest[7] = {};
    for (const PointRow& r : rows)
        for (int c = 0; c < 7; ++c)
            widest[c] = std::max(widest[c], PrintedTextWidth(d, r.cells[c], {kTablesFont, 10, false, false}));
    const double line10 = PrintedLineHeight(d, {kTablesFont, 10, false, false});

    // The rows stand between the gaps kept from the border above and below them.
    const auto rowsHeight = [](double h) { return std::max(0.0, h - 2 * kTextToLineGap); };
    const auto gapUnits = [&](int c) { return kTextToLineGap * 61.0 * c / xsize; };
    // The size of a layout of c blocks of R rows in a height h: the rows' own size (three row
    // heights of the whole list, 4 at least), lowered until a row's texts fit its pitch and every
    // cell its column.
    const PointTableLayout spec = PointTableLayoutFor(n, ysize);
    const double own = 3 * spec.p < 4 ? 4 : 3 * spec.p;
    const auto sizeFor = [&](int c, int R, double h) {
        const double unit = xsize / (61.0 * c);
        double size = std::min(own, 10 * kPointRowText * (rowsHeight(h) / R) / line10);
        for (int k = 0; k < 7; ++k) {
            const PointCell pc = pointCell(k, gapUnits(c));
            if (widest[k] > 0)
                size = std::min(size, 10 * std::max(0.0, pc.right - pc.left) * unit / widest[k]);
        }
        return quarterBelow(size);
    };

    // The listing's own layout when everything fits it at the floor or above, else the number of
    // blocks that gives the largest size; where no layout holds every point at the floor, the
    // first points that fit and a note of the others in a strip at the field's foot.
    int c = spec.c, R = spec.R, shown = n;
    double size = n <= kMeasuredPoints ? sizeFor(c, R, ysize) : 0;
    if (size < kTableFontFloor && n <= kMeasuredPoints) {
        for (int k = 1; k <= n; ++k) {
            const int rk = n / k + 1;
            const double sk = sizeFor(k, rk, ysize);
            if (sk > size) {
                size = sk;
                c = k;
                R = rk;
            }
            if (xsize / (61.0 * k) * 60 < 1) // blocks narrower than a millimetre hold nothing
                break;
        }
    }
    double tableY = Yoff, tableH = ysize;
    if (size < kTableFontFloor) {
        PrintedFont floorFont = LeftOutNoteFont();
        floorFont.size = kReadableFontFloor;
        const double strip = PointTableNoteHeight(ysize, PrintedLineHeight(d, floorFont));
        tableY = Yoff + strip;
        tableH = ysize - strip;
        const int rowsAtFloor =
            static_cast<int>(std::floor(kPointRowText * rowsHeight(tableH) / (line10 * kTableFontFloor / 10)));
        int blocks = 0;
        for (int k = 1; rowsAtFloor > 0 && k <= n; ++k) {
            if (sizeFor(k, 1, 1e9) < kTableFontFloor)
                break;
            blocks = k;
        }
        shown = std::min(n, blocks * rowsAtFloor);
        c = shown > 0 ? (shown + rowsAtFloor - 1) / rowsAtFloor : 1;
        R = std::max(1, rowsAtFloor);
        size = kTableFontFloor;
        const int rest = n - shown;
        const bool said = DrawLeftOutNote(d, Xoff, Yoff, xsize, strip,
                                          {QStringLiteral("%1 more point(s) of %2 not shown: the field is full")
                                               .arg(rest)
                                               .arg(CurveName),
                                           QStringLiteral("%1 more point(s) not shown").arg(rest),
                                           QStringLiteral("+%1 not shown").arg(rest), QStringLiteral("+%1").arg(rest)},
                                          TextFit::OneLine);
        if (notePrinted)
            *notePrinted = said;
        d.DFNPDF(frame, Xoff, tableY, xsize, tableH, 0);
        d.USEPDF(frame);
    }

    if (shown > 0) {
        // Rows from the gap below the top border down to the gap above the foot; the rules run
        // the frame's whole height.
        const double rowH = rowsHeight(tableH) / R, gapY = kTextToLineGap / rowH;
        d.SETPSC(0, 61.0 * c, -gapY, R + gapY);
        const QString left = QStringLiteral("left"), right = QStringLiteral("right"), up = QStringLiteral("up");
        const double gapX = gapUnits(c);
        int k = 0, b = 0;
        for (int i = 1; i <= shown; ++i) {
            ++k;
            const PointRow r = i <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i - 1)] : rowOf(i);
            const double row = R - k, x0 = 60.0 * b;
            for (int cell = 0; cell < 7; ++cell) {
                const PointCell pc = pointCell(cell, gapX);
                if (cell == 6)
                    d.DrawProp(r.colour);
                DrawTextInBox(d, r.cells[cell], {x0 + pc.left, row, x0 + pc.right, row + kPointRowText},
                              {kTablesFont, size, false, false}, pc.alignLeft ? left : right, up, TextFit::OneLine,
                              std::min(size, kTableFontFloor));
                if (cell == 6)
                    d.DrawProp();
            }
            if (k >= R) {
                ++b;
                k = 0;
                d.DRAWLINE(60.0 * b, -gapY, 60.0 * b, R + gapY, 0);
            }
        }
    }
    if (remembered.isEmpty())
        d.InitPSeq();
    else
        d.LoadPseqName(remembered);
    d.CharProp();
    return n - shown;
}

} // namespace reports
