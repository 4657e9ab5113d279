#include "measuring/MeasuringMacroReplay.h"

#include "core/AppSettings.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/modMRD_features.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"

namespace modMRD {

engine::ReplayOutcome ReplayMeasuringBlock(const std::vector<clsCommand>& block)
{
    if (block.empty() || block.front().CommandName.trimmed() != QLatin1String("LoadFromMRD"))
        return engine::ReplayOutcome::NotEngineBlock;
    int kind = -1, pointType = 0;
    QString alignment;
    NameListFeatures names;
    try {
        for (const clsCommand& line : block) {
            const QString key = line.Arg1.trimmed();
            if (key == QLatin1String("Start")) {
                ConnectMeridel(true);
            } else if (key == QLatin1String("EleType")) {
                bool ok = false;
                kind = line.Arg2.trimmed().toInt(&ok);
                if (!ok || kind < 0 || kind > 3) {
                    engine::ReportFailure(
                        QStringLiteral("The macro block \"LoadFromMRD\" names no element type it knows: \"%1\".")
                            .arg(line.Arg2));
                    return engine::ReplayOutcome::Failed;
                }
            } else if (key == QLatin1String("DataType")) {
                pointType = line.Arg2.trimmed().toInt();
                alignment = line.Arg3;
            } else if (key == QLatin1String("Load")) {
                names.addSelected(line.Arg2);
            } else if (key == QLatin1String("Created")) {
                switch (kind) {
                case 0:
                    if (!ImportSelectedScans(names, pointType, alignment, core::AppSettings.MRDImportMode).isEmpty())
                        return engine::ReplayOutcome::Failed;
                    break;
                case 1: ImportSelectedPoints(names, pointType); break;
                case 2: ImportSelectedLines(names, pointType); break;
                case 3: ImportSelectedCircles(names, pointType); break;
                default:
                    engine::ReportFailure(QStringLiteral("The macro block \"LoadFromMRD\" lacks its element type."));
                    return engine::ReplayOutcome::Failed;
                }
            }
        }
    } catch (const meridel::MeridelError& e) {
        ReportMeridelFailure(e);
        return engine::ReplayOutcome::Failed;
    }
    return engine::ReplayOutcome::Done;
}

} // namespace modMRD
