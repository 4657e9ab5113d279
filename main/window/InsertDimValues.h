#pragma once
// The dimensions the main window inserts itself, by code: radius "R" and diameter "D" of a
// circle, the angles "AM" and "AS" of a line to the work plane's main and secondary axis, and
// of a curve the form "F", the smallest "FMin", largest "FMax" and largest absolute "FMaxAbs"
// deviation, the perimeter "L", the mean deviation "M" and six sigma "S" of the deviations.
// A dimension is a "DIM" element named source & "-" & code with one row: shown 1, nominal 0,
// the actual value in W, computed by the kind table of the drawing control.
#include "dimensions/DimensionInsert.h"

#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace mainwindow {

struct DimValue {
    bool known = false;   // a code of the table; any other makes an element without a row
    int kind = 0;         // the element's A
    double value = 0;     // the row's actual value
};

// The kind and value of the code for the store's current element (codes compare exactly).
DimValue InsertDimValue(plotwerk::ElementStore& store, const QString& plane, const QString& Sax);

// The dimension's name for a source and code.
inline QString DimensionName(const QString& source, const QString& Sax) { return source + QLatin1Char('-') + Sax; }

// Stores the dimension of `value` for `source` (an element of its name is replaced), visible,
// with its label at `at`, and makes it current. Returns its name.
QString StoreDimension(plotwerk::ElementStore& store, const QString& source, const dimensions::LabelPlace& at,
                       const QString& Sax, const DimValue& value);

} // namespace mainwindow
