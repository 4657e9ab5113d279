#pragma once
#include <QVariant>
#include <QString>
namespace modOthers {
// Evaluates a numeric field text with macro and element variables; a double, or the text "Error".
QVariant EvaluateExpression(const QString& text);
QVariant EvaluateAngleText(const QString& text);
}
