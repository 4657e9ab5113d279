#pragma once
// Ctrl+E in a numeric field hands its text to the expression builder. The builder belongs to
// the macro subsystem, which sets the entry at start-up; until it does, the key does nothing.
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace core {

// Shows the builder modal over `owner`, starting with `text`; true with the edited text on OK,
// false (text unchanged) on Cancel.
using ExpressionBuilderFn = std::function<bool(QWidget* owner, QString& text)>;
ExpressionBuilderFn& ExpressionBuilderEntry();

// Ctrl+E in the field runs the entry on the field's text and writes the result back.
void AttachExpressionBuilder(QLineEdit* field);

} // namespace core
