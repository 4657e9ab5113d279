// The airfoil window's OK: the parameter ticks into the table, the checks, the "Airfoil" block
// while recording, and the evaluation run on the window's settings; and the replay's way in.
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/AirfoilRun.h"
#include "airfoil/RunDialogSupport.h"
#include "airfoil/frmBladeEval.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

const QString kAirfoilBlock = QStringLiteral("Airfoil");
const QString kAirfoilInner = QStringLiteral("  Airfoil");

QString airfoilFlag(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
QString airfoilIndex(const QComboBox* box) { return QString::number(box->currentIndex()); }
QString airfoilItemText(const QListWidget* list) { return frmBladeEval::ChosenItemText(list); }

} // namespace

airfoil::AirfoilRunSettings frmBladeEval::GatherRunSettings() const
{
    airfoil::AirfoilRunSettings s;
    GatherSharedChoices(s);
    s.wpl = core::CurrentWorkPlane;
    s.LEDir = std::max(0, comboLEDir->currentIndex());
    s.lePerc = txtLELen->text();
    s.tePerc = txtTELen->text();
    s.wholeShow = comboWholeProfileShow->currentIndex();
    s.wholeBF = comboWholeProfileBF->currentIndex();
    s.ampG = txtAmpG->text();
    s.wholeA = comboWholeProfileA->currentIndex();
    s.bfType = comboWholeProfileBFType->currentIndex();
    s.wholeBFText = comboWholeProfileBF->currentText();
    s.bfTypeText = comboWholeProfileBFType->currentText();
    s.concaveLabel = AirfoilText(QStringLiteral("LIN01"), s.concaveLabel);
    s.convexLabel = AirfoilText(QStringLiteral("LIN02"), s.convexLabel);
    s.showMCL = chkShowMCL->isChecked();
    s.showMaxDia = chkShowMaxDia->isChecked();
    s.showContactLine = chkShowContactLine->isChecked();
    s.leForm = chkLeadingEdge->isChecked();
    s.leBF = comboLeadingEdge->currentIndex();
    s.ampLE = txtAmpLE->text();
    s.leA = comboLeadingEdgeA->currentIndex();
    s.teForm = chkTrailingEdge->isChecked();
    s.teBF = comboTrailingEdge->currentIndex();
    s.ampTE = txtAmpTE->text();
    s.teA = comboTrailingEdgeA->currentIndex();
    for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row)
        s.rows[static_cast<size_t>(row)] = airfoil::airfoilParameterTable().Row(row);
    return s;
}

bool frmBladeEval::RunAirfoilEvaluation(bool ShowLog)
{
    airfoil::ListRunView view(Frame1, List1);
    return airfoil::RunAirfoilStages(GatherRunSettings(), ShowLog, &view).completed;
}

void frmBladeEval::RecordAirfoilBlock() const
{
    engine::RecordMacro(kAirfoilBlock, QStringLiteral("Start"), airfoilItemText(lstNom), airfoilItemText(lstMea),
                        airfoilIndex(comboLEDir), txtLELen->text(), txtTELen->text());
    RecordPreProcessLine(kAirfoilInner);
    for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row) {
        const airfoil::AirfoilParameterRow& r = airfoil::airfoilParameterTable().Row(row);
        engine::RecordMacro(kAirfoilInner, QStringLiteral("Par%1").arg(row),
                            r.Enabled ? QStringLiteral("-1") : QStringLiteral("0"), numtext::NumberText(r.Nominal),
                            numtext::NumberText(r.UT), numtext::NumberText(r.LT), numtext::NumberText(r.PositionValue),
                            QString::number(r.AlgorithmIndex));
    }
    engine::RecordMacro(kAirfoilInner, QStringLiteral("FormGlobal"), airfoilIndex(comboWholeProfileShow),
                        airfoilIndex(comboWholeProfileBF), txtAmpG->text(), airfoilIndex(comboWholeProfileA));
    engine::RecordMacro(kAirfoilInner, QStringLiteral("FormGlobalOptions"), airfoilIndex(comboWholeProfileBFType),
                        airfoilFlag(chkShowMCL), airfoilFlag(chkShowMaxDia), airfoilFlag(chkShowContactLine));
    engine::RecordMacro(kAirfoilInner, QStringLiteral("FormLE"), airfoilFlag(chkLeadingEdge),
                        airfoilIndex(comboLeadingEdge), txtAmpLE->text(), airfoilIndex(comboLeadingEdgeA));
    engine::RecordMacro(kAirfoilInner, QStringLiteral("FormTE"), airfoilFlag(chkTrailingEdge),
                        airfoilIndex(comboTrailingEdge), txtAmpTE->text(), airfoilIndex(comboTrailingEdgeA));
    engine::RecordMacro(kAirfoilInner, QStringLiteral("Print"), airfoilFlag(chkPrint), TemplatePathText());
    engine::RecordMacro(kAirfoilBlock, QStringLiteral("End"));
}

bool frmBladeEval::OKButton_Click()
{
    for (int row = 0; row < ListPar->count() && row < airfoil::AirfoilParameterTable::kRows; ++row)
        airfoil::airfoilParameterTable().Row(row).Enabled = ParameterTicked(row);
    const auto refuse = [](const char* text, int style) {
        platform::MsgBox(QString::fromLatin1(text), style);
        return false;
    };
    if (!SectionsAndTemplateChosen())
        return false;
    const auto zoneOk = [](const QString& text) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
        return !v.isError() && v.toDouble() > 0 && v.toDouble() < 100;
    };
    if (!zoneOk(txtLELen->text()))
        return refuse("Not valid value for LE percantage - between 0 and 100)!", platform::vbExclamation);
    if (!zoneOk(txtTELen->text()))
        return refuse("Not valid value for TE percantage - between 0 and 100)!", platform::vbExclamation);
    // Refused before anything is recorded or run.
    if (!AmplificationsEvaluate())
        return refuse("Not valid value for the amplification!", platform::vbExclamation);
    return airfoil::RecordAndRun(
        *this, chkRecordOnly->isChecked(),
        AirfoilText(QStringLiteral("RECMSG"), QStringLiteral("Recorded only: the evaluation was not run.")),
        [this] { RecordAirfoilBlock(); }, [this] { return RunAirfoilEvaluation(true); });
}

bool frmBladeEval::AmplificationsEvaluate() const
{
    const auto ampOk = [](const QString& text) { return !modOthers::EvaluateExpression(text).isError(); };
    return ampOk(txtAmpG->text()) && (!chkLeadingEdge->isChecked() || ampOk(txtAmpLE->text())) &&
           (!chkTrailingEdge->isChecked() || ampOk(txtAmpTE->text()));
}
