#pragma once
// Point elements ("PNT") at the crossings of two elements of the document, in the work plane:
// two lines (one point, named as given), two circles or a line and a circle (two points, the
// name followed by "1" and "2"), and a curve with a line, a circle or another curve (one point
// per crossing, the name followed by 1, 2, ...; computed by the engine).
//
// Guarantees: a name that is not in the store, a pair of other types (a point, a dimension),
// parallel lines (within geom::kParallelLinesTolerance), circles that do not meet, a curve
// that does not cross the other element and a failed engine run are reported through
// engine::ReportFailure (under a macro run: abort flag, no box) and create nothing. Only a
// successful run's own result is read.
//
//   const int made = generate::CreateIntPoint("INT_1", "LIN_1", "CIR_1", true);   // INT_11, INT_12
#include <QString>
#include <QStringList>

namespace plotwerk {
class ElementStore;
}

namespace generate {

// The points are stored with the display defaults of a new element; the first one made becomes
// the active element. Upd rebuilds the element tree afterwards. Returns the names created.
QStringList CreateIntPoint(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd);

// "INT_" and the smallest n from 1 such that no stored name begins with "INT_n" (INT_1 and
// INT_12 stored: INT_2). The current element does not change.
QString ProposeIntersectionName(const plotwerk::ElementStore& store);

} // namespace generate
