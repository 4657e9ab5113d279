#include "profile/BladeMacroReplay.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "profile/BladeJoin.h"
#include "profile/EdgeThickness.h"
#include "engine/EngineReport.h"

namespace blade {

engine::ReplayOutcome ReplayBladeToolBlock(const std::vector<clsCommand>& block)
{
    const QString command = block.empty() ? QString() : block.front().CommandName.trimmed();
    if (command != QLatin1String("CalcAirfoilEdge") && command != QLatin1String("CollectCross"))
        return engine::ReplayOutcome::NotEngineBlock;
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start) {
        engine::ReportFailure(QStringLiteral("The macro block \"%1\" lacks its start line.").arg(command));
        return engine::ReplayOutcome::Failed;
    }
    if (!airfoil::RecordedWholeNumbersAt(*start, command == QLatin1String("CollectCross")
                                                     ? std::initializer_list<QString>{start->Arg5}
                                                     : std::initializer_list<QString>{start->Arg4, start->Arg6}))
        return engine::ReplayOutcome::Failed;
    if (command == QLatin1String("CollectCross"))
        return CleanBlade(start->Arg2, start->Arg3, start->Arg4, airfoil::RecordedWholeNumber(start->Arg5), start->Arg6)
            ? engine::ReplayOutcome::Done
            : engine::ReplayOutcome::Failed;
    const EdgeThicknessOutcome cut =
        CalculateEdgeTchk(start->Arg2, start->Arg3, airfoil::RecordedWholeNumber(start->Arg4), start->Arg5,
                          airfoil::RecordedWholeNumber(start->Arg6));
    return cut.ok ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
}

} // namespace blade
