#pragma once
// What the import dialogs share: choosing the file into their path label, and reading a number
// field with the user told when it holds none.
#include <QString>

class QLabel;
class QLineEdit;

namespace document {

// The open-file dialog of a dialog's file button: the chosen path goes into the label. True when
// a file was chosen; a cancel empties the label and, while a macro runs, sets the macro error flag.
bool ChooseFileInto(QLabel& label, const QString& filter);

// The number in the field (the user's decimal sign, or "."). When it holds none: the text of key
// "G35" (OK button only), the field's whole text selected and the focus on it, and false.
bool NumberFieldValue(QLineEdit& field, double& value);

} // namespace document
