#pragma once
// The value of an evaluated input field: a finite number, or the text "Error" when the field's
// text cannot be taken (rejected, a name nothing binds, an evaluation that fails, a result that
// is not finite). Callers compare with "Error" and show their own message, or take the number;
// reason() says what failed, for a macro run's report:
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
    static ExpressionValue Error(const QString& reason = QString())
    {
        ExpressionValue v;
        v.reason_ = reason;
        return v;
    }

    bool isError() const { return error_; }
    // The number; 0 for "Error".
    double toDouble() const { return error_ ? 0.0 : value_; }
    // "Error", or the number with "." and up to 15 significant digits.
    QString text() const { return error_ ? QStringLiteral("Error") : numtext::NumberText(value_); }
    // Why the text gave "Error" («Unknown name: NOPE.X», «Evaluation error <1 / 0> at pos:2»);
    // empty for a number and for a blank text.
    QString reason() const { return reason_; }

    friend bool operator==(const ExpressionValue& v, const QString& text) { return v.text() == text; }
    friend bool operator==(const ExpressionValue& v, const char* text)
    {
        return v.text() == QString::fromUtf8(text);
    }

private:
    ExpressionValue() = default;
    double value_ = 0.0;
    bool error_ = true;
    QString reason_;
};

} // namespace modOthers
