#include "engine/frmCalcVectors.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/NormalCarry.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmCalcVectors::frmCalcVectors(QWidget* parent) : EngineCurveDialog(engine::OptionPictures{}, parent)
{
    const NamesFrame names = namesFrame({QStringLiteral("CALCC01"), QStringLiteral("Names")},
                                        {QStringLiteral("CALCC02"), QStringLiteral("Initial curve")},
                                        {QStringLiteral("CALCC03"), QStringLiteral("Result curve")});
    Frame3 = names.frame;
    labInitCurve = names.labInitCurve;
    labResCurve = names.labResCurve;
    Command1 = names.equal;

    Frame2 = new QGroupBox(KeyText(QStringLiteral("CALCC08"), QStringLiteral("Others")), this);
    labThreshold = new QLabel(KeyText(QStringLiteral("CALCC09"), QStringLiteral("Eliminate points closer than")), Frame2);
    labIntermediate = new QLabel(KeyText(QStringLiteral("CALCC10"), QStringLiteral("Generate intermediate points")), Frame2);
    txtThreshold = new QComboBox(Frame2);
    txtThreshold->setEditable(true);
    txtThreshold->addItems({QString(), QStringLiteral("0.001"), QStringLiteral("0.002"), QStringLiteral("0.005"),
                            QStringLiteral("0.010"), QStringLiteral("0.020"), QStringLiteral("0.050"), QStringLiteral("0.100")});
    txtIntermediate = new QComboBox(Frame2);
    txtIntermediate->setEditable(true);
    txtIntermediate->addItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")});
    chkSort = new QCheckBox(KeyText(QStringLiteral("CALCC11"), QStringLiteral("Sort")), Frame2);
    txtMinLin = new QLineEdit(QStringLiteral("0"), Frame2);
    txtMinLin->setVisible(false);
    auto* others = new QGridLayout(Frame2);
    others->addWidget(labThreshold, 0, 0);
    others->addWidget(txtThreshold, 0, 1);
    others->addWidget(new QLabel(QStringLiteral("mm"), Frame2), 0, 2);
    others->addWidget(labIntermediate, 1, 0);
    others->addWidget(txtIntermediate, 1, 1);
    others->addWidget(chkSort, 2, 0);

    Command2 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    Command2->setShortcut(Qt::Key_Escape);
    QHBoxLayout* buttons = engine::ButtonRow(Command2, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(options);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frmCalcVectors::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmCalcVectors::OKButton_Click);

    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    loadCommon(QStringLiteral("CALCC"), current);
    engine::CentreOnScreen(*this);
}

frmCalcVectors* frmCalcVectors::Open(QWidget* owner) { return engine::OpenModeless<frmCalcVectors>(owner); }

void frmCalcVectors::Command1_Click() { txtResCurve->setText(txtInitCurve->text()); }

bool frmCalcVectors::OKButton_Click()
{
    if (selectInitialCurve() <= 2) {
        platform::MsgBox(KeyText(QStringLiteral("CALCCM01"), QStringLiteral("The initial curve must have more than 2 points!")),
                         platform::vbCritical);
        core::MacroAbortFlag = true;
        return false;
    }
    const QString sClosed = options->closedCode();
    const QString sExternal = options->externalCode();
    const QString sMaterial = options->materialCode();
    const QString sSort = chkSort->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // Fields that do not hold a number count as 0.
    double dThreshold = 0, dMinLin = 0, intermediate = 0;
    engine::IsNumericText(txtThreshold->currentText(), &dThreshold);
    engine::IsNumericText(txtMinLin->text(), &dMinLin);
    engine::IsNumericText(txtIntermediate->currentText(), &intermediate);
    qint32 iIntermediate = 0;
    if (!numtext::RoundToInt32(intermediate, &iIntermediate))
        iIntermediate = 0;

    if (!Calc2D(txtInitCurve->text(), txtResCurve->text(), sClosed, dThreshold, iIntermediate, sSort, sExternal,
                sMaterial, dMinLin))
        return false;
    engine::RecordMacro(QStringLiteral("Calc2D"), QStringLiteral("Start"), txtInitCurve->text(), txtResCurve->text(),
                        sClosed, numtext::NumberText(dThreshold), QString::number(iIntermediate), sSort, sExternal,
                        sMaterial, QString());
    engine::RecordMacro(QStringLiteral("Calc2D"), QStringLiteral("End"));
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ShowVectors"), true);
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}

bool frmCalcVectors::Calc2D(const QString& InitCurve, const QString& Res, const QString& sClosed, double dThreshold,
                            int iIntermediate, const QString& sSOrt, const QString& sExternal, const QString& sMaterial,
                            double dMinLin)
{
    engine::CurveOperation op;
    op.source = InitCurve;
    op.result = Res;
    op.parameters = modCurveIFC::CurveCalcVectors(core::CurrentWorkPlane, sClosed, sExternal, sMaterial, dThreshold,
                                                  iIntermediate, sSOrt, dMinLin);
    // The curve keeps the choice: a later comparison takes closed or open from it.
    const bool closed = sClosed == QLatin1String("Y");
    op.finish = [closed](plotwerk::ElementStore& store) { store.SetBoolProp(QStringLiteral("Closed"), closed); };
    return engine::RunCurveOperation(op);
}

bool frmCalcVectors::Calc2DEveryPoint(const QString& InitCurve, const QString& Res, const QString& sClosed,
                                      double dThreshold, const QString& sExternal, const QString& sMaterial)
{
    if (!engine::AcceptNewName(Res))
        return false;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const std::shared_ptr<const plotwerk::PSeq> source = d.PeekPseqName(InitCurve);
    if (!source) {
        engine::ReportFailure(engine::MissingElementText(InitCurve));
        return false;
    }
    std::vector<plotwerk::Point> every = source->points();
    const QString activeBefore = core::mainWindow()->ActiveName();
    // The engine's thinned result under a name of its own until every point has its normal.
    const QString thinned = engine::FreeElementName(d, InitCurve + QStringLiteral("$n"), {Res});
    if (!Calc2D(InitCurve, thinned, sClosed, dThreshold, 0, QStringLiteral("N"), sExternal, sMaterial, 0))
        return false;
    d.LoadPseqName(thinned);
    if (!engine::CarryNormals(d.GetPSeq()->points(), every, sClosed == QLatin1String("Y"))) {
        d.DeletePseqName(thinned);
        core::mainWindow()->ActiveName() = activeBefore;
        engine::ReportFailure(QStringLiteral("The normals of \"%1\" could not be given to each of its points.").arg(InitCurve));
        return false;
    }
    d.GetPSeq()->points() = std::move(every);
    d.SavePseq(Res);
    d.LoadPseqName(Res);
    core::mainWindow()->ActiveName() = Res;
    return true;
}
