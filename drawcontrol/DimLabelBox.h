#pragma once
// The boxed table of a dimension that shows several values of one element: a leader from the
// reference point to the label point, one line per shown row (word at the left, actual value
// at the right, nominal and tolerances outside on the right in the tolerance style), the title
// above the box and its outline. The box hangs from the label point on the side away from the
// reference; shown rows stack from the top, hidden rows take no line.
#include <QString>

#include <vector>

namespace plotwerk {

class DimDrawer;

class DimLabelBox {
public:
    struct Row {
        QString word;
        double computed;   // the actual value stored when the call recomputes rows
    };
    // `separator` draws the line between the words and the values.
    DimLabelBox(DimDrawer& drawer, double width, bool separator);
    // The rows are rows 1, 2, ... of the dimension.
    void draw(const std::vector<Row>& rows);

private:
    void drawRow(int i, const Row& row);

    DimDrawer& dr_;
    double width_;
    bool separator_;
    double left_ = 0;
};

} // namespace plotwerk
