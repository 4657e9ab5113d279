#include "gear/PitchRunoutReplay.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "gear/PitchRunoutWorkers.h"

namespace gearpitch {

namespace {

// A recorded number ("." or the user's sign); a text that is none is reported.
bool pitchReplayNumber(const QString& command, const QString& text, double& value)
{
    if (engine::IsNumericText(text.trimmed(), &value))
        return true;
    engine::ReportFailure(QStringLiteral("Not a number in \"%1\": %2").arg(command, text));
    return false;
}

// A recorded whole number (a number with "." rounded half to even); a text that is none is
// reported at its line.
bool pitchReplayWholeNumber(const clsCommand& line, const QString& text, int& value)
{
    const std::optional<qint32> v = macro::RecordedIntAt(line, text);
    if (v)
        value = *v;
    return v.has_value();
}

bool pitchReplayStart(const QString& command, const clsCommand& line)
{
    const QString& plane = core::CurrentWorkPlane;
    if (command == QLatin1String("PitchLinear"))
        return CalculatePitchLinear(line.Arg2, line.Arg3, line.Arg4, plane);
    double ref1 = 0, ref2 = 0;
    int flag = 0;
    if (!pitchReplayNumber(command, line.Arg3, ref1) || !pitchReplayNumber(command, line.Arg4, ref2) ||
        !pitchReplayWholeNumber(line, line.Arg6, flag))
        return false;
    if (command == QLatin1String("Runout"))
        return CalculateRunout(line.Arg2, ref1, ref2, line.Arg5, flag, plane);
    return CalculatePitch(line.Arg2, ref1, ref2, line.Arg5, flag, line.Arg7, plane);
}

} // namespace

engine::ReplayOutcome ReplayPitchRunoutBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return engine::ReplayOutcome::NotEngineBlock;
    const QString command = block.front().CommandName.trimmed();
    if (command != QLatin1String("Runout") && command != QLatin1String("Pitch") &&
        command != QLatin1String("PitchLinear"))
        return engine::ReplayOutcome::NotEngineBlock;
    bool any = false;
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != QLatin1String("Start"))
            continue;
        any = true;
        if (!pitchReplayStart(command, line))
            return engine::ReplayOutcome::Failed;
    }
    if (!any) {
        engine::ReportFailure(QStringLiteral("The macro block \"%1\" lacks its start line.").arg(command));
        return engine::ReplayOutcome::Failed;
    }
    return engine::ReplayOutcome::Done;
}

} // namespace gearpitch
