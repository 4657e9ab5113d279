// Replay of the "Airfoil" block: the airfoil window loaded without being shown, the recorded
// controls and table rows put back line by line, the run at "End" without a progress log.
#include "airfoil/AirfoilMacroReplay.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/frmBladeEval.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace airfoil {

engine::ReplayOutcome ReplayAirfoilEvaluationBlock(const std::vector<clsCommand>& block)
{
    if (!engine::BlockLine(block, "Start")) {
        engine::ReportFailure(QStringLiteral("The macro block \"Airfoil\" lacks its start line."));
        return engine::ReplayOutcome::Failed;
    }
    frmBladeEval dlg;
    AirfoilParameterTable& table = airfoilParameterTable();
    for (const clsCommand& line : block) {
        const QString key = line.Arg1.trimmed();
        if (key == QLatin1String("Start")) {
            EvaluationWindowFrames::ChooseRecordedItem(dlg.lstNom, line.Arg2);
            EvaluationWindowFrames::ChooseRecordedItem(dlg.lstMea, line.Arg3);
            dlg.comboLEDir->setCurrentIndex(RecordedWholeNumber(line.Arg4));
            dlg.txtLELen->setText(line.Arg5);
            dlg.txtTELen->setText(line.Arg6);
            for (int row = 0; row < AirfoilParameterTable::kRows; ++row)
                table.Row(row).Enabled = false;
        } else if (key == QLatin1String("PreProcess")) {
            dlg.chkPre->setChecked(RecordedWholeNumber(line.Arg2) != 0);
            dlg.chkReOrder->setChecked(RecordedWholeNumber(line.Arg3) != 0);
            dlg.chkRemoveEqual->setChecked(RecordedWholeNumber(line.Arg4) != 0);
            dlg.txtRemoveEqual->setText(line.Arg5);
            dlg.chkRadCor->setChecked(RecordedWholeNumber(line.Arg6) != 0);
            dlg.txtRadCor->setText(line.Arg7);
        } else if (key.startsWith(QLatin1String("Par"))) {
            bool ok = false;
            const int row = key.mid(3).toInt(&ok);
            if (!ok || row < 0 || row >= AirfoilParameterTable::kRows)
                continue;
            double on = 0, nominal = 0, ut = 0, lt = 0, position = 0;
            if (!engine::EvaluateMacroValue(line.Arg2, on) || !engine::EvaluateMacroValue(line.Arg3, nominal)
                || !engine::EvaluateMacroValue(line.Arg4, ut) || !engine::EvaluateMacroValue(line.Arg5, lt)
                || !engine::EvaluateMacroValue(line.Arg6, position))
                return engine::ReplayOutcome::Failed;
            AirfoilParameterRow& r = table.Row(row);
            r.Enabled = on != 0;
            r.Nominal = nominal;
            r.UT = ut;
            r.LT = lt;
            r.PositionValue = position;
            r.AlgorithmIndex = RecordedWholeNumber(line.Arg7);
        } else if (key == QLatin1String("FormGlobal")) {
            dlg.comboWholeProfileShow->setCurrentIndex(RecordedWholeNumber(line.Arg2));
            dlg.comboWholeProfileBF->setCurrentIndex(RecordedWholeNumber(line.Arg3));
            dlg.txtAmpG->setText(line.Arg4);
            dlg.comboWholeProfileA->setCurrentIndex(RecordedWholeNumber(line.Arg5));
        } else if (key == QLatin1String("FormGlobalOptions")) {
            dlg.comboWholeProfileBFType->setCurrentIndex(RecordedWholeNumber(line.Arg2));
            dlg.chkShowMCL->setChecked(RecordedWholeNumber(line.Arg3) != 0);
            dlg.chkShowMaxDia->setChecked(RecordedWholeNumber(line.Arg4) != 0);
            dlg.chkShowContactLine->setChecked(RecordedWholeNumber(line.Arg5) != 0);
        } else if (key == QLatin1String("FormLE") || key == QLatin1String("FormTE")) {
            const bool le = key == QLatin1String("FormLE");
            (le ? dlg.chkLeadingEdge : dlg.chkTrailingEdge)->setChecked(RecordedWholeNumber(line.Arg2) != 0);
            (le ? dlg.comboLeadingEdge : dlg.comboTrailingEdge)->setCurrentIndex(RecordedWholeNumber(line.Arg3));
            (le ? dlg.txtAmpLE : dlg.txtAmpTE)->setText(line.Arg4);
            (le ? dlg.comboLeadingEdgeA : dlg.comboTrailingEdgeA)->setCurrentIndex(RecordedWholeNumber(line.Arg5));
        } else if (key == QLatin1String("Print")) {
            double print = 0;
            if (!engine::EvaluateMacroValue(line.Arg2, print))
                return engine::ReplayOutcome::Failed;
            dlg.chkPrint->setChecked(print != 0);
            dlg.ChooseTemplate(line.Arg3);
        } else if (key == QLatin1String("End")) {
            if (!dlg.AmplificationsEvaluate()) {
                engine::ReportFailure(QStringLiteral("Not valid value for the amplification!"));
                return engine::ReplayOutcome::Failed;
            }
            return dlg.RunAirfoilEvaluation(false) ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
        }
    }
    engine::ReportFailure(QStringLiteral("The macro block \"Airfoil\" lacks its end line."));
    return engine::ReplayOutcome::Failed;
}

} // namespace airfoil
