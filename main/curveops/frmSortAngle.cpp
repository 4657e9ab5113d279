#include "curveops/frmSortAngle.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/CentreElements.h"
#include "curveops/PointSorting.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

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

QLineEdit* sortAngleNumberBox(QWidget* parent)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setAlignment(Qt::AlignRight);
    box->setStyleSheet(QStringLiteral("color: blue"));
    return box;
}

} // namespace

frmSortAngle::frmSortAngle(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(engine::KeyText(QStringLiteral("CRVSORTA"), QStringLiteral("Dialog Caption")));
    ObjList = new QListWidget(this);
    ObjList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Frame1 = new QGroupBox(engine::KeyText(QStringLiteral("CRVSORTA01"), QStringLiteral("Parameters")), this);
    labRotAng = new QLabel(engine::KeyText(QStringLiteral("CRVSORTA02"), QStringLiteral("Angle")), Frame1);
    txtRotAng = sortAngleNumberBox(Frame1);
    labRefPoint = new QLabel(engine::KeyText(QStringLiteral("CRVSORTA03"), QStringLiteral("Rotation center")), Frame1);
    txtX = sortAngleNumberBox(Frame1);
    txtY = sortAngleNumberBox(Frame1);
    Combo1 = new QComboBox(Frame1);
    cmdApply = new QPushButton(engine::KeyText(QStringLiteral("G08"), QStringLiteral("OK")), this);
    cmdCancel = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labRotAng, 0, 0);
    grid->addWidget(txtRotAng, 0, 1);
    grid->addWidget(labRefPoint, 1, 0);
    grid->addWidget(txtX, 1, 1);
    grid->addWidget(txtY, 1, 2);
    grid->addWidget(Combo1, 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ObjList);
    layout->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // Load: the curves, with the current one selected when it is a curve, and the centres.
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    const bool currentIsCurve = d.HasPseqName(current) && d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV");
    ObjList->addItems(engine::CurveNames());
    cmdApply->setEnabled(false);
    if (currentIsCurve) {
        const auto found = ObjList->findItems(current, Qt::MatchExactly);
        if (!found.isEmpty()) {
            found.front()->setSelected(true);
            cmdApply->setEnabled(true);
        }
    }
    Combo1->addItems(CentreElementNames());
    Combo1->setCurrentIndex(-1);

    connect(ObjList, &QListWidget::itemClicked, this, [this] { ObjList_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { Combo1_Click(i); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

void frmSortAngle::ObjList_Click()
{
    if (QListWidgetItem* item = ObjList->currentItem()) {
        engine::ShowAsActive(item->text());
        cmdApply->setEnabled(true);
    }
}

void frmSortAngle::Combo1_Click(int index)
{
    if (index < 0)
        return;
    SetCentreFields(Combo1->itemText(index), *txtX, *txtY);
}

void frmSortAngle::cmdApply_Click()
{
    for (int i = 0; i < ObjList->count(); ++i) {
        QListWidgetItem* item = ObjList->item(i);
        if (!item->isSelected())
            continue;
        const QString plane = core::CurrentWorkPlane;
        if (!SortToAngle(plane, txtRotAng->text(), txtX->text(), txtY->text(), item->text()))
            continue;  // reported; a curve that was not sorted records nothing
        engine::RecordMacro(QStringLiteral("SortToAngle"), QStringLiteral("Start"), plane,
                            txtRotAng->text(), txtX->text(), txtY->text(), item->text());
        engine::RecordMacro(QStringLiteral("SortToAngle"), QStringLiteral("End"));
    }
}

} // namespace curveops
