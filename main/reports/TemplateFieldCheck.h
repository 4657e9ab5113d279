#pragma once
// Which fields of a template print cannot show what they are there for, and why: a graphic
// field whose name names no saved view, or a view the document lacks (it shows the drawing as
// it stands instead); a text field whose name holds no text (it prints "Error"); a dimension
// table whose family has no dimension (it stays empty); a point table whose curve is missing.
// The printer prints the page all the same and then names these fields.
//
//     const QStringList unfilled = reports::UnfilledTemplateFields(t, reports::FieldSourcesOfProgram(link));
#include "reports/ReportTemplate.h"

#include <QStringList>

#include <functional>

namespace core {
class MainWindowLink;
}

namespace reports {

// What the fields read from the document; a lookup left empty is not checked.
struct FieldSources {
    std::function<bool(const QString& view)> hasView;     // a saved view of that name
    std::function<bool(const QString& curve)> hasCurve;   // a curve element of that name
    std::function<int(double family)> dimensionsOf;       // the dimension elements of a family
};
// The main window's saved views and element store.
FieldSources FieldSourcesOfProgram(core::MainWindowLink& link);

// "<field name>: <why>" for each field that cannot be filled, in file order.
QStringList UnfilledTemplateFields(const ReportTemplate& t, const FieldSources& sources);

} // namespace reports
