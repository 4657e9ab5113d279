#pragma once
// The scope list of the point export dialogs, by the index of exports::PointScope: the current
// element (its name in place of "%"), every visible curve, every curve. The item texts come from
// the language keys `prefix` + "01", "02", "03".
class QComboBox;
class QString;

namespace exports {

void FillScopeList(QComboBox* list, const QString& prefix);

} // namespace exports
