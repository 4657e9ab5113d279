#include "engine/frmADJCYL.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogPictures.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/frmCalcVectors.h"
#include "platform/msgbox/MsgBox.h"

#include <QFont>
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

// A field of an expression: blue, right-aligned, "0" at opening.
void expressionField(QLineEdit* field)
{
    field->setText(QStringLiteral("0"));
    field->setAlignment(Qt::AlignRight);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    field->setPalette(pal);
}

} // namespace

frmADJCYL::frmADJCYL(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("ROTTOPLA"), QStringLiteral("Dialog Caption")));
    labCRV = new QLabel(KeyText(QStringLiteral("ROTTOPLA01"), QStringLiteral("Curve Name")), this);
    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("="), this);
    QFont bold = Command1->font();
    bold.setPointSize(12);
    bold.setBold(true);
    Command1->setFont(bold);
    labResCurve = new QLabel(QStringLiteral("Result Name"), this);
    txtResCurve = new QLineEdit(this);

    Frame2 = new QGroupBox(KeyText(QStringLiteral("ROTTOPLA02"), QStringLiteral("Rotation Axis")), this);
    Frame2->setEnabled(false);
    auto* axes = new QHBoxLayout(Frame2);
    const char* axisNames[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        Option1[k] = new QRadioButton(QLatin1String(axisNames[k]), Frame2);
        axes->addWidget(Option1[k]);
    }

    Frame4 = new QGroupBox(KeyText(QStringLiteral("ROTTOPLA03"), QStringLiteral("Helix pitch")), this);
    engine::FieldOptionsFrame(Frame4, txtHelixAngle, Option2, KeyText(QStringLiteral("G18"), QStringLiteral("Left Helix")),
                              KeyText(QStringLiteral("G19"), QStringLiteral("Right Helix")), ImgHel);
    expressionField(txtHelixAngle);

    Frame3 = new QGroupBox(KeyText(QStringLiteral("ROTTOPLA04"), QStringLiteral("Adjust to")), this);
    txtPlaneAngle = new QLineEdit(Frame3);
    expressionField(txtPlaneAngle);
    (new QVBoxLayout(Frame3))->addWidget(txtPlaneAngle);

    Frame5 = new QGroupBox(KeyText(QStringLiteral("ROTTOPLA05"), QStringLiteral("Radius correction value")), this);
    QGridLayout* radius = engine::FieldOptionsFrame(Frame5, txtPrbRad, optMatLR, QStringLiteral("Material Left"),
                                                    QStringLiteral("Material Right"), imgMat);
    expressionField(txtPrbRad);
    Label1 = new QLabel(QStringLiteral("Material side is reffered to \"0 deg\" position!"), Frame5);
    radius->addWidget(Label1, 3, 0, 1, 2);

    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);

    auto* grid = new QGridLayout;
    grid->addWidget(labCRV, 0, 0);
    grid->addWidget(List1, 1, 0, 3, 1);
    grid->addWidget(Command1, 1, 1);
    grid->addWidget(labResCurve, 0, 2);
    grid->addWidget(txtResCurve, 1, 2);
    grid->addWidget(Frame2, 2, 2);
    grid->addWidget(Frame4, 4, 0);
    grid->addWidget(Frame3, 4, 2);
    grid->addWidget(Frame5, 5, 0, 1, 3);
    QHBoxLayout* buttons = engine::ButtonRow(CancelButton, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(List1, &QListWidget::itemClicked, this, &frmADJCYL::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmADJCYL::Command1_Click);
    for (int k = 0; k < 2; ++k) {
        connect(Option2[k], &QRadioButton::clicked, this, &frmADJCYL::Option2_Click);
        connect(optMatLR[k], &QRadioButton::clicked, this, &frmADJCYL::optMatLR_Click);
    }
    connect(txtHelixAngle, &QLineEdit::textChanged, this, &frmADJCYL::txtHelixAngle_Change);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmADJCYL::OKButton_Click);

    // Opening.
    engine::PlaceTopLeft(*this);
    txtResCurve->setText(engine::ProposeResultName());
    OKButton->setEnabled(false);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    const QStringList curves = engine::CurveNames();
    List1->addItems(curves);
    const int at = curves.indexOf(current);
    if (at >= 0) {
        List1->setCurrentRow(at);
        OKButton->setEnabled(true);
    }
    const QString plane = core::CurrentWorkPlane;
    Option1[plane == QLatin1String("YZ") ? 1 : plane == QLatin1String("ZX") ? 2 : 0]->setChecked(true);
    Option2[0]->setChecked(true);
    Option2_Click();
    optMatLR[0]->setChecked(true);
    optMatLR_Click();
    txtHelixAngle_Change();
}

