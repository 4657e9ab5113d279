#include "curveops/frmADJCON.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/CentreElements.h"
#include "curveops/ConicalProjection.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

QLineEdit* coneNumberBox(const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setAlignment(Qt::AlignRight);
    box->setStyleSheet(QStringLiteral("color: blue"));
    core::AttachExpressionBuilder(box);
    return box;
}

} // namespace

frmADJCON::frmADJCON(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("ADJCON"), QStringLiteral("Dialog Caption")));
    ObjList = new QListWidget(this);
    ObjList->setSelectionMode(QAbstractItemView::SingleSelection);
    Frame1 = new QGroupBox(this);
    labResName = new QLabel(KeyText(QStringLiteral("ADJCON01"), QStringLiteral("Result Name")), Frame1);
    txtResName = new QLineEdit(Frame1);
    Command1 = new QPushButton(QStringLiteral("="), Frame1);
    labConeAngle = new QLabel(KeyText(QStringLiteral("ADJCON02"), QStringLiteral("Cone Angle")), Frame1);
    txtConeAngle = coneNumberBox(QString(), Frame1);
    cmdX2 = new QPushButton(QStringLiteral("x2"), Frame1);
    labDir = new QLabel(KeyText(QStringLiteral("ADJCON03"), QStringLiteral("Cone direction")), Frame1);
    comboDir = new QComboBox(Frame1);
    labHeight = new QLabel(KeyText(QStringLiteral("ADJCON04"), QStringLiteral("Height")), Frame1);
    txtHeight = coneNumberBox(QStringLiteral("0"), Frame1);
    labRefPoint = new QLabel(KeyText(QStringLiteral("ADJCON05"), QStringLiteral("Center")), Frame1);
    txtX = coneNumberBox(QStringLiteral("0"), Frame1);
    txtY = coneNumberBox(QStringLiteral("0"), Frame1);
    Combo1 = new QComboBox(Frame1);
    cmdApply = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("OK")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    for (QPushButton* b : {Command1, cmdX2, cmdApply, cmdCancel})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labResName, 0, 0);
    grid->addWidget(txtResName, 0, 1, 1, 2);
    grid->addWidget(Command1, 0, 3);
    grid->addWidget(labConeAngle, 1, 0);
    grid->addWidget(txtConeAngle, 1, 1, 1, 2);
    grid->addWidget(cmdX2, 1, 3);
    grid->addWidget(labDir, 2, 0);
    grid->addWidget(comboDir, 2, 1, 1, 2);
    grid->addWidget(labHeight, 3, 0);
    grid->addWidget(txtHeight, 3, 1, 1, 2);
    grid->addWidget(labRefPoint, 4, 0);
    grid->addWidget(txtX, 4, 1);
    grid->addWidget(txtY, 4, 2);
    grid->addWidget(Combo1, 5, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ObjList);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(cmdCancel, cmdApply));

    // Load: the curves, with the current one chosen when it is a curve, the centres and the
    // directions of the work plane.
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    const bool currentIsCurve =
        d.HasPseqName(current) && d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV");
    cmdApply->setEnabled(false);
    ObjList->addItems(engine::CurveNames());
    if (currentIsCurve) {
        const auto found = ObjList->findItems(current, Qt::MatchExactly);
        if (!found.isEmpty()) {
            ObjList->setCurrentItem(found.front());
            selectCurve(current);
        }
    }
    Combo1->addItems(CentreElementNames());
    Combo1->setCurrentIndex(-1);
    comboDir->addItems(ConeDirectionsFor(core::CurrentWorkPlane));
    comboDir->setCurrentIndex(0);

    connect(ObjList, &QListWidget::itemClicked, this, [this] { ObjList_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { Combo1_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = ObjList->currentItem())
            txtResName->setText(item->text());
    });
    connect(cmdX2, &QPushButton::clicked, this, [this] { cmdX2_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

void frmADJCON::selectCurve(const QString& name)
{
    cmdApply->setEnabled(true);
    txtResName->setText(name + QStringLiteral("_ConProj"));
    txtHeight->setText(ConeSectionHeightText(name, core::CurrentWorkPlane));
    core::mainWindow()->Draw2D1().LoadPseqName(name);
}

void frmADJCON::ObjList_Click()
{
    if (QListWidgetItem* item = ObjList->currentItem()) {
        engine::ShowAsActive(item->text());
        selectCurve(item->text());
    }
}

void frmADJCON::Combo1_Click(int index)
{
    if (index < 0)
        return;
    SetCentreFields(Combo1->itemText(index), *txtX, *txtY);
}

void frmADJCON::cmdX2_Click()
{
    const modOthers::ExpressionValue v = modOthers::EvaluateAngleText(txtConeAngle->text());
    // With "." whatever the locale: the angle text is read by the expression evaluator.
    if (!v.isError())
        txtConeAngle->setText(numtext::NumberText(2.0 * v.toDouble()));
}

void frmADJCON::cmdApply_Click()
{
    QListWidgetItem* item = ObjList->currentItem();
    if (!item)
        return;
    const QString curve = item->text();
    if (core::MacroRecordingFlag) {
        engine::RecordMacro(QStringLiteral("ConicalProjection"), QStringLiteral("Start"), curve, txtResName->text(),
                            txtConeAngle->text(), comboDir->currentText(), txtHeight->text(), txtX->text(),
                            txtY->text());
        engine::RecordMacro(QStringLiteral("ConicalProjection"), QStringLiteral("End"));
    }
    MyAdjCon(curve, txtResName->text(), txtConeAngle->text(), comboDir->currentText(), txtHeight->text(),
             txtX->text(), txtY->text());
    core::mainWindow()->DrawP(false);
}

} // namespace curveops
