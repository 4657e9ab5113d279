#include "engine/EngineReport.h"

#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"

#include <QtGlobal>

namespace engine {
namespace {
QString g_last;
}

void ReportFailure(const QString& text, int style)
{
    if (core::MacroRunningFlag) {
        core::MacroAbortFlag = true;
        g_last = text;
        qWarning("%s", qPrintable(text));
        return;
    }
    platform::MsgBox(text, style);
}

bool EvaluateMacroValue(const QString& text, double& value)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    if (v == "Error") {
        QString why = QStringLiteral("The macro value \"%1\" cannot be evaluated.").arg(text);
        if (!v.reason().isEmpty())
            why += QStringLiteral(" (") + v.reason() + QLatin1Char(')');
        ReportFailure(why);
        return false;
    }
    value = v.toDouble();
    return true;
}

QString LastFailure() { return g_last; }
void ClearLastFailure() { g_last.clear(); }

} // namespace engine
