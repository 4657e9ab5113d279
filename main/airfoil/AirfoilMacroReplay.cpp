#include "airfoil/AirfoilMacroReplay.h"

#include "airfoil/MeanLine.h"
#include "engine/EngineReport.h"

namespace airfoil {

int RecordedWholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

engine::ReplayOutcome ReplayAirfoilBlock(const std::vector<clsCommand>& block)
{
    if (!block.empty() && block.front().CommandName.trimmed() == QLatin1String("Airfoil"))
        return ReplayAirfoilEvaluationBlock(block);
    if (block.empty() || block.front().CommandName.trimmed() != QLatin1String("CalcAirfoil"))
        return engine::ReplayOutcome::NotEngineBlock;
    const clsCommand* start = engine::BlockLine(block, "Start");
    const clsCommand* params = engine::BlockLine(block, "Params");
    if (!start || !params) {
        engine::ReportFailure(QStringLiteral("The macro block \"CalcAirfoil\" lacks its start or parameter line."));
        return engine::ReplayOutcome::Failed;
    }
    // The dialog lets only percentages strictly between 0 and 100 through; so does the replay.
    for (const QString& text : {params->Arg9, params->Arg10}) {
        double v = 0;
        if (!engine::EvaluateMacroValue(text, v))
            return engine::ReplayOutcome::Failed;
        if (v <= 0 || v >= 100) {
            engine::ReportFailure(QStringLiteral("Not a valid edge percentage in \"CalcAirfoil\" (between 0 and 100): %1")
                                      .arg(text));
            return engine::ReplayOutcome::Failed;
        }
    }
    const MeanLineChoice choice{RecordedWholeNumber(params->Arg3), RecordedWholeNumber(params->Arg4),
                                RecordedWholeNumber(params->Arg5), RecordedWholeNumber(params->Arg6),
                                RecordedWholeNumber(params->Arg7), RecordedWholeNumber(params->Arg8)};
    const MeanLineOutcome made = CalcMeanLine(start->Arg2, start->Arg3.trimmed(), RecordedWholeNumber(params->Arg2),
                                              start->Arg4, choice, params->Arg9, params->Arg10);
    return made.ok ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
}

} // namespace airfoil
