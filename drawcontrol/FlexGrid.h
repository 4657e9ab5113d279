#pragma once
// The grid the drawing control writes point tables into: a current cell (row and column) with
// its text, and the text of any cell by row and column. The point grid windows implement it on
// their table widget. Rows and columns count from 0; a cell outside the grid throws
// std::out_of_range, so a fill into a grid that is too small stops at that cell.
#include <QString>

namespace plotwerk {

class FlexGrid {
public:
    virtual ~FlexGrid() = default;

    virtual int Row() const = 0;
    virtual void SetRow(int row) = 0;
    virtual int Col() const = 0;
    virtual void SetCol(int col) = 0;
    // Text of the current cell.
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual void SetTextMatrix(int row, int col, const QString& text) = 0;
};

} // namespace plotwerk
