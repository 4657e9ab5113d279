#include "engine/frmACNO.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/TolBand.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

const QString kFindNomsTol = QStringLiteral("FindNomsTol");
const QString kAdvanced = QStringLiteral("Comp2DAdvanced");

} // namespace

frmACNO::frmACNO(QWidget* parent) : EngineCurveDialog(engine::OptionPictures{}, parent)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString measured = d.GetPSeqName();

    Frame3 = new QGroupBox(KeyText(QStringLiteral("ACNO01"), QStringLiteral("Names")), this);
    labMeaCurve = new QLabel(KeyText(QStringLiteral("ACNO02"), QStringLiteral("Measured curve")), Frame3);
    labNomCurve = new QLabel(KeyText(QStringLiteral("ACNO03"), QStringLiteral("Nominal curve")), Frame3);
    labResCurve = new QLabel(KeyText(QStringLiteral("ACNO04"), QStringLiteral("Result curve")), Frame3);
    labNomTol = new QLabel(KeyText(QStringLiteral("ACNO18"), QStringLiteral("Find Nominals Tolerance")), Frame3);
    comboNomCurve = new QListWidget(Frame3);
    boldNames(comboNomCurve);
    Check1 = new QCheckBox(KeyText(QStringLiteral("BLDCIR06"), QStringLiteral("Show Advanced")), Frame3);
    txtNomTol = new QLineEdit(QStringLiteral("0"), Frame3);
    txtNomTol->setAlignment(Qt::AlignCenter);
    auto* names = new QGridLayout(Frame3);
    names->addWidget(labMeaCurve, 0, 0);
    names->addWidget(labNomCurve, 0, 1);
    names->addWidget(txtMeaCurve, 1, 0);
    names->addWidget(comboNomCurve, 1, 1, 3, 1);
    names->addWidget(labResCurve, 2, 0);
    names->addWidget(txtResCurve, 3, 0);
    names->addWidget(Check1, 4, 0);
    names->addWidget(labNomTol, 4, 1);
    names->addWidget(txtNomTol, 5, 1);

    Command1 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    QHBoxLayout* buttons = engine::ButtonRow(Command1, OKButton);

    advanced = new QWidget(this);
    Frame5 = engine::NominalMeasuredFrame(KeyText(QStringLiteral("ACNO14"), QStringLiteral("Evaluation place")),
                                          optEvaPlace, advanced);
    Frame6 = engine::NominalMeasuredFrame(KeyText(QStringLiteral("ACNO15"), QStringLiteral("Evaluation direction")),
                                          optEvaDir, advanced);
    auto* more = new QGridLayout(advanced);
    more->setContentsMargins(0, 0, 0, 0);
    more->addWidget(options, 0, 0, 1, 2);
    more->addWidget(Frame5, 1, 0);
    more->addWidget(Frame6, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Frame3);
    layout->addLayout(buttons);
    layout->addWidget(advanced);

    connect(Check1, &QCheckBox::clicked, this, &frmACNO::Check1_Click);
    connect(comboNomCurve, &QListWidget::itemClicked, this, &frmACNO::comboNomCurve_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmACNO::OKButton_Click);

    advanced->setVisible(false);
    comboNomCurve->addItems(engine::CurveNames(measured));
    d.LoadPseqName(measured);
    loadCommon(QStringLiteral("ACNO"), measured);
    const QString tol = engine::DefaultsSetting(kFindNomsTol);
    if (engine::IsNumericText(tol))
        txtNomTol->setText(tol);
    double shown = 0;
    if (engine::IsNumericText(engine::DefaultsSetting(kAdvanced), &shown)) {
        Check1->setChecked(shown != 0);
        Check1_Click();
    }
    engine::CentreOnScreen(*this);
}

frmACNO* frmACNO::Open(QWidget* owner) { return engine::OpenModeless<frmACNO>(owner); }

void frmACNO::Check1_Click() { advanced->setVisible(Check1->isChecked()); }

void frmACNO::comboNomCurve_Click()
{
    if (const QListWidgetItem* item = comboNomCurve->currentItem())
        engine::ShowAsActive(item->text());
}

