#include "engine/EngineMacroReplay.h"

#include "core/MainWindowLink.h"
#include "core/RecordedValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

namespace engine {
namespace {

// Stores what `read` gives for the text, or reports that the line holds no `what` there.
template <typename Value, typename Read>
bool replayRead(const clsCommand& line, const QString& text, Value& value, Read read, const char* what)
{
    const auto v = read(text);
    if (v) {
        value = *v;
        return true;
    }
    ReportFailure(QStringLiteral("The macro line \"%1 %2\" holds \"%3\" where %4 belongs.")
                      .arg(line.CommandName.trimmed(), line.Arg1.trimmed(), text, QLatin1String(what)));
    return false;
}

} // namespace

bool ReplayNumber(const clsCommand& line, const QString& text, double& value)
{
    return replayRead(line, text, value, core::RecordedNumber, "a number");
}

bool ReplayInt(const clsCommand& line, const QString& text, int& value)
{
    return replayRead(line, text, value, core::RecordedInt, "a whole number");
}

bool ReplayBool(const clsCommand& line, const QString& text, bool& value)
{
    return replayRead(line, text, value, core::RecordedBool, "0 or 1");
}

bool ReplayCurrent(const QString& name)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (d.HasPseqName(name) && d.LoadPseqName(name))
        return true;
    ReportFailure(MissingElementText(name));
    return false;
}

} // namespace engine
