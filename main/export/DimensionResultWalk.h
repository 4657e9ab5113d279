#pragma once
// The walk over the document's dimension results shared by the result exports: every row shown
// (flag exactly 1) of every visible "DIM" element whose kind and row the label table lists
// becomes one characteristic, in store order. The walk reads the saved elements by position and
// leaves the current element as it was.
#include <QString>

#include <functional>

namespace plotwerk {
class ElementStore;
}

namespace exports {

// The label columns: each result file names the characteristics its own way.
enum class LabelColumn { Xstats, Flr, Transfer };

struct Characteristic {
    QString name;          // the dimension element's name
    int kind = 0;          // parameter A, a whole number from the label table
    int row = 0;           // 1-based within the element
    double nominal = 0, upper = 0, lower = 0;
    double actual = 0;     // the reading as the pages show it (plotwerk::DimRow::reading): signed but
                           // for the quantities that cannot be negative, an angle with a nominal or
                           // tolerance on the nominal's side of the wrap
};

// The label of a kind and row in a column; empty when the table does not list them.
QString ResultLabel(int kind, int row, LabelColumn column);

// Hands each characteristic to `each` in walk order. `mark`, when given, is called with an
// element's name before its rows (the progress mark of a visible dimension element).
void WalkDimensionResults(const plotwerk::ElementStore& store, const std::function<void(const Characteristic&)>& each,
                          const std::function<void(const QString&)>& mark = {});

} // namespace exports