bool frmACNO::OKButton_Click()
{
    if (selectInitialCurve() <= 2) {
        platform::MsgBox(KeyText(QStringLiteral("ACNOM01"), QStringLiteral("The measured curve must have more than 2 points!")),
                         platform::vbCritical);
        return false;
    }
    const QListWidgetItem* nominal = comboNomCurve->currentItem();
    if (!nominal || !nominal->isSelected()) {
        platform::MsgBox(KeyText(QStringLiteral("ACNOM02"), QStringLiteral("Select the nominal curve please!")),
                         platform::vbCritical);
        return false;
    }
    engine::SaveDefaultsSetting(kFindNomsTol, txtNomTol->text());
    engine::SaveDefaultsSetting(kAdvanced, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const int iClosed = options->optClosed[0]->isChecked() ? 1 : 0;
    const int iExternal = options->optExternal[0]->isChecked() ? 1 : 0;
    const int iMaterial = options->optMaterial[0]->isChecked() ? 1 : 0;
    const int iEvaPlace = optEvaPlace[0]->isChecked() ? 1 : 2;
    const int iEvaDir = optEvaDir[0]->isChecked() ? 1 : 2;
    const modOthers::ExpressionValue tol = modOthers::EvaluateExpression(txtNomTol->text());
    if (tol == "Error") {
        platform::MsgBox(KeyText(QStringLiteral("G35"), QStringLiteral("Invalid value!")));
        txtNomTol->selectAll();
        txtNomTol->setFocus();
        return false;
    }
    if (!Comp2D(nominal->text(), txtMeaCurve->text(), txtResCurve->text(), iClosed, iExternal, iMaterial, iEvaPlace,
                iEvaDir, tol.toDouble()))
        return false;
    engine::RecordMacro(QStringLiteral("Comp2D"), QStringLiteral("Start"), nominal->text(), txtMeaCurve->text(),
                        txtResCurve->text(), QString::number(iClosed), QString::number(iExternal),
                        QString::number(iMaterial), QString::number(iEvaPlace), QString::number(iEvaDir),
                        txtNomTol->text());
    engine::RecordMacro(QStringLiteral("Comp2D"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}

bool frmACNO::Comp2D(const QString& NomCurve, const QString& MeaCurve, const QString& ResCurve, int iClosed,
                     int iExternal, int iMaterial, int iEvaPlace, int iEvaDir, double dNomTol)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    auto yesNo = [](int v, const char* yes, const char* no) { return QLatin1String(v != 0 ? yes : no); };
    engine::CurveOperation op;
    op.source = NomCurve;
    op.otherInputs = {MeaCurve};
    op.result = ResCurve;
    op.parameters = modCurveIFC::CurveCompare(core::CurrentWorkPlane, yesNo(iClosed, "Y", "N"),
                                              yesNo(iExternal, "Y", "N"), yesNo(iMaterial, "L", "R"), iEvaPlace,
                                              iEvaDir, dNomTol);
    // When no point is left the engine's notes say why: how many points had no counterpart on
    // the other curve (and why), how many reached the tolerance.
    op.check = [](const engine::EngineResult& r) {
        if (!r.result.blocks.front().rows.empty())
            return QString();
        if (r.notes.isEmpty())
            return QStringLiteral("No point of the curves was kept.");
        return QStringLiteral("No point of the curves was kept: %1.").arg(r.notes.join(QStringLiteral("; ")));
    };
    // The nominal's tolerance band, for results placed at the measured points.
    std::vector<plotwerk::Point> nominal;
    if (iEvaPlace == 2 && d.LoadPseqName(NomCurve))
        nominal = d.GetPSeq()->points();
    op.finish = [&nominal, iEvaPlace](plotwerk::ElementStore& store) {
        store.SetBoolProp(QStringLiteral("Visible"), true);
        store.SetBoolProp(QStringLiteral("ShowDev"), true);
        store.SetBoolProp(QStringLiteral("ConnectDev"), true);
        store.InvertNormals();
        store.InvertDeviations();
        if (iEvaPlace == 2) {
            store.ConvertDevToPoints(true, false);
            engine::AssignTolBand(nominal, store.GetPSeq()->points(), core::CurrentWorkPlane);
        }
    };
    // Points the engine dropped (no counterpart, beyond the tolerance) are said in the status bar.
    engine::EngineResult run;
    if (!engine::RunCurveOperation(op, &run))
        return false;
    for (const QString& note : run.notes)
        engine::ShowStatusNote(ResCurve + QStringLiteral(": ") + note);
    return true;
}
