#pragma once
// The table fields of a report template: the dimension table and the point table in their
// field, with a note at the field's foot that counts what the table leaves out (dimensions not
// shown in full, points not listed). A note or a column head the field cannot hold is not drawn
// over what lies beside the field: it is listed in `unprinted` ("<field>: <text>") for the
// printer to say after the page.
//
//     QStringList unprinted;
//     reports::DrawTableField(d, key, family, x, y, w, h, labelStyle, fontSize, settings, unprinted);
#include "reports/DimensionTable.h"
#include "reports/PrintedText.h"

#include <QString>
#include <QStringList>

namespace plotwerk {
class Draw2D;
}

namespace reports {

// The note's font: Arial 6 italic, shrunk down to the readable floor.
PrintedFont LeftOutNoteFont();
// The note's box in a strip w x h millimetres (the frame "ReportPDFNote", window in millimetres):
// 1 mm clear of the strip's sides, less in a strip narrower than 4 mm, and kTextToLineGap clear
// of its foot and top.
TextBox LeftOutNoteBox(double w, double h);
// Draws the first of the texts (longest first) that the strip at (x, y, w x h mm) holds whole,
// no word broken over two lines; false when it holds none of them (nothing is drawn: a count
// cut short would misread).
bool DrawLeftOutNote(plotwerk::Draw2D& d, double x, double y, double w, double h, const QStringList& texts,
                     TextFit fit = TextFit::Wrap);

// The strip a point table field gives its note, given the height of a line of the note's font
// at the readable floor: a little more than that line and the gaps; at most the field.
double PointTableNoteHeight(double h, double lineAtFloor);

// The strip a dimension table field gives its note when the table does not show every
// dimension: two rows at its foot, the whole field when it is lower than four.
double DimTableNoteHeight(double h);

// A dimension table field. When the field cannot hold all dimensions of the family, its lowest
// strip goes to a note saying how many are not shown in full, so that a cut table never passes
// for a whole one; that note is also told as a left-out note of the print.
void DrawTableField(plotwerk::Draw2D& d, const QString& fieldName, double family, double x, double y, double w,
                    double h, int labelStyle, double& fontSize, const DimTableSettings& s, QStringList& unprinted);

// A point table field; the points it could not list are told as a left-out note of the print
// (the field says so at its foot).
void DrawPointTableField(plotwerk::Draw2D& d, const QString& fieldName, const QString& curve, double x, double y,
                         double w, double h, int decimals, QStringList& unprinted);

} // namespace reports
