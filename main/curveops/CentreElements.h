#pragma once
// The elements a dialog offers as a centre: the "PNT" and "CIR" elements of the document.
#include <QStringList>

class QLineEdit;

namespace curveops {

// Their names in store order; the store's current element does not change.
QStringList CentreElementNames();
// The centre fields for a chosen element: its position variables in the current work plane
// ("P1.X" and "P1.Y" in "XY", "P1.Y" and "P1.Z" in "YZ"), evaluated when the work runs.
void SetCentreFields(const QString& name, QLineEdit& x, QLineEdit& y);

} // namespace curveops
