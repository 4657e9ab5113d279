#include "derived/DerivedMacroReplay.h"

#include "core/MainWindowLink.h"
#include "derived/ExtremePoints.h"
#include "derived/LineConstructions.h"
#include "derived/PointConstructions.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineMacroReplay.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <QHash>

#include <functional>

namespace derived {
namespace {

using engine::ReplayOutcome;

bool replayActivate(const clsCommand& c)
{
    core::MainWindowLink* main = core::mainWindow();
    if (!main->Draw2D1().LoadPseqName(c.Arg2)) {
        engine::ReportFailure(engine::MissingElementText(c.Arg2));
        return false;
    }
    main->ActiveName() = c.Arg2;
    return true;
}

bool replayParallel(const clsCommand& c)
{
    int type = 0;
    if (!engine::ReplayInt(c, c.Arg3, type))
        return false;
    // The element current at recording is current again. The dialog records after building, so
    // that is mostly the result itself, which need not exist yet; any other element must.
    const QString current = c.Arg2.trimmed();
    if (current.isEmpty() || current == c.Arg4.trimmed())
        core::mainWindow()->Draw2D1().LoadPseqName(c.Arg2);
    else if (!engine::ReplayCurrent(c.Arg2))
        return false;
    return MakeParLine(type, c.Arg4, c.Arg5, c.Arg6, c.Arg7);
}

bool replayExtractedByNumber(const clsCommand& c)
{
    double value = 0;
    if (!engine::EvaluateMacroValue(c.Arg2, value))
        return false;
    qint32 number = 0;
    if (!numtext::RoundToInt32(value, &number)) {   // halves to even, as every recorded whole number
        engine::ReportFailure(QStringLiteral("The point number \"%1\" is out of range.").arg(c.Arg2));
        return false;
    }
    return BuildPointExtracted(number, c.Arg3, c.Arg4);
}

bool replayExtremeByDirections(const clsCommand& c)
{
    int f[4];
    for (int k = 0; k < 4; ++k)
        if (!engine::ReplayInt(c, c.Arg(k + 3), f[k]))
            return false;
    return FGEX2D_CSY(c.Arg2, f[0], f[1], f[2], f[3], c.Arg7, c.Arg8, c.Arg9, c.Arg10);
}

bool replayExtremeByReference(const clsCommand& c)
{
    int nearest = 0, farthest = 0;
    return engine::ReplayInt(c, c.Arg4, nearest) && engine::ReplayInt(c, c.Arg5, farthest) &&
           FGEX2D_REF(c.Arg2, c.Arg3, nearest, farthest, c.Arg6.trimmed());
}

bool replayMedian(const clsCommand& c)
{
    int opposite = 0;
    return engine::ReplayInt(c, c.Arg5, opposite) && CreateMidLine(c.Arg2, c.Arg3, c.Arg4, opposite, false);
}

struct DerivedCommand {
    const char* keyword;                          // the line that carries the arguments
    std::function<bool(const clsCommand&)> play;
};

const QHash<QString, DerivedCommand>& derivedCommands()
{
    static const QHash<QString, DerivedCommand> table{
        {"PerPnt", {"Start", [](const clsCommand& c) { return CreatePerPnt(c.Arg2, c.Arg3, c.Arg4); }}},
        {"MidPnt", {"Start", [](const clsCommand& c) { return CreateMidPnt(c.Arg2, c.Arg3, c.Arg4); }}},
        {"Activate", {"Start", replayActivate}},
        {"FindExtPntCSY", {"Created", replayExtremeByDirections}},
        {"FindExtPntREF", {"Created", replayExtremeByReference}},
        {"ParallelLine", {"Start", replayParallel}},
        {"BuildPointExtracted", {"Start", replayExtractedByNumber}},
        {"BuildPointExtracted1",
         {"Start", [](const clsCommand& c) { return BuildPointExtracted1(c.Arg2, c.Arg3, c.Arg4, c.Arg5, c.Arg6); }}},
        {"TangentPointCircle", {"Start", [](const clsCommand& c) { return TanPntCir(c.Arg2, c.Arg3, c.Arg4); }}},
        {"MedianLine", {"Created", replayMedian}},
        {"PerpLine", {"Created", [](const clsCommand& c) { return CreatePerpLine(c.Arg2, c.Arg3, c.Arg4, false); }}},
    };
    return table;
}

} // namespace

ReplayOutcome ReplayDerivedBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const auto found = derivedCommands().constFind(block.front().CommandName.trimmed());
    if (found == derivedCommands().constEnd())
        return ReplayOutcome::NotEngineBlock;
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String(found->keyword) && !found->play(c))
            return ReplayOutcome::Failed;
    return ReplayOutcome::Done;
}

} // namespace derived
