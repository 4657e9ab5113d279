#include "profile/ProfileMacroReplay.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "engine/CurveOptionsPanel.h"
#include "engine/EngineReport.h"
#include "profile/BladeMacroReplay.h"
#include "profile/frmProfileEval.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace profile {

namespace {

// An option pair: the first when the recorded value is not 0, else the second.
int profileReplayOption(const QString& recorded) { return airfoil::RecordedWholeNumber(recorded) != 0 ? 0 : 1; }

bool profileReplayFlag(const QString& recorded) { return airfoil::RecordedWholeNumber(recorded) != 0; }

engine::ReplayOutcome replayProfile2D(const std::vector<clsCommand>& block)
{
    if (!engine::BlockLine(block, "Start")) {
        engine::ReportFailure(QStringLiteral("The macro block \"Profile2D\" lacks its start line."));
        return engine::ReplayOutcome::Failed;
    }
    frmProfileEval dlg;
    for (const clsCommand& line : block) {
        const QString key = line.Arg1.trimmed();
        const bool wholeNumbers =
            key == QLatin1String("Start")          ? airfoil::RecordedWholeNumbersAt(line, {line.Arg4, line.Arg5, line.Arg6})
            : key == QLatin1String("PreProcess")   ? airfoil::RecordedWholeNumbersAt(line, {line.Arg2, line.Arg3, line.Arg4, line.Arg6})
            : key == QLatin1String("Form")         ? airfoil::RecordedWholeNumbersAt(line, {line.Arg2, line.Arg3, line.Arg5, line.Arg6, line.Arg7})
            : key == QLatin1String("FormOptions")  ? airfoil::RecordedWholeNumbersAt(line, {line.Arg2, line.Arg3, line.Arg4, line.Arg6})
                                                   : true;
        if (!wholeNumbers)
            return engine::ReplayOutcome::Failed;
        if (key == QLatin1String("Start")) {
            frmProfileEval::ChooseRecordedItem(dlg.lstNom, line.Arg2);
            dlg.lstNom_Click();
            frmProfileEval::ChooseRecordedItem(dlg.lstMea, line.Arg3);
            dlg.lstMea_Click();
            dlg.options->optClosed_Click(profileReplayOption(line.Arg4));
            dlg.options->optExternal_Click(profileReplayOption(line.Arg5));
            dlg.options->optMaterial_Click(profileReplayOption(line.Arg6));
        } else if (key == QLatin1String("PreProcess")) {
            dlg.chkPre->setChecked(profileReplayFlag(line.Arg2));
            dlg.chkReOrder->setChecked(profileReplayFlag(line.Arg3));
            dlg.chkRemoveEqual->setChecked(profileReplayFlag(line.Arg4));
            dlg.txtRemoveEqual->setText(line.Arg5);
            dlg.chkRadCor->setChecked(profileReplayFlag(line.Arg6));
            dlg.txtRadCor->setText(line.Arg7);
        } else if (key == QLatin1String("Form")) {
            dlg.comboWholeProfileBF->setCurrentIndex(airfoil::RecordedWholeNumber(line.Arg2));
            dlg.comboWholeProfileBFType->setCurrentIndex(airfoil::RecordedWholeNumber(line.Arg3));
            dlg.txtAmpG->setText(line.Arg4);
            dlg.comboWholeProfileA->setCurrentIndex(airfoil::RecordedWholeNumber(line.Arg5));
            dlg.optEvaDir[profileReplayOption(line.Arg6)]->setChecked(true);
            dlg.optEvaPlace[profileReplayOption(line.Arg7)]->setChecked(true);
        } else if (key == QLatin1String("FormOptions")) {
            dlg.chkShowPoints->setChecked(profileReplayFlag(line.Arg2));
            dlg.chkShowTols->setChecked(profileReplayFlag(line.Arg3));
            dlg.chkShowDevs->setChecked(profileReplayFlag(line.Arg4));
            dlg.txtShowDevs->setText(line.Arg5);
            dlg.chkShowMinMax->setChecked(profileReplayFlag(line.Arg6));
        } else if (key == QLatin1String("Print")) {
            double print = 0;
            if (!engine::EvaluateMacroValue(line.Arg2, print))
                return engine::ReplayOutcome::Failed;
            dlg.chkPrint->setChecked(print != 0);
            dlg.ChooseTemplate(line.Arg3);
        } else if (key == QLatin1String("End")) {
            return dlg.RunProfileEvaluation(false) ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
        }
    }
    engine::ReportFailure(QStringLiteral("The macro block \"Profile2D\" lacks its end line."));
    return engine::ReplayOutcome::Failed;
}

} // namespace

engine::ReplayOutcome ReplayProfileBlock(const std::vector<clsCommand>& block)
{
    const QString command = block.empty() ? QString() : block.front().CommandName.trimmed();
    if (command == QLatin1String("Profile2D"))
        return replayProfile2D(block);
    return blade::ReplayBladeToolBlock(block);
}

} // namespace profile
