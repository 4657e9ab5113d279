#pragma once
// The room texts of one drawing pass take on the device. A text is worth writing only where it
// can show (its box meets the visible area) and does not cover a text written before it by more
// than a sliver; dense labels then thin out to a legible set instead of blurring into a blot,
// and texts far outside the picture cost nothing. Boxes are device rectangles (y down).
#include "PlotwerkExport.h"

#include <QRectF>

#include <vector>

namespace plotwerk {

class PLOTWERK_EXPORT LabelSpace {
public:
    // `area`: where texts can show. `slack`: how far (device units) a text may reach into one
    // written before; 0 lets no two boxes overlap at all.
    LabelSpace(const QRectF& area, double slack);

    // True when the box reaches into the area (touching is not enough).
    bool meetsArea(const QRectF& box) const;
    // True when the box covers no written box by more than the slack. A box of zero width or
    // height (a line) makes a cheap first test: every box holding a line that is not free is
    // not free either.
    bool isFree(const QRectF& box) const;
    // Records the box as written.
    void take(const QRectF& box);
    // meetsArea and isFree, then take; false (nothing recorded) when the box does not fit.
    bool claim(const QRectF& box);

    const QRectF& area() const { return area_; }

private:
    struct Cells {
        int x0, y0, x1, y1;
    };
    Cells cellsOf(const QRectF& box) const;
    bool overlaps(const QRectF& box, const QRectF& taken) const;

    QRectF area_;
    double slack_;
    double cell_ = 1;     // cell edge in device units
    int columns_ = 1, rows_ = 1;
    std::vector<QRectF> boxes_;
    std::vector<std::vector<int>> grid_; // per cell: the boxes reaching into it
};

} // namespace plotwerk
