#include "engine/EngineReport.h"

#include "common/textparser/QuotedHead.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"

#include <QMainWindow>
#include <QStatusBar>

#include <QtGlobal>

namespace engine {
namespace {
QString g_last;
QString g_lastNote;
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
        QString why = QStringLiteral("The macro value \"%1\" cannot be evaluated.").arg(textparser::QuotedHead(text));
        if (!v.reason().isEmpty())
            why += QStringLiteral(" (") + v.reason() + QLatin1Char(')');
        ReportFailure(why);
        return false;
    }
    value = v.toDouble();
    return true;
}

void ShowStatusNote(const QString& text)
{
    g_lastNote = text;
    // Nobody reads the status bar of an unattended run or a playing macro.
    if (core::NobodyToClick())
        core::TellWithoutBox(text);
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    if (auto* window = qobject_cast<QMainWindow*>(main->Draw2D1().window()))
        window->statusBar()->showMessage(text, 30000);
}

QString LastStatusNote() { return g_lastNote; }

QString LastFailure() { return g_last; }
void ClearLastFailure() { g_last.clear(); }

} // namespace engine
