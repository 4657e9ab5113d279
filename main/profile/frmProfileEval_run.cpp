// The profile window's OK: the checks, the "Profile2D" block while recording, and the
// evaluation run on the window's settings; and the replay's way in.
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/RunDialogSupport.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "engine/CurveOptionsPanel.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "profile/ProfileRun.h"
#include "profile/frmProfileEval.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QString kProfileBlock = QStringLiteral("Profile2D");
const QString kProfileInner = QStringLiteral("  Profile2D");

QString profileFlag(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
QString profileOption(const QRadioButton* first) { return first->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"); }
QString profileIndex(const QComboBox* box) { return QString::number(box->currentIndex()); }
QString profileItemText(const QListWidget* list) { return frmProfileEval::ChosenItemText(list); }

} // namespace

profile::ProfileRunSettings frmProfileEval::GatherRunSettings() const
{
    profile::ProfileRunSettings s;
    GatherSharedChoices(s);
    s.wpl = core::CurrentWorkPlane;
    s.closed = options->optClosed[0]->isChecked();
    s.external = options->optExternal[0]->isChecked();
    s.materialLeft = options->optMaterial[0]->isChecked();
    s.evaDirNominal = optEvaDir[0]->isChecked();
    s.evaPlaceNominal = optEvaPlace[0]->isChecked();
    s.wholeBF = comboWholeProfileBF->currentIndex();
    s.bfType = comboWholeProfileBFType->currentIndex();
    s.wholeBFText = comboWholeProfileBF->currentText();
    s.bfTypeText = comboWholeProfileBFType->currentText();
    s.ampG = txtAmpG->text();
    s.wholeA = comboWholeProfileA->currentIndex();
    s.showPoints = chkShowPoints->isChecked();
    s.showTols = chkShowTols->isChecked();
    s.showMinMax = chkShowMinMax->isChecked();
    s.showDevs = chkShowDevs->isChecked();
    s.showDevsStep = txtShowDevs->text();
    s.showFit = chkShowFit->isChecked();
    // The airfoil table's fit rows; a table never set up gives its reset values.
    for (int k = 0; k < 3; ++k)
        s.fitRows[static_cast<size_t>(k)] = airfoil::airfoilParameterTable().Row(11 + k);
    return s;
}

bool frmProfileEval::RunProfileEvaluation(bool ShowLog)
{
    airfoil::ListRunView view(Frame1, List1);
    return profile::RunProfileEvaluation(GatherRunSettings(), ShowLog, &view).completed;
}

void frmProfileEval::RecordProfileBlock() const
{
    engine::RecordMacro(kProfileBlock, QStringLiteral("Start"), profileItemText(lstNom), profileItemText(lstMea),
                        profileOption(options->optClosed[0]), profileOption(options->optExternal[0]),
                        profileOption(options->optMaterial[0]));
    RecordPreProcessLine(kProfileInner);
    engine::RecordMacro(kProfileInner, QStringLiteral("Form"), profileIndex(comboWholeProfileBF),
                        profileIndex(comboWholeProfileBFType), txtAmpG->text(), profileIndex(comboWholeProfileA),
                        profileOption(optEvaDir[0]), profileOption(optEvaPlace[0]));
    engine::RecordMacro(kProfileInner, QStringLiteral("FormOptions"), profileFlag(chkShowPoints),
                        profileFlag(chkShowTols), profileFlag(chkShowDevs), txtShowDevs->text(),
                        profileFlag(chkShowMinMax));
    engine::RecordMacro(kProfileInner, QStringLiteral("Print"), profileFlag(chkPrint), TemplatePathText());
    engine::RecordMacro(kProfileBlock, QStringLiteral("End"));
}

bool frmProfileEval::OKButton_Click()
{
    if (!SectionsAndTemplateChosen())
        return false;
    return airfoil::RecordAndRun(
        *this, chkRecordOnly->isChecked(),
        ProfileText(QStringLiteral("RECMSG"), QStringLiteral("Recorded only: the evaluation was not run.")),
        [this] { RecordProfileBlock(); }, [this] { return RunProfileEvaluation(true); });
}
