#pragma once
// The dimension table: the dimension elements of one family in store order, each with its name
// and its shown rows (label, value and, where a nominal or tolerance is given, nominal,
// tolerances, deviation and either the amount outside the band or the deviation gauge). Drawn
// into the frame "ReportPDF" (window 72 x 51) of the control's current device; it changes no
// element's data but leaves the last visited element current.
//
//     reports::DimTableSettings s = reports::DimTableSettingsFromProgram(link);
//     reports::DrawTable(d, family, x, y, w, h, heading, labelStyle, fontSize, s);
#include <QString>
#include <QStringList>

#include <functional>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace reports {

// How one row of a dimension of kind `kind` (parameter "A") is printed.
struct DimKindRow {
    QString label;          // at x 2; empty for none
    bool hasValue = false;  // the value column is printed
    bool absolute = false;  // a quantity that cannot be negative, shown without its sign (plotwerk::DimReading;
                            // a distance only without radius factors)
    bool valueIsAngle = false; // the value in the angle format
    bool angleColumns = false; // nominal, tolerances, deviation and outside amount as angles
};
// The kind table; `row` is the 1-based row number. Kinds that are not whole numbers of the
// table give no label and no value.
DimKindRow DimensionKindRow(double kind, int row);

// The column heads of a table window 72 wide: name, nominal, tolerances, value, deviation, outside.
struct DimTableHead {
    const char* key;
    double x;
    bool leftAligned;
};
extern const DimTableHead kDimTableHeads[7];

struct DimTableSettings {
    int decimals = 3;       // "Decimals"
    int degMinSec = 1;      // "DegMinSec": 1 prints angles as degrees, minutes, seconds
    std::function<QString(const QString&)> text; // column heads "G28" to "G34"
};
DimTableSettings DimTableSettingsFromProgram(core::MainWindowLink& link);

// A linear value ("####0." and `decimals` zeros) or an angle, with the user's decimal sign.
QString DimTableNumber(double value, bool angle, const DimTableSettings& s);

// Where a characteristic row goes: its value at valueX, label at x 2 and the other cells at
// their columns, all at y in the vertical mode vmode ("up" or "down"); the gauge's top edge.
struct DimRowPlace {
    double valueX;
    double y;
    QString vmode;
    double gaugeTop;
    // Angles not in degrees, minutes, seconds: the cells besides the value with one decimal
    // more too (the template's table), or with the linear decimals (the inspection page).
    bool angleCellsOneDecimalMore = true;
    // The value alone (the compact list): nominal and tolerances are not printed.
    bool valueOnly = false;
    // The row's text height in window units (its texts stand on y for "up", hang from it for
    // "down") and its font (Arial, not bold). Each cell keeps inside its column: it is shrunk down
    // to kTableFontFloor, then cut with a mark.
    double height = 1;
    double fontSize = 6;
    bool italic = false;
    // Window units that the deviation and outside cells keep from the gauge's box and the
    // border 2 units right of them (kTextToLineGap on paper).
    double lineGap = 0;
};
// One shown row `row` (1-based) of a dimension of kind `kind`, the store's current element (its
// radius factors decide how a distance reads): the reading (plotwerk::DimRow: its sign, an angle
// on its nominal's side of the wrap) and label by the kind table, then, where a nominal or
// tolerance is given, nominal and deviation, and where a tolerance is given, the tolerances and
// either the amount outside the band as the value cell writes it or the gauge (not drawn when
// gaugeTop is below 0). A row whose line lies outside the current window draws nothing.
void DrawDimensionRow(plotwerk::Draw2D& d, double kind, int row, double W, double nominal, double UT, double LT,
                      const DimRowPlace& at, const DimTableSettings& s);

// What a drawn table left out: the dimensions of the family it does not show in full, and
// the column heads its field cannot hold (not drawn).
struct DimTableOutcome {
    int notInFull = 0;
    QStringList headsNotPrinted;
};

// labelStyle 0: border and column heads; 1: compact (names, labels, values at x 68); other
// values: no window, no border, no heads, values at x 0. A fontSize of 0 becomes 6. A row is
// drawn only when it lies inside the frame whole (a pitch below its line), its gauge included,
// and a name only with its first shown row; heading and heads only when they fit. Every text
// keeps inside its column: names and heads shrink, then are cut with a mark, cells as
// DrawDimensionRow says; numbers keep kTextToLineGap from the border and the gauges. A table
// too narrow for its numbers (DimTableColumnsHold) lists no dimension.
DimTableOutcome DrawTable(plotwerk::Draw2D& d, double Family, double Xoff, double Yoff, double xsize, double ysize,
                          const QString& HeadingStr, int LabelStyle, double& FontSize, const DimTableSettings& s);

// How many dimensions of the family a table of xsize x ysize would not print in full: those it
// does not reach and the one whose rows run past its foot. Draws nothing; it visits every
// element, so afterwards the store's last element is current.
int DimTableNotInFull(plotwerk::Draw2D& d, double Family, double xsize, double ysize, const QString& HeadingStr,
                      int LabelStyle);

// Whether the columns of a table xsize millimetres wide hold a number and a row label at the
// cells' floor (at least a digit, a letter, and the cut mark), measured on paper.
bool DimTableColumnsHold(double xsize);
// The column heads that a table xsize millimetres wide cannot print in their columns (their
// translated texts), measured on paper.
QStringList DimTableHeadsNotHeld(double xsize, const DimTableSettings& s);

} // namespace reports
