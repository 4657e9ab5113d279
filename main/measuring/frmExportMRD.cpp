#include "measuring/frmExportMRD.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/PartProgramExport.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/frmPRBMain.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const QString kUseProbeConfigurationKey = QStringLiteral("UseProbeConfiguration");

QLineEdit* exportMrdNumberField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// G25 with the field in focus; false.
bool refuseExportMrdField(QLineEdit* field)
{
    engine::ReportFailure(modMRD::DialogText("G25", "A value is not valid: enter a number or an expression."),
                          platform::vbExclamation);
    field->setFocus();
    return false;
}

} // namespace

frmExportMRD::frmExportMRD(QWidget* parent)
    : QDialog(parent), frames_(this, QStringLiteral("Parameters"), QStringLiteral("Probe configuration"))
{
    setObjectName(QStringLiteral("frmExportMRD"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(modMRD::DialogText("EXPMRD", "Send to Meridel"));

    Frame2 = new QGroupBox(modMRD::DialogText("EXPMRD01", "Export Options"), this);
    labExport = new QLabel(modMRD::DialogText("EXPMRD0100", "Export"), Frame2);
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Label1 = new QLabel(modMRD::DialogText("EXPMRD02", "Export as"), Frame2);
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    labDiaStop = new QLabel(modMRD::DialogText("EXPMRD03", "Diameter of the stop sphere"), Frame2);
    txtDiaStop = exportMrdNumberField(QStringLiteral("0.5"), Frame2);
    labCrossings = new QLabel(modMRD::DialogText("EXPMRD04", "Number of crossings"), Frame2);
    txtCrossings = exportMrdNumberField(QStringLiteral("1"), Frame2);
    labAvoidanceMove = new QLabel(QStringLiteral("Avoidance move"), Frame2);
    txtAvoidanceMove = exportMrdNumberField(QStringLiteral("0"), Frame2);
    chkUsePrbCfg = new QCheckBox(QStringLiteral("Use Probe Configuration"), Frame2);
    chkUsePrbCfg->setObjectName(QStringLiteral("chkUsePrbCfg"));
    auto* options = new QGridLayout(Frame2);
    options->addWidget(labExport, 0, 0);
    options->addWidget(Combo2, 0, 1);
    options->addWidget(Label1, 1, 0);
    options->addWidget(Combo1, 1, 1);
    options->addWidget(labDiaStop, 2, 0);
    options->addWidget(txtDiaStop, 2, 1);
    options->addWidget(labCrossings, 3, 0);
    options->addWidget(txtCrossings, 3, 1);
    options->addWidget(labAvoidanceMove, 4, 0);
    options->addWidget(txtAvoidanceMove, 4, 1);
    options->addWidget(chkUsePrbCfg, 5, 0, 1, 2);

    Frame3 = frames_.parameters;
    Combo3 = frames_.selection;
    Option1[0] = frames_.side[0];
    Option1[1] = frames_.side[1];
    Check1 = frames_.overlap;
    txtDelay = frames_.txtDelay;
    Frame1 = frames_.probeFrame;
    Draw2D1 = frames_.preview;
    cmdChangePrbCfg = frames_.change;
    labClear = new QLabel(QStringLiteral("Clear Pos:"), Frame1);
    txtClear = exportMrdNumberField(QStringLiteral("50"), Frame1);
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(labClear);
    clearRow->addWidget(txtClear);
    frames_.probeLayout->addLayout(clearRow);

    CancelButton = new QPushButton(modMRD::DialogText("G05", "Close"), this);
    OKButton = new QPushButton(modMRD::DialogText("G04", "OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame2);
    all->addWidget(Frame3);
    all->addWidget(Frame1);
    all->addLayout(modMRD::DialogButtonRow(CancelButton, OKButton));
    all->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(402);

    QString current;
    if (core::MainWindowLink* main = core::mainWindow())
        current = main->Draw2D1().GetPSeqName();
    Combo2->addItem(modMRD::DialogText("EXPMRD0101", "Current curve (%)").replace(QLatin1Char('%'), current));
    Combo2->addItem(modMRD::DialogText("EXPMRD0102", "Visible curves"));
    Combo2->addItem(modMRD::DialogText("EXPMRD0103", "All curves"));
    Combo2->setCurrentIndex(0);
    Combo1->addItem(modMRD::DialogText("EXPMRD0201", "Points"));
    Combo1->addItem(modMRD::DialogText("EXPMRD0202", "Defined scan"));
    Combo1->addItem(modMRD::DialogText("EXPMRD0203", "Scan"));
    Combo1->setCurrentIndex(0);
    Combo1_Click();

    if (probe::LoadCurrentConfiguration(PrbCfg))
        PrbCfg.DrawCFG(*Draw2D1, PrbCfg.CfgName);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(chkUsePrbCfg, &QCheckBox::toggled, this, [this] { chkUsePrbCfg_Click(); });
    connect(cmdChangePrbCfg, &QPushButton::clicked, this, &frmExportMRD::cmdChangePrbCfg_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    {
        const QSignalBlocker quiet(chkUsePrbCfg);
        chkUsePrbCfg->setChecked(engine::DefaultsSetting(kUseProbeConfigurationKey) == QLatin1String("1"));
    }
    chkUsePrbCfg_Click();
    engine::CentreOnScreen(*this);
}

frmExportMRD::~frmExportMRD() = default;

void frmExportMRD::chkUsePrbCfg_Click()
{
    const bool use = chkUsePrbCfg->isChecked();
    if (use && core::CurrentWorkPlane != QLatin1String("XY")) {
        engine::ReportFailure(QStringLiteral("Tip selection works only in XY plane!"), platform::vbExclamation);
        chkUsePrbCfg->setChecked(false);   // runs this handling again for a cleared box
        return;
    }
    Frame3->setVisible(use);
    Frame1->setVisible(use);
    engine::SaveDefaultsSetting(kUseProbeConfigurationKey, use ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExportMRD::Combo1_Click()
{
    const bool scan = Combo1->currentIndex() == modMRD::PartProgramExport::Scan;
    labDiaStop->setVisible(scan);
    txtDiaStop->setVisible(scan);
    labCrossings->setVisible(scan);
    txtCrossings->setVisible(scan);
}

void frmExportMRD::cmdChangePrbCfg_Click() { probe::ChangeProbeConfiguration(this, PrbCfg, *Draw2D1); }

bool frmExportMRD::readFields(double& stopDiameter, int& crossings)
{
    if (Combo1->currentIndex() == modMRD::PartProgramExport::Scan) {
        if (!engine::IsNumericText(txtDiaStop->text().trimmed(), &stopDiameter) || !std::isfinite(stopDiameter))
            return refuseExportMrdField(txtDiaStop);
        double count = 0;
        if (!engine::IsNumericText(txtCrossings->text().trimmed(), &count) || !(std::abs(count) < 32767.5))
            return refuseExportMrdField(txtCrossings);
        crossings = static_cast<int>(std::lround(count));
    }
    if (chkUsePrbCfg->isChecked()) {
        double value = 0;
        if (!engine::IsNumericText(txtDelay->text().trimmed(), &value) || !std::isfinite(value))
            return refuseExportMrdField(txtDelay);
        // Compared as text with "0"; any other text must be a plain number, so that the approach,
        // the retract and the move after a tip change take the same distance.
        if (!engine::IsNumericText(txtClear->text().trimmed(), &value) || !std::isfinite(value))
            return refuseExportMrdField(txtClear);
    }
    return true;
}

bool frmExportMRD::OKButton_Click()
{
    modMRD::PartProgramExport e;
    e.delay = txtDelay->text();
    e.overlap = frames_.OverlapFlag();
    e.sideSign = frames_.SideSign();
    e.avoidance = txtAvoidanceMove->text();
    if (modOthers::EvaluateExpression(e.avoidance) == "Error")
        return refuseExportMrdField(txtAvoidanceMove);
    if (!readFields(e.stopDiameter, e.crossings))
        return false;
    e.which = Combo2->currentIndex();
    e.mode = Combo1->currentIndex();
    e.splitOnTips = chkUsePrbCfg->isChecked();
    if (e.splitOnTips && PrbCfg.CfgName.isEmpty()) {
        // The configuration did not load when the dialog opened: once more, for its reason.
        clsPRBCFG again;
        if (probe::LoadCurrentConfiguration(again, &e.probeProblem))
            PrbCfg = again;
    }
    e.probe = &PrbCfg;
    e.selectionMode = Combo3->currentIndex();
    e.clearance = txtClear->text();
    e.progress = [this](const QString& text) { setWindowTitle(text); };
    QString step, failure;
    try {
        modMRD::ExportCurvesToPartProgram(e, step, &failure);
    } catch (const meridel::MeridelError& refused) {
        modMRD::ReportMeridelFailure(refused, step);
    }
    if (!failure.isEmpty()) {
        // The dialog stays open: another configuration may be chosen.
        engine::ReportFailure(failure, platform::vbExclamation);
        return false;
    }
    accept();
    return true;
}
