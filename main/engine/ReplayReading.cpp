#include "engine/EngineMacroReplay.h"

#include "core/MainWindowLink.h"
#include "core/RecordedValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

namespace engine {
namespace {

bool replayReadFailed(const clsCommand& line, const QString& text, const char* what)
{
    ReportFailure(QStringLiteral("The macro line \"%1 %2\" holds \"%3\" where %4 belongs.")
                      .arg(line.CommandName.trimmed(), line.Arg1.trimmed(), text, QLatin1String(what)));
    return false;
}

} // namespace

bool ReplayNumber(const clsCommand& line, const QString& text, double& value)
{
    const std::optional<double> v = core::RecordedNumber(text);
    if (!v)
        return replayReadFailed(line, text, "a number");
    value = *v;
    return true;
}

bool ReplayInt(const clsCommand& line, const QString& text, int& value)
{
    const std::optional<qint32> v = core::RecordedInt(text);
    if (!v)
        return replayReadFailed(line, text, "a whole number");
    value = *v;
    return true;
}

bool ReplayBool(const clsCommand& line, const QString& text, bool& value)
{
    const std::optional<bool> v = core::RecordedBool(text);
    if (!v)
        return replayReadFailed(line, text, "0 or 1");
    value = *v;
    return true;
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
