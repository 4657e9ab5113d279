#include "engine/EngineReport.h"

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

QString LastFailure() { return g_last; }
void ClearLastFailure() { g_last.clear(); }

} // namespace engine
