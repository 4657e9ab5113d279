#pragma once
// The bulk commands of the point grid that change cells: the answer of "Set Field" and
// "Set UT && LT" written into the selected rows, and the tolerance transition. Rows are grid
// rows (1-based), columns grid columns (0 the number, 1..9 X..LT).
#include <QString>

namespace editors {

class PointGridModel;

constexpr int kGridColUT = 8;
constexpr int kGridColLT = 9;

// The answer into column `col` of rows first..last: a number is kept whole and shown "#0.0000",
// anything else is shown as typed (and refused at storing).
void WriteAnswerToRows(PointGridModel& grid, int first, int last, int col, const QString& answer);

// "UT" when only column UT is selected, "LT" when only column LT, "BOTH" otherwise.
QString TolTransitionMode(int col, int colSel);

// UT and LT from row first to row last (four rows at least) by the path length along X, Y, Z:
// row k gets UT1 + t (UT2 - UT1) with t the length up to it over the whole length. False and
// nothing changed for fewer than four rows, points that all coincide, or a cell without number.
bool TolTransition(PointGridModel& grid, int first, int last, const QString& mode);

} // namespace editors
