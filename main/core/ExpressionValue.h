#pragma once
// The value of an evaluated input field: a number, or the text "Error" when the field's text
// cannot be taken. Callers compare with "Error" and show their own message, or take the number:
//
//   const auto v = modOthers::EvaluateExpression(txtDiameter);
//   if (v == "Error") { ...message...; return; }
//   const double d = v.toDouble();
#include "platform/numtext/NumText.h"

#include <QString>

namespace modOthers {

class ExpressionValue {
public:
    ExpressionValue(double value) : value_(value), error_(false) {} // NOLINT: implicit on purpose
    static ExpressionValue Error() { return ExpressionValue(); }

    bool isError() const { return error_; }
    // The number; 0 for "Error".
    double toDouble() const { return error_ ? 0.0 : value_; }
    // "Error", or the number with "." and up to 15 significant digits.
    QString text() const { return error_ ? QStringLiteral("Error") : numtext::NumberText(value_); }

    friend bool operator==(const ExpressionValue& v, const QString& text) { return v.text() == text; }
    friend bool operator==(const ExpressionValue& v, const char* text)
    {
        return v.text() == QString::fromUtf8(text);
    }

private:
    ExpressionValue() = default;
    double value_ = 0.0;
    bool error_ = true;
};

} // namespace modOthers
