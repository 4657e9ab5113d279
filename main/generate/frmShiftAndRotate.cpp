#include "generate/frmShiftAndRotate.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/BestFitElement.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/frmBFIT2D.h"
#include "generate/TransformWorkers.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

bool isCurveType(const QString& t) { return t == QLatin1String("CRV"); }

QStringList bestFitElementNames()
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    QStringList names;
    for (int i = 1; i <= d.CountPSeq(); ++i)
        if (const auto e = d.PeekPseq(i); e && e->EleType == QLatin1String("LIN") && !e->Rif.isEmpty())
            names << e->PSeqName;
    return names;
}

} // namespace

frmShiftAndRotate::frmShiftAndRotate(QWidget* parent)
    : ElementListDialog(KeyText(QStringLiteral("CRVSHIFTROT"), QStringLiteral("Shift and rotate")),
                        KeyText(QStringLiteral("CRVROT01"), QStringLiteral("Parameters")), isCurveType, parent)
{
    Option1[0] = new QRadioButton(QStringLiteral("Use Input data"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Use BF Data"), Frame1);
    Frame3 = new QFrame(Frame1);
    labShift = new QLabel(KeyText(QStringLiteral("CRVSHIFTROT01"), QStringLiteral("Shift ")), Frame3);
    txtShiftX = generate::NumberField(QStringLiteral("0"), Frame3);
    txtShiftY = generate::NumberField(QStringLiteral("0"), Frame3);
    txtShiftZ = generate::NumberField(QStringLiteral("0"), Frame3);
    Label1 = new QLabel(QStringLiteral("Rotation center (X,Y,Z)"), Frame3);
    txtX = generate::NumberField(QStringLiteral("0"), Frame3);
    txtY = generate::NumberField(QStringLiteral("0"), Frame3);
    txtZ = generate::NumberField(QStringLiteral("0"), Frame3);
    labRotAng = new QLabel(KeyText(QStringLiteral("CRVROT03"), QStringLiteral("Angle")), Frame3);
    txtRotAng = generate::NumberField(QStringLiteral("0"), Frame3);
    Command1->setParent(Frame3);
    auto* typed = new QGridLayout(Frame3);
    typed->addWidget(labShift, 0, 0);
    typed->addWidget(txtShiftX, 0, 1);
    typed->addWidget(txtShiftY, 0, 2);
    typed->addWidget(txtShiftZ, 0, 3);
    typed->addWidget(Label1, 1, 0);
    typed->addWidget(txtX, 1, 1);
    typed->addWidget(txtY, 1, 2);
    typed->addWidget(txtZ, 1, 3);
    typed->addWidget(labRotAng, 2, 0);
    typed->addWidget(txtRotAng, 2, 1);
    typed->addWidget(Command1, 2, 3);

    Frame4 = new QFrame(Frame1);
    ObjListBF = new QListWidget(Frame4);
    labBF_X = new QLabel(QStringLiteral("-"), Frame4);
    labBF_Y = new QLabel(QStringLiteral("-"), Frame4);
    labBF_R = new QLabel(QStringLiteral("-"), Frame4);
    auto* bf = new QGridLayout(Frame4);
    bf->addWidget(ObjListBF, 0, 0, 3, 1);
    bf->addWidget(labBF_X, 0, 1);
    bf->addWidget(labBF_Y, 1, 1);
    bf->addWidget(labBF_R, 2, 1);
    ObjListBF->addItems(bestFitElementNames());

    auto* pages = new QVBoxLayout(Frame1);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    pages->addLayout(options);
    pages->addWidget(Frame3);
    pages->addWidget(Frame4);

    Frame2 = new QGroupBox(QStringLiteral("Best-fit"), this);
    Check1 = new QCheckBox(QStringLiteral("Additional Best-fit on"), Frame2);
    Combo1 = new QComboBox(Frame2);
    Combo1->addItems(engine::CurveNames());
    Combo1->setCurrentIndex(-1);
    auto* extra = new QHBoxLayout(Frame2);
    extra->addWidget(Check1);
    extra->addWidget(Combo1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, Frame2);

    Option1[0]->setChecked(true);
    Option1_Click();
    cmdApply->setEnabled(false);
    Check1->setChecked(false);
    Combo1->setVisible(false);
    Frame2->setVisible(ObjList->selectedItems().size() == 1);

    connect(Option1[0], &QRadioButton::toggled, this, &frmShiftAndRotate::Option1_Click);
    connect(Check1, &QCheckBox::toggled, this, &frmShiftAndRotate::Check1_Click);
    connect(ObjList, &QListWidget::itemSelectionChanged, this, &frmShiftAndRotate::objList_Click);
    connect(ObjListBF, &QListWidget::itemClicked, this, &frmShiftAndRotate::ObjListBF_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmShiftAndRotate::cmdApply_Click);
    connect(Command1, &QPushButton::clicked, this, &frmShiftAndRotate::Command1_Click);
    engine::CentreOnScreen(*this);
}

frmShiftAndRotate* frmShiftAndRotate::Open(QWidget* owner)
{
    return generate::OpenDialog<frmShiftAndRotate>(owner, true);
}

void frmShiftAndRotate::done(int r)
{
    busy_.release();
    core::mainWindow()->DrawP(false);
    QDialog::done(r);
}

void frmShiftAndRotate::Option1_Click()
{
    Frame3->setVisible(Option1[0]->isChecked());
    Frame4->setVisible(!Option1[0]->isChecked());
}

void frmShiftAndRotate::Check1_Click() { Combo1->setVisible(Check1->isChecked()); }

void frmShiftAndRotate::objList_Click()
{
    cmdApply->setEnabled(true);
    const bool one = ObjList->selectedItems().size() == 1;
    Frame2->setVisible(one);
    if (!one)
        Check1->setChecked(false);
}

void frmShiftAndRotate::ObjListBF_Click()
{
    const QListWidgetItem* item = ObjListBF->currentItem();
    if (!item)
        return;
    const QString name = item->text(), plane = core::CurrentWorkPlane;
    engine::ShowAsActive(name);
    engine::BestFitMove move;
    const core::WorkPlaneProps* wp = core::workPlaneProps(plane);
    if (!wp || !engine::ReadBestFitElement(core::mainWindow()->Draw2D1(), name, plane, move))
        return;
    const auto key = [](const QString& axis) {
        const QString k = axis == QLatin1String("X") ? QStringLiteral("SHFCRV03")
            : axis == QLatin1String("Y")              ? QStringLiteral("SHFCRV04")
                                                      : QStringLiteral("SHFCRV05");
        return KeyText(k, QStringLiteral("Shift ") + axis);
    };
    labBF_X->setText(key(wp->first) + QLatin1Char(' ') + modOthers::ShownNumber(move.A));
    labBF_Y->setText(key(wp->second) + QLatin1Char(' ') + modOthers::ShownNumber(move.B));
    labBF_R->setText(KeyText(QStringLiteral("CRVROT03"), QStringLiteral("Angle")) + QLatin1Char(' ')
                     + modOthers::ShownNumber(move.C) + QLatin1Char(' ') + KeyText(QStringLiteral("G03"), QStringLiteral("deg")));
}

bool frmShiftAndRotate::applyTo(const QString& name, bool bestFitAfter)
{
    const QString plane = core::CurrentWorkPlane;
    if (Option1[0]->isChecked()) {
        if (!generate::ShiftCurves1Text(txtShiftX->text(), txtShiftY->text(), txtShiftZ->text(), name))
            return false;
        engine::RecordMacro(QStringLiteral("ShiftCurves1"), QStringLiteral("Start"), txtShiftX->text(),
                            txtShiftY->text(), txtShiftZ->text(), name);
        engine::RecordMacro(QStringLiteral("ShiftCurves1"), QStringLiteral("End"));
        if (!generate::RotateCurves1Text(plane, txtRotAng->text(), txtX->text(), txtY->text(), txtZ->text(), name))
            return false;
        engine::RecordMacro(QStringLiteral("RotateCurves1"), QStringLiteral("Start"), plane, txtRotAng->text(),
                            txtX->text(), txtY->text(), txtZ->text(), name);
        engine::RecordMacro(QStringLiteral("RotateCurves1"), QStringLiteral("End"));
    } else {
        const QString bf = ObjListBF->currentItem()->text();
        if (!generate::ShiftCurves2(plane, bf, name, false, true))
            return false;
        engine::RecordMacro(QStringLiteral("ShiftCurves2"), QStringLiteral("Start"), plane, bf, name);
        engine::RecordMacro(QStringLiteral("ShiftCurves2"), QStringLiteral("End"));
        if (!generate::RotateCurves2(plane, bf, name, false, true))
            return false;
        engine::RecordMacro(QStringLiteral("RotateCurves2"), QStringLiteral("Start"), plane, bf, name);
        engine::RecordMacro(QStringLiteral("RotateCurves2"), QStringLiteral("End"));
    }
    if (!bestFitAfter)
        return true;
    const QString nominal = Combo1->currentText();
    if (!frmBFIT2D::BestFit(name, nominal, name, 0, 1, 1, 1, 0, this))
        return false;
    engine::RecordMacro(QStringLiteral("BestFit2D"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  BestFit2D"), QStringLiteral("Names"), name, nominal, name);
    engine::RecordMacro(QStringLiteral("  BestFit2D"), QStringLiteral("Parameters"), QStringLiteral("0"),
                        QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("BestFit2D"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    return true;
}

bool frmShiftAndRotate::cmdApply_Click()
{
    if (Option1[0]->isChecked()) {
        if (!generate::CheckNumberFields({txtShiftX, txtShiftY, txtShiftZ, txtRotAng, txtX, txtY, txtZ}))
            return false;
    } else if (!ObjListBF->currentItem()) {
        return false;
    }
    const bool bestFitAfter =
        Check1->isChecked() && Combo1->currentIndex() >= 0 && ObjList->selectedItems().size() == 1;
    return generate::ForEachSelected(ObjList, [&](const QString& name) { return applyTo(name, bestFitAfter); });
}

bool frmShiftAndRotate::Command1_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    // A feature point gets a "+" marker, its new place an arrow from it.
    const auto pick = [&](const QString& prompt, const core::PickResult* anchor, core::PickResult& p) {
        if (!generate::PickOnDrawing(this, prompt, anchor, p))
            return false;
        if (anchor)
            d.DRAWARROW(anchor->planeX, anchor->planeY, p.planeX, p.planeY, 1, 255);
        else
            d.DRAWPNT(p.planeX, p.planeY, QStringLiteral("+"), 0.02, 255);
        return true;
    };
    const QString first = QStringLiteral("Select First Point!"), next = QStringLiteral("Select the same point new location!");
    core::PickResult p1, n1, p2, n2;
    if (!pick(first, nullptr, p1))
        return false;
    main->DrawP(false);
    d.DRAWPNT(p1.planeX, p1.planeY, QStringLiteral("+"), 0.02, 255);
    if (!pick(next, &p1, n1) || !pick(first, nullptr, p2) || !pick(next, &p2, n2))
        return false;
    double angle = 0;
    if (!generate::PickedPairsAngle(p1.planeX, p1.planeY, p2.planeX, p2.planeY, n1.planeX, n1.planeY, n2.planeX,
                                    n2.planeY, angle)) {
        engine::ReportFailure(QStringLiteral("The first and the second point lie on one spot: they give no direction."),
                              platform::vbExclamation);
        return false;
    }
    txtShiftX->setText(generate::ShownValue(n1.x - p1.x));
    txtShiftY->setText(generate::ShownValue(n1.y - p1.y));
    txtShiftZ->setText(generate::ShownValue(n1.z - p1.z));
    txtX->setText(generate::ShownValue(n1.x));
    txtY->setText(generate::ShownValue(n1.y));
    txtZ->setText(generate::ShownValue(n1.z));
    txtRotAng->setText(generate::ShownValue(angle));
    return true;
}
