// Dimension and text commands: placing, editing and reordering dimensions and placing texts.
// The element a block makes current is checked first: a name the store lacks fails its line
// and nothing is placed or changed.
#include "macro/ProgramCommands.h"

#include "dimensions/DimensionMacro.h"
#include "macro/ReplayValues.h"
#include "window/WindowMacroReplay.h"
#include "window/WindowReplayParts.h"
#include "window/frmMain.h"

namespace macro {
namespace {

// "SetAllDims": the named dimension made current, then the main window's "Show points" and
// "Connect points" applied to every visible dimension.
engine::ReplayOutcome replaySetAllDims(frmMain& main, const std::vector<clsCommand>& block)
{
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != kBlockStart)
            continue;
        if (!mainwindow::ReplayMakeCurrent(main, line, line.Arg2))
            return engine::ReplayOutcome::Failed;
        main.SetAllDims();
    }
    return engine::ReplayOutcome::Done;
}

// The commands whose "Start" line names the element made current before anything is done.
bool dimensionStartNamesCurrent(const QString& command)
{
    return command == QLatin1String("InsertDimAng") || command == QLatin1String("InsertDimAng2") ||
           command == QLatin1String("EditDim") || command == QLatin1String("MoveDimToEnd");
}

engine::ReplayOutcome replayDimensionCommand(frmMain& main, const std::vector<clsCommand>& block)
{
    const QString command = block.empty() ? QString() : block.front().CommandName.trimmed();
    if (dimensionStartNamesCurrent(command))
        for (const clsCommand& line : block)
            if (line.Arg1.trimmed() == kBlockStart && !mainwindow::ReplayMakeCurrent(main, line, line.Arg2))
                return engine::ReplayOutcome::Failed;
    return dimensions::ReplayDimensionBlock(block);
}

} // namespace

void RegisterDimensionCommands(frmMain& main)
{
    Serve({"InsertDim"}, [&main](const std::vector<clsCommand>& block) {
        return mainwindow::ReplayWindowBlock(main, block);
    });
    Serve({"InsertDimDis", "InsertDimPos", "InsertDimForm", "InsertBFPos", "InsertDimAng", "InsertDimAng2",
           "InsertText", "EditDim", "SortDim", "MoveDimToEnd"},
          [&main](const std::vector<clsCommand>& block) { return replayDimensionCommand(main, block); });
    Serve({"SetAllDims"}, [&main](const std::vector<clsCommand>& block) { return replaySetAllDims(main, block); });
}

} // namespace macro
