#pragma once
// The part data table (the six part-data texts with their labels, in one of four arrangements,
// in the frame "ImagePDF") and the point data table (every point of one element as a numbered
// row with coordinates, tolerances and a deviation coloured by tolerance, in as many column
// blocks as the field's height needs, in the frame "ReportPDF").
//
//     reports::DrawPTable(d, arg, x, y, w, h, core::PartData, labelText);
//     reports::DrawXYTable(d, curveName, x, y, w, h, core::AppSettings.Decimals);
#include "core/PartData.h"
#include "reports/PrintedText.h"

#include <QString>

#include <functional>

namespace plotwerk {
class Draw2D;
}

namespace reports {

// The whole row of a part data text (window units), from the upper half it stands in.
TextBox PartTableRowBox(const TextBox& upperHalf);

// The arrangement of a part data table: its first character, or by the field's height over
// its width for "Error" ("6" one column of six rows, "3", "2", "1" one row of six columns).
QChar PartTableArrangement(const QString& att, double xsize, double ysize);

// The six texts "<label> : <value>" fitted to their width at one common size (bold), not below
// the readable floor: a text still too wide there takes its whole row, wrapped, or is cut with a
// mark. An arrangement other than "6", "3", "2" and "1" draws the border alone. False when a
// row is too low for its text even so (that text is not drawn).
bool DrawPTable(plotwerk::Draw2D& d, const QString& att, double Xoff, double Yoff, double xsize, double ysize,
                const core::PartDataTexts& partData, const std::function<QString(const QString&)>& labelText);

// Whether each row of the arrangement holds a line of text at the readable floor (on paper).
bool PartTableHoldsItsTexts(const QString& att, double xsize, double ysize);

// Block layout of n points in a field ysize high: row height p, blocks c, rows per block R.
struct PointTableLayout {
    double p = 0;
    int c = 1;
    int R = 1;
};
PointTableLayout PointTableLayoutFor(int n, double ysize);

// The point table of the element named `CurveName`. A name not in the store or an element
// without points draws the border alone; the current element is the same afterwards. All rows
// share one size: the listing's own (three row heights, 4 pt at least), lowered until a row's
// texts fit its pitch and each number its column; the block count changes when that gives a
// larger size. Where no layout holds every point at 4 pt, the first points that fit are listed
// and a strip at the field's foot says how many are not (*notePrinted false when the field
// cannot hold that note either). Numbers keep kTextToLineGap from the border and the block
// separators. Returns how many are not shown.
int DrawXYTable(plotwerk::Draw2D& d, const QString& CurveName, double Xoff, double Yoff, double xsize, double ysize,
                int decimals, bool* notePrinted = nullptr);

} // namespace reports
