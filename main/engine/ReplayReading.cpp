#include "engine/EngineMacroReplay.h"

#include "core/MainWindowLink.h"
#include "core/RecordedValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"

namespace engine {

// The numbers go through the macro readers, which name the macro line that does not read.
bool ReplayNumber(const clsCommand& line, const QString& text, double& value)
{
    const std::optional<double> v = macro::RecordedNumberAt(line, text);
    if (v)
        value = *v;
    return v.has_value();
}

bool ReplayInt(const clsCommand& line, const QString& text, int& value)
{
    const std::optional<qint32> v = macro::RecordedIntAt(line, text);
    if (v)
        value = *v;
    return v.has_value();
}

bool ReplayBool(const clsCommand& line, const QString& text, bool& value)
{
    const std::optional<bool> v = core::RecordedBool(text);
    if (v)
        value = *v;
    else
        macro::ReportLineFailure(line, QStringLiteral("The macro line \"%1 %2\" holds \"%3\" where 0 or 1 belongs.")
                                           .arg(line.CommandName.trimmed(), line.Arg1.trimmed(), text));
    return v.has_value();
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