frmADJCYL* frmADJCYL::Open(QWidget* owner)
{
    auto* dialog = new frmADJCYL(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmADJCYL::List1_Click() { OKButton->setEnabled(List1->currentItem() != nullptr); }

void frmADJCYL::Command1_Click()
{
    if (const QListWidgetItem* item = List1->currentItem())
        txtResCurve->setText(item->text());
}

void frmADJCYL::Option2_Click()
{
    imgHelPicture = Option2[0]->isChecked() ? 1101 : 1102;
    ImgHel->setPixmap(engine::DialogPicture(imgHelPicture));
}

void frmADJCYL::optMatLR_Click()
{
    imgMatPicture = optMatLR[0]->isChecked() ? 1104 : 1105;
    imgMat->setPixmap(engine::DialogPicture(imgMatPicture));
}

void frmADJCYL::txtHelixAngle_Change()
{
    const modOthers::ExpressionValue pitch = modOthers::EvaluateExpression(txtHelixAngle->text());
    if (pitch == "Error")
        return;
    const bool helix = pitch.toDouble() != 0;
    Option2[0]->setVisible(helix);
    Option2[1]->setVisible(helix);
    ImgHel->setVisible(helix);
}

bool frmADJCYL::OKButton_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return false;
    double values[3] = {0, 0, 0};
    QLineEdit* fields[3] = {txtHelixAngle, txtPlaneAngle, txtPrbRad};
    for (int k = 0; k < 3; ++k) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(fields[k]->text());
        if (v == "Error") {
            platform::MsgBox(KeyText(QStringLiteral("G35"), QStringLiteral("Invalid value!")));
            fields[k]->setFocus();
            fields[k]->selectAll();
            return false;
        }
        values[k] = v.toDouble();
    }
    const QString axis = Option1[1]->isChecked() ? QStringLiteral("Y") : Option1[2]->isChecked() ? QStringLiteral("Z") : QStringLiteral("X");
    const QString hand = Option2[0]->isChecked() ? QStringLiteral("L") : QStringLiteral("R");
    const QString material = optMatLR[0]->isChecked() ? QStringLiteral("L") : QStringLiteral("R");
    const QString source = item->text();
    if (!RotateToPlane(source, txtResCurve->text(), axis, values[0], hand, values[1], material, values[2]))
        return false;
    engine::RecordMacro(QStringLiteral("RotateToPlane"), QStringLiteral("Start"), source, txtResCurve->text(), axis,
                        txtHelixAngle->text(), hand, txtPlaneAngle->text(), material, txtPrbRad->text());
    engine::RecordMacro(QStringLiteral("RotateToPlane"), QStringLiteral("End"));
    txtResCurve->setText(engine::ProposeResultName());
    return true;
}

double frmADJCYL::PlaneOffset(const QString& RotAxis, const QString& plane)
{
    const bool across = (RotAxis == QLatin1String("Y") && plane == QLatin1String("XY"))
        || (RotAxis == QLatin1String("Z") && plane == QLatin1String("YZ"))
        || (RotAxis == QLatin1String("X") && plane == QLatin1String("ZX"));
    return across ? -90.0 : 0.0;
}

bool frmADJCYL::RotateToPlane(const QString& SourceName, const QString& ResName, const QString& RotAxis,
                              double HelixPitch, const QString& HelixHand, double PlaneAngle, const QString& sMaterial,
                              double PrbRad)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.HasPseqName(SourceName)) {
        engine::ReportFailure(engine::MissingElementText(SourceName));
        return false;
    }
    const double offset = PlaneOffset(RotAxis, core::CurrentWorkPlane);
    // The turned copy bears a name no element of the document has, and lives only until the
    // engine has answered.
    const QString copy = engine::FreeElementName(d, SourceName + QLatin1Char('$'), {ResName});
    modOthers::CopyElementFromControl(SourceName, copy, d, d);
    d.LoadPseqName(copy);
    d.ADJCYL(RotAxis, HelixPitch, HelixHand, offset);
    const bool ok = frmCalcVectors::Calc2D(copy, ResName, QStringLiteral("N"), 0.005, 0, QStringLiteral("N"),
                                           QStringLiteral("Y"), sMaterial, 0);
    d.DeletePseqName(copy);
    if (!ok)
        return false;
    d.LoadPseqName(ResName);
    core::mainWindow()->ActiveName() = ResName;
    d.IJtoIJK(HelixPitch, HelixHand, RotAxis, QStringLiteral("AX"));
    if (PrbRad != 0)
        d.ShiftNor(-PrbRad);
    d.ADJCYL(RotAxis, HelixPitch, HelixHand, PlaneAngle - offset);
    core::mainWindow()->List_UpDate();
    return true;
}
