#pragma once
// The elements a dialog offers as a centre: the "PNT" and "CIR" elements of the document.
#include <QStringList>

namespace curveops {

// Their names in store order; the store's current element does not change.
QStringList CentreElementNames();

} // namespace curveops
