// Evaluation commands: runout and pitch ("Runout", "Pitch", "PitchLinear") and the blade tools
// ("CalcAirfoil", "CalcAirfoilEdge", "CollectCross"). Each block names its source section or
// curve on the "Start" line, which is made current before the worker runs (the linear pitch
// takes its source from the current element); a name the store lacks fails that line and
// nothing is computed. A worker that refuses (a pitch outside the "XY" plane, for instance)
// fails its block and leaves no results behind.
#include "macro/ProgramCommands.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "gear/PitchRunoutReplay.h"
#include "macro/ReplayValues.h"
#include "profile/BladeMacroReplay.h"
#include "window/WindowReplayParts.h"
#include "window/frmMain.h"

namespace macro {
namespace {

// The sources of each "Start" line, checked before any worker runs; the first made current.
bool evaluationSourcesExist(frmMain& main, const std::vector<clsCommand>& block)
{
    const bool twoScans = !block.empty() && block.front().CommandName.trimmed() == QLatin1String("CollectCross");
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != kBlockStart)
            continue;
        if (twoScans && !mainwindow::ReplayMakeCurrent(main, line, line.Arg3))
            return false;
        if (!mainwindow::ReplayMakeCurrent(main, line, line.Arg2))
            return false;
    }
    return true;
}

engine::ReplayOutcome replayEvaluation(frmMain& main, const std::vector<clsCommand>& block,
                                       engine::ReplayOutcome (*play)(const std::vector<clsCommand>&))
{
    if (!evaluationSourcesExist(main, block))
        return engine::ReplayOutcome::Failed;
    return play(block);
}

// "CalcAirfoil": a block without its "Params" line asks for none of the six results, so the
// section is only made current and nothing is created.
engine::ReplayOutcome replayMeanLine(frmMain& main, const std::vector<clsCommand>& block)
{
    if (!evaluationSourcesExist(main, block))
        return engine::ReplayOutcome::Failed;
    if (!engine::BlockLine(block, "Params") && engine::BlockLine(block, "Start")) {
        main.List_UpDate();
        return engine::ReplayOutcome::Done;
    }
    return airfoil::ReplayAirfoilBlock(block);
}

} // namespace

void RegisterEvaluationCommands(frmMain& main)
{
    Serve({"Runout", "Pitch", "PitchLinear"}, [&main](const std::vector<clsCommand>& block) {
        return replayEvaluation(main, block, gearpitch::ReplayPitchRunoutBlock);
    });
    Serve({"CalcAirfoil"}, [&main](const std::vector<clsCommand>& block) { return replayMeanLine(main, block); });
    Serve({"CalcAirfoilEdge", "CollectCross"}, [&main](const std::vector<clsCommand>& block) {
        return replayEvaluation(main, block, blade::ReplayBladeToolBlock);
    });
}

} // namespace macro
