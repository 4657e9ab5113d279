// Plain number reading until the expression evaluation joins the core library.
#include "core/ExpressionEval.h"

#include "platform/numtext/NumText.h"

namespace modOthers {

QVariant EvaluateExpression(const QString& text)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    return ok ? QVariant(v) : QVariant(QStringLiteral("Error"));
}

QVariant EvaluateAngleText(const QString& text) { return EvaluateExpression(text); }

} // namespace modOthers
