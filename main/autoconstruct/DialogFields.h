#pragma once
// How the automatic-construction dialogs refuse a field: the text of key "G35" in a box with
// only an OK button, the field's whole text selected and the focus on it.
class QLineEdit;

namespace autoconstruct {

// Always false, so that a check can end with `return RefuseNumberField(field);`.
bool RefuseNumberField(QLineEdit* field);

} // namespace autoconstruct
