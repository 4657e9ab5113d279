#include "reports/DimensionTable.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/modMath.h"
#include "core/modOthers_text.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/DimRow.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "reports/DeviationGauge.h"
#include "reports/PrintedText.h"

#include "drawcontrol/PDF.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace reports {

namespace {

const QString kTableFont = QStringLiteral("Arial");
const QString kTableFrame = QStringLiteral("ReportPDF");

QString tableRowLabel(int row, std::initializer_list<const char*> labels)
{
    if (row < 1 || row > static_cast<int>(labels.size()))
        return {};
    return QLatin1String(labels.begin()[row - 1]);
}

// Whether the listed dimension, the store's current element, measures to a circle's edge.
bool dimRadiusFactors(plotwerk::Draw2D& d)
{
    const auto e = d.GetPSeq();
    return e && (e->d != 0 || e->e != 0);
}

} // namespace

const DimTableHead kDimTableHeads[7] = {{"G28", 1, true},   {"G29", 20, false}, {"G30", 30, false},
                                        {"G31", 40, false}, {"G32", 50, false}, {"G33", 60, false},
                                        {"G34", 70, false}};

DimKindRow DimensionKindRow(double kind, int row)
{
    DimKindRow r;
    r.hasValue = true;
    const auto angle = [&] {
        r.label = QStringLiteral("Ang");
        r.valueIsAngle = r.angleColumns = true;
    };
    if (kind == 1)
        r.label = tableRowLabel(row, {"X", "Y", "Z", "PR", "PA", "Dia", "Rad"});
    else if (kind == 2)
        r.label = QStringLiteral("Rad");
    else if (kind == 3)
        r.label = QStringLiteral("Dia");
    else if (kind == 4 || kind == 5 || kind == 8 || kind == 11)
        angle();
    else if (kind == 6 || kind == 7)
        r.label = QStringLiteral("Dist");
    else if (kind == 10)
        r.label = QStringLiteral("Dist2D");
    else if (kind == 12)
        r.label = QStringLiteral("MinMax");
    else if (kind == 13)
        r.label = QStringLiteral("Min");
    else if (kind == 14)
        r.label = QStringLiteral("Max");
    else if (kind == 15)
        r.label = QStringLiteral("AbsMax");
    else if (kind == 16)
        r.label = QStringLiteral("Perim.");
    else if (kind == 17)
        r.label = QStringLiteral("Average");
    else if (kind == 18)
        r.label = QStringLiteral("6*Sigma");
    else if (kind == 19) {
        r.label = tableRowLabel(row, {"BF-Off X", "BF-Off Y", "BF-Rot"});
        r.valueIsAngle = row == 3;
    } else if (kind == 20)
        r.label = tableRowLabel(row, {"MinMax", "Form", "Min", "Max", "MaxAbs", "SupUT", "InfLT"});
    else
        r.hasValue = false;
    r.absolute = r.hasValue && plotwerk::ReadingHasNoSign(kind, row);
    return r;
}

DimTableSettings DimTableSettingsFromProgram(core::MainWindowLink& link)
{
    DimTableSettings s;
    s.decimals = core::AppSettings.Decimals;
    s.degMinSec = core::AppSettings.DegMinSec;
    s.text = [&link](const QString& key) { return link.GetText(key); };
    return s;
}

QString DimTableNumber(double value, bool angle, const DimTableSettings& s)
{
    if (angle && s.degMinSec == 1)
        return modMath::FormatDegMinSec(value, false);
    const int decimals = angle ? s.decimals + 1 : s.decimals;
    return numtext::FileToUser(numtext::Format(value, modOthers::DecimalsFormat(decimals)));
}

namespace {

// A cell's box: from the column left of it (10 window units apart) up to its own place.
constexpr double kCellWidth = 9.7;
// The label reaches from x 2 to 1 unit before the nominal's cell.
constexpr double kLabelRight = 20 - kCellWidth - 0.3;

// Draws one cell of a characteristic row inside its box, in the row's font.
void drawRowCell(plotwerk::Draw2D& d, const DimRowPlace& at, double left, double right, const QString& text,
                 const QString& hmode)
{
    const bool up = at.vmode == QLatin1String("up");
    const TextBox box{left, up ? at.y : at.y - at.height, right, up ? at.y + at.height : at.y};
    DrawTextInBox(d, text, box, {kTableFont, at.fontSize, false, at.italic}, hmode, at.vmode, TextFit::OneLine,
                  kTableFontFloor);
}

// How DimTableNumber writes a value: the precision its verdict is taken at.
plotwerk::ReadingPrecision tableReadingPrecision(bool angle, const DimTableSettings& s)
{
    if (angle)
        return {s.decimals + 1, s.degMinSec == 1};
    return {s.decimals, false};
}

bool insideWindow(plotwerk::Draw2D& d, double y)
{
    const plotwerk::PDF& f = d.frame();
    return y >= std::min(f.ymin, f.ymax) && y <= std::max(f.ymin, f.ymax);
}

} // namespace

