#include "airfoil/AirfoilMacroReplay.h"

#include "airfoil/MeanLine.h"
#include "core/RecordedValues.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"

namespace airfoil {

int RecordedWholeNumber(const QString& text) { return core::RecordedInt(text).value_or(0); }

bool RecordedWholeNumbersAt(const clsCommand& line, std::initializer_list<QString> texts)
{
    for (const QString& text : texts)
        if (!macro::RecordedIntAt(line, text))
            return false;
    return true;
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
    if (!RecordedWholeNumbersAt(*params, {params->Arg3, params->Arg4, params->Arg5, params->Arg6, params->Arg7, params->Arg8}))
        return engine::ReplayOutcome::Failed;
    const MeanLineChoice choice{RecordedWholeNumber(params->Arg3), RecordedWholeNumber(params->Arg4),
                                RecordedWholeNumber(params->Arg5), RecordedWholeNumber(params->Arg6),
                                RecordedWholeNumber(params->Arg7), RecordedWholeNumber(params->Arg8)};
    const MeanLineOutcome made = CalcMeanLine(start->Arg2, start->Arg3.trimmed(), RecordedWholeNumber(params->Arg2),
                                              start->Arg4, choice, params->Arg9, params->Arg10);
    return made.ok ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
}

} // namespace airfoil
