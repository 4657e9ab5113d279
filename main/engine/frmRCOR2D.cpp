#include "engine/frmRCOR2D.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmRCOR2D::frmRCOR2D(QWidget* parent) : EngineCurveDialog(engine::OptionPictures::radiusCorrection(), parent)
{
    const NamesFrame names = namesFrame({QStringLiteral("RCOR01"), QStringLiteral("Names")},
                                        {QStringLiteral("RCOR02"), QStringLiteral("Initial curve")},
                                        {QStringLiteral("RCOR03"), QStringLiteral("Result curve")});
    Frame3 = names.frame;
    boldNames(Frame3);
    labInitCurve = names.labInitCurve;
    labResCurve = names.labResCurve;
    Command1 = names.equal;

    Frame1 = new QGroupBox(KeyText(QStringLiteral("RCOR04"), QStringLiteral("Parameters")), this);
    boldNames(Frame1);
    labRad = new QLabel(KeyText(QStringLiteral("RCOR08"), QStringLiteral("Offset value (radius of the probe)")), Frame1);
    txtRad = new QLineEdit(Frame1);
    txtRad->setAlignment(Qt::AlignRight);
    Command2 = new QPushButton(QStringLiteral("/ 2"), Frame1);
    chkSort = new QCheckBox(KeyText(QStringLiteral("RCOR09"), QStringLiteral("Sort")), Frame1);
    auto* parameters = new QGridLayout(Frame1);
    parameters->addWidget(labRad, 0, 0);
    parameters->addWidget(txtRad, 0, 1);
    parameters->addWidget(Command2, 0, 2);
    parameters->addWidget(chkSort, 1, 0);

    Command3 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    QHBoxLayout* buttons = engine::ButtonRow(Command3, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(options);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frmRCOR2D::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmRCOR2D::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmRCOR2D::OKButton_Click);

    loadCommon(QStringLiteral("RCOR"), core::mainWindow()->Draw2D1().GetPSeqName());
    const QString stored = engine::DefaultsSetting(engine::kRadCorValueKey);
    if (engine::IsNumericText(stored))
        txtRad->setText(stored);
    engine::CentreOnScreen(*this);
}

frmRCOR2D* frmRCOR2D::Open(QWidget* owner) { return engine::OpenModeless<frmRCOR2D>(owner); }

void frmRCOR2D::Command1_Click() { txtResCurve->setText(txtInitCurve->text()); }

void frmRCOR2D::Command2_Click()
{
    double value = 0;
    if (engine::IsNumericText(txtRad->text(), &value))
        txtRad->setText(engine::UserNumberText(value / 2));
}

bool frmRCOR2D::OKButton_Click()
{
    auto refuse = [](const QString& key, const QString& text) {
        platform::MsgBox(KeyText(key, text), platform::vbCritical);
        core::MacroAbortFlag = true;
        return false;
    };
    if (selectInitialCurve() <= 2)
        return refuse(QStringLiteral("RCORM01"), QStringLiteral("The initial curve must have more than 2 points!"));
    double dRad = 0;
    if (!engine::IsNumericText(txtRad->text(), &dRad))
        return refuse(QStringLiteral("RCORM02"), QStringLiteral("The offset value is not a number!"));
    const QString sClosed = options->closedCode();
    const QString sExternal = options->externalCode();
    const QString sMaterial = options->materialCode();
    const QString sSort = chkSort->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    engine::SaveDefaultsSetting(engine::kRadCorValueKey, txtRad->text());

    if (!RadCor2D(txtInitCurve->text(), txtResCurve->text(), sClosed, sSort, dRad, sExternal, sMaterial))
        return false;
    engine::RecordWorkPlane();
    engine::RecordMacro(QStringLiteral("RadCor2D"), QStringLiteral("Start"), txtInitCurve->text(), txtResCurve->text(),
                        sClosed, sSort, engine::WithDecimalPoint(txtRad->text()), sExternal, sMaterial);
    engine::RecordMacro(QStringLiteral("RadCor2D"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}

bool frmRCOR2D::RadCor2D(const QString& InitCurve, const QString& Res, const QString& sClosed, const QString& sSOrt,
                         double dRad, const QString& sExternal, const QString& sMaterial)
{
    engine::CurveOperation op;
    op.source = InitCurve;
    op.result = Res;
    op.parameters =
        modCurveIFC::CurveRadiusCorrection(core::CurrentWorkPlane, sClosed, sExternal, sMaterial, dRad, sSOrt);
    return engine::RunCurveOperation(op);
}