void DrawDimensionRow(plotwerk::Draw2D& d, double kind, int row, double W, double nominal, double UT, double LT,
                      const DimRowPlace& at, const DimTableSettings& s)
{
    // A row whose line lies outside the window draws nothing, its gauge included.
    if (!insideWindow(d, at.y))
        return;
    const auto cell = [&](double x, const QString& text) {
        // The last two columns have the gauge's box and the border 2 units right of their place.
        const double right = x >= 60 ? std::min(x, x + 2 - at.lineGap) : x;
        drawRowCell(d, at, x - kCellWidth, right, text, QStringLiteral("right"));
    };
    const DimKindRow k = DimensionKindRow(kind, row);
    // Read and judged as the value cell writes it; the compact list prints the same value.
    const plotwerk::DimRow r = plotwerk::DimRow::Of(kind, row, 1, nominal, W, UT, LT, dimRadiusFactors(d),
                                                    tableReadingPrecision(k.valueIsAngle, s));
    W = r.reading();
    if (at.valueOnly)
        UT = LT = nominal = 0;
    if (k.hasValue)
        cell(at.valueX, DimTableNumber(W, k.valueIsAngle, s));
    if (!k.label.isEmpty())
        drawRowCell(d, at, 2, at.valueOnly ? at.valueX - kCellWidth - 0.3 : kLabelRight, k.label,
                    QStringLiteral("left"));
    if (UT == 0 && LT == 0 && nominal == 0)
        return;
    const bool angleCells = k.angleColumns && (s.degMinSec == 1 || at.angleCellsOneDecimalMore);
    cell(20, DimTableNumber(nominal, angleCells, s));
    cell(60, DimTableNumber(r.deviation(), angleCells, s));
    if (UT == 0 && LT == 0)
        return;
    cell(30, DimTableNumber(UT, angleCells, s));
    cell(40, DimTableNumber(LT, angleCells, s));
    // The amount outside is written like the value it is judged on, so it never reads 0.
    const double outside = r.outside();
    const double upper = nominal + UT, lower = nominal + LT;
    if (outside != 0)
        cell(70, DimTableNumber(outside, k.valueIsAngle, s));
    else if (at.gaugeTop >= 0)
        DrawDevScale(d, at.gaugeTop, upper, lower, std::clamp(W, std::min(lower, upper), std::max(lower, upper)));
}

