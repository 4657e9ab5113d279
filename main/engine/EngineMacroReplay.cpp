#include "engine/EngineMacroReplay.h"

#include "engine/EngineReport.h"
#include "engine/frmACNO.h"
#include "engine/frmADJCYL.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "engine/frmRCORHelix.h"
#include "engine/modCurveIFC_parameters.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

ReplayOutcome outcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

// An empty value stands for `fallback` (values later dialogs added to the block).
QString engineReplayOrDefault(const QString& text, const char* fallback)
{
    return text.trimmed().isEmpty() ? QString::fromLatin1(fallback) : text;
}

// One "Start" line of the commands that act on it alone.
bool replayEngineStart(const QString& name, const clsCommand& s)
{
    if (name == QLatin1String("Calc2D")) {
        double threshold = 0;
        int intermediate = 0;
        return ReplayCurrent(s.Arg2) && ReplayNumber(s, s.Arg5, threshold)
               && ReplayInt(s, engineReplayOrDefault(s.Arg6, "0"), intermediate)
               && frmCalcVectors::Calc2D(s.Arg2, s.Arg3, s.Arg4, threshold, intermediate, s.Arg7, s.Arg8, s.Arg9, 0);
    }
    if (name == QLatin1String("RadCor2D")) {
        double radius = 0;
        return ReplayCurrent(s.Arg2) && ReplayNumber(s, s.Arg6, radius)
               && frmRCOR2D::RadCor2D(s.Arg2, s.Arg3, s.Arg4, s.Arg5, radius, s.Arg7, s.Arg8);
    }
    if (name == QLatin1String("RadCorHelix")) {
        double pitch = 0, radius = 0, zNom = 0, minDist = 0;
        return ReplayCurrent(s.Arg2) && ReplayNumber(s, s.Arg4, pitch) && ReplayNumber(s, s.Arg5, radius)
               && ReplayNumber(s, s.Arg6, zNom) && ReplayNumber(s, engineReplayOrDefault(s.Arg9, "0.02"), minDist)
               && frmRCORHelix::RCorHelix(s.Arg2, s.Arg3, pitch, radius, zNom, s.Arg7, s.Arg8, minDist);
    }
    if (name == QLatin1String("Comp2D")) {
        if (!ReplayCurrent(s.Arg2))
            return false;
        int flags[5] = {};
        for (int k = 0; k < 5; ++k)
            if (!ReplayInt(s, k == 0 ? s.Arg(5) : engineReplayOrDefault(s.Arg(k + 5), "1"), flags[k]))
                return false;
        double tol = 0;
        return EvaluateMacroValue(engineReplayOrDefault(s.Arg10, "0"), tol)
               && frmACNO::Comp2D(s.Arg2, s.Arg3, s.Arg4, flags[0], flags[1], flags[2], flags[3], flags[4], tol);
    }
    if (name == QLatin1String("RotateToPlane")) {
        double pitch = 0, angle = 0, radius = 0;
        return ReplayCurrent(s.Arg2) && EvaluateMacroValue(s.Arg5, pitch) && EvaluateMacroValue(s.Arg7, angle)
               && EvaluateMacroValue(s.Arg9, radius)
               && frmADJCYL::RotateToPlane(s.Arg2, s.Arg3, s.Arg4, pitch, s.Arg6, angle, s.Arg8, radius);
    }
    // NormalizeLead: no element is made current; the worker checks both profiles.
    double diameter = 0;
    return EvaluateMacroValue(s.Arg5, diameter)
           && modCurveIFC::CurveProfileShift(s.Arg2, s.Arg3, s.Arg4, diameter, s.Arg6.trimmed());
}

// "BestFit2D": the last "Names" and "Parameters" lines before "End" give the fit.
bool replayBestFit(const std::vector<clsCommand>& block)
{
    const clsCommand* names = nullptr;
    const clsCommand* p = nullptr;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Names"))
            names = &c;
        else if (key == QLatin1String("Parameters"))
            p = &c;
        else if (key == QLatin1String("End"))
            break;
    }
    if (!names || !p) {
        ReportFailure(QStringLiteral("The macro block \"BestFit2D\" lacks its names or parameters."));
        return false;
    }
    int v[5] = {};
    for (int k = 0; k < 5; ++k)
        if (!ReplayInt(*p, p->Arg(k + 2), v[k]))
            return false;
    return frmBFIT2D::BestFit(names->Arg2, names->Arg3, names->Arg4, v[0], v[1], v[2], v[3], v[4]);
}

} // namespace

const clsCommand* BlockLine(const std::vector<clsCommand>& block, const char* keyword)
{
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String(keyword))
            return &c;
    return nullptr;
}

ReplayOutcome ReplayEngineBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("BestFit2D"))
        return outcome(replayBestFit(block));
    static const char* const kStartCommands[] = {"Calc2D", "RadCor2D", "RadCorHelix", "Comp2D", "RotateToPlane",
                                                 "NormalizeLead"};
    if (std::none_of(std::begin(kStartCommands), std::end(kStartCommands),
                     [&name](const char* n) { return name == QLatin1String(n); }))
        return ReplayOutcome::NotEngineBlock;
    bool any = false;
    for (const clsCommand& c : block) {
        if (c.Arg1.trimmed() != QLatin1String("Start"))
            continue;
        any = true;
        if (!replayEngineStart(name, c))
            return ReplayOutcome::Failed;
    }
    return any ? ReplayOutcome::Done : ReplayOutcome::NotEngineBlock;
}

} // namespace engine