namespace {

// A table field's row pitch on paper, whatever its height: 1.5 % of the 100 mm the window's
// 51 units were laid out for.
constexpr double kPitchMm = 150.0 / 51;
// Column heads stand in a box 9 units of the 72 wide and one and a half line heights high.
constexpr double kHeadWidth = 9;
constexpr double kHeadLines = 1.5;
const PrintedFont kHeadFont{kTableFont, 7, true, false};

// The height of a line's texts on paper: the pitch less the gap a number keeps from a rule.
double textHeightMm() { return kPitchMm - kTextToLineGap; }

TextBox headBox(const DimTableHead& h, double y, double textHeight)
{
    return h.leftAligned ? TextBox{h.x, y - kHeadLines * textHeight, h.x + kHeadWidth, y}
                         : TextBox{h.x - kHeadWidth, y - kHeadLines * textHeight, h.x, y};
}

QString headText(const DimTableHead& h, const DimTableSettings& s)
{
    return s.text ? s.text(QLatin1String(h.key)) : QString();
}

// The shown rows of the store's current element.
int shownRows(plotwerk::Draw2D& d)
{
    int n = 0;
    for (int j = 1; j <= d.CountLines(); ++j) {
        double X = 0, Y = 0, Z = 0, U = 0, V = 0, W = 0, D = 0, UT = 0, LT = 0;
        d.GetLine(j, X, Y, Z, U, V, W, D, UT, LT);
        n += X == 1;
    }
    return n;
}

// The walk of the table: with `paint` it draws and stops where the table ends, leaving that
// element current; without it it only follows the line positions through the whole store and
// counts the family's dimensions that do not get all their lines printed. A line is printed
// when a whole pitch lies below it inside the window (y >= p), so that no text hangs out of the
// frame onto what lies below it; a name only when its first shown row follows it.
DimTableOutcome walkTable(plotwerk::Draw2D& d, double Family, double Xoff, double Yoff, double xsize, double ysize,
                          const QString& HeadingStr, int LabelStyle, double& FontSize, const DimTableSettings& s,
                          bool paint)
{
    DimTableOutcome out;
    const QString left = QStringLiteral("left"), down = QStringLiteral("down");
    const double p = 1.5 * 100 / ysize;
    // The texts of a line hang from it down to the pitch less the gap kept from the rule below.
    const double gapY = kTextToLineGap * 51 / ysize, gapX = xsize > 0 ? kTextToLineGap * 72 / xsize : 0;
    const double textHeight = p - gapY;
    const auto fits = [&](double y) { return y >= p - 1e-9; };
    const bool listing = DimTableColumnsHold(xsize);
    double y = 51;

    if (paint) {
        d.DFNPDF(kTableFrame, Xoff, Yoff, xsize, ysize);
        d.USEPDF(kTableFrame);
        d.DrawProp();
        if (LabelStyle == 0)
            d.DRAWBORDER(0);
        if (LabelStyle == 0 || LabelStyle == 1)
            d.SETPSC(0, 72, 0, 51);
        d.CharProp(kTableFont, 7, true);
    }
    if (!HeadingStr.isEmpty()) {
        if (paint && fits(y))
            DrawTextInBox(d, HeadingStr, {0, y - 1.5 * textHeight, 72, y}, {kTableFont, 7, true, false},
                          QStringLiteral("center"), down, TextFit::OneLine);
        y -= 1.5 * p;
    }
    y -= p;

    if (LabelStyle == 0) {
        if (paint) {
            // Each head inside the eighth of the table's width that its column gives it; one it
            // cannot hold is not drawn, and said.
            for (const DimTableHead& h : kDimTableHeads) {
                const QString head = headText(h, s);
                if (!fits(y) || !listing
                    || !DrawTextInBox(d, head, headBox(h, y, textHeight), kHeadFont,
                                      h.leftAligned ? left : QStringLiteral("right"), down, TextFit::OneLine,
                                      kTableFontFloor)
                            .placed)
                    out.headsNotPrinted << head;
            }
        }
        y -= 1.5 * p;
    }

    if (FontSize == 0)
        FontSize = 6;
    if (paint)
        d.CharProp(kTableFont, FontSize);

    const double valueX = LabelStyle == 0 ? 50 : LabelStyle == 1 ? 68 : 0;
    const int count = d.CountPSeq();
    bool ended = !listing;
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM"))
            continue;
        if (paint)
            d.DrawProp();
        if (d.GetDoubleProp(QStringLiteral("C")) != Family)
            continue;
        // A name with shown rows needs its first row below it.
        if (!ended && y < (shownRows(d) > 0 ? 2 * p : 1.5 * p) - 1e-9) {
            if (paint)
                return out;
            ended = true;
        }
        if (ended) {
            ++out.notInFull;
            continue;
        }
        if (paint)
            DrawTextInBox(d, d.GetPSeqName(), {std::max(1.0, gapX), y - textHeight, 72, y},
                          {kTableFont, 6, true, false}, left, down, TextFit::OneLine);
        bool inFull = true;
        y -= p;

        const double kind = d.GetDoubleProp(QStringLiteral("A"));
        const int rows = d.CountLines();
        for (int j = 1; j <= rows; ++j) {
            double X = 0, nominal = 0, Z = 0, U = 0, V = 0, W = 0, D = 0, UT = 0, LT = 0;
            d.GetLine(j, X, nominal, Z, U, V, W, D, UT, LT);
            if (X != 1)
                continue;
            if (ended) {
                inFull = false;
                break;
            }
            if (!fits(y))
                inFull = false;
            else if (paint) {
                DimRowPlace at{valueX, y, down, y, true, LabelStyle == 1};
                at.height = textHeight;
                at.lineGap = gapX;
                DrawDimensionRow(d, kind, j, W, nominal, UT, LT, at, s);
            }
            y -= p;
            if (y == 0) {
                if (paint)
                    return out;
                ended = true;
            }
        }
        if (!inFull)
            ++out.notInFull;
    }
    return out;
}

} // namespace

DimTableOutcome DrawTable(plotwerk::Draw2D& d, double Family, double Xoff, double Yoff, double xsize, double ysize,
                          const QString& HeadingStr, int LabelStyle, double& FontSize, const DimTableSettings& s)
{
    return walkTable(d, Family, Xoff, Yoff, xsize, ysize, HeadingStr, LabelStyle, FontSize, s, true);
}

int DimTableNotInFull(plotwerk::Draw2D& d, double Family, double xsize, double ysize, const QString& HeadingStr,
                      int LabelStyle)
{
    double fontSize = 0;
    return walkTable(d, Family, 0, 0, xsize, ysize, HeadingStr, LabelStyle, fontSize, {}, false).notInFull;
}

bool DimTableColumnsHold(double xsize)
{
    // A number keeps at least a digit and the mark in its cell, a row label ("Dia") as much in
    // its box.
    const std::unique_ptr<TextMeasure> paper = PaperMeasure();
    const PrintedFont font{kTableFont, 6, false, false};
    const double toMm = xsize / 72;
    return FitText(*paper, QStringLiteral("00"), {0, 0, kCellWidth * toMm, textHeightMm()}, font, TextFit::OneLine,
                   kTableFontFloor)
               .placed
           && FitText(*paper, QStringLiteral("Dia"), {0, 0, (kLabelRight - 2) * toMm, textHeightMm()}, font,
                      TextFit::OneLine, kTableFontFloor)
                  .placed;
}

QStringList DimTableHeadsNotHeld(double xsize, const DimTableSettings& s)
{
    const std::unique_ptr<TextMeasure> paper = PaperMeasure();
    QStringList out;
    for (const DimTableHead& h : kDimTableHeads) {
        const QString head = headText(h, s);
        const TextBox box{0, 0, kHeadWidth * xsize / 72, kHeadLines * textHeightMm()};
        if (!FitText(*paper, head, box, kHeadFont, TextFit::OneLine, kTableFontFloor).placed)
            out << head;
    }
    return out;
}

} // namespace reports
