#include "autoconstruct/frmScale.h"

#include "autoconstruct/CurveScaling.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Factor labels by plane: keys of the first and the second axis's factor.
const char* scaleFactorKey(QChar axis)
{
    return axis == QLatin1Char('X') ? "SCALECRV02" : axis == QLatin1Char('Y') ? "SCALECRV03" : "SCALECRV04";
}

QLineEdit* scaleFactorField(QWidget* parent)
{
    auto* field = new QLineEdit(QStringLiteral("1"), parent);
    field->setAlignment(Qt::AlignRight);
    field->setStyleSheet(QStringLiteral("color: blue"));
    return field;
}

} // namespace

frmScale::frmScale(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    const QString plane = core::CurrentWorkPlane.size() == 2 ? core::CurrentWorkPlane : QStringLiteral("XY");
    setWindowTitle(KeyText(QStringLiteral("SCALECRV"), QStringLiteral("Scale")));
    objList = new QListWidget(this);
    objList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Frame1 = new QGroupBox(KeyText(QStringLiteral("SCALECRV"), QStringLiteral("Parameters")), this);
    Check1 = new QCheckBox(KeyText(QStringLiteral("SCALECRV05"), QStringLiteral("Scale X = Scale Y")), Frame1);
    labScaleX = new QLabel(KeyText(QString::fromLatin1(scaleFactorKey(plane[0])), QStringLiteral("Scale X")), Frame1);
    labScaleY = new QLabel(KeyText(QString::fromLatin1(scaleFactorKey(plane[1])), QStringLiteral("Scale Y")), Frame1);
    labRefX = new QLabel(QStringLiteral("Ref %1:").arg(plane[0]), Frame1);
    labRefY = new QLabel(QStringLiteral("Ref %1:").arg(plane[1]), Frame1);
    txtScaleX = scaleFactorField(Frame1);
    txtScaleY = scaleFactorField(Frame1);
    txtRefX = generate::NumberField(QStringLiteral("0"), Frame1);
    txtRefY = generate::NumberField(QStringLiteral("0"), Frame1);
    cmdToFirst = new QPushButton(QStringLiteral("1"), Frame1);
    cmdToLast = new QPushButton(QStringLiteral("N"), Frame1);
    cmdApply = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Check1, 0, 0, 1, 3);
    grid->addWidget(labScaleX, 1, 0);
    grid->addWidget(txtScaleX, 1, 1);
    grid->addWidget(labScaleY, 2, 0);
    grid->addWidget(txtScaleY, 2, 1);
    grid->addWidget(labRefX, 3, 0);
    grid->addWidget(txtRefX, 3, 1);
    grid->addWidget(cmdToFirst, 3, 2);
    grid->addWidget(labRefY, 4, 0);
    grid->addWidget(txtRefY, 4, 1);
    grid->addWidget(cmdToLast, 4, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(objList);
    body->addWidget(Frame1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(engine::ButtonRow(cmdCancel, cmdApply));

    connect(objList, &QListWidget::itemClicked, this, &frmScale::objList_Click);
    connect(Check1, &QCheckBox::clicked, this, &frmScale::Check1_Click);
    connect(txtScaleX, &QLineEdit::textChanged, this, &frmScale::txtScaleX_Change);
    connect(cmdToFirst, &QPushButton::clicked, this, [this] { cmdToPoint_Click(false); });
    connect(cmdToLast, &QPushButton::clicked, this, [this] { cmdToPoint_Click(true); });
    connect(cmdApply, &QPushButton::clicked, this, &frmScale::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    cmdApply->setEnabled(false);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    objList->addItems(generate::ElementNames(d, [](const QString& t) { return t == QLatin1String("CRV"); }));
    const QList<QListWidgetItem*> own = objList->findItems(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!own.isEmpty())
        objList->setCurrentItem(own.front());
    if (!current.isEmpty())
        d.LoadPseqName(current);
    Check1->setChecked(true);
    Check1_Click();
    engine::CentreOnScreen(*this);
}

frmScale* frmScale::Open(QWidget* owner) { return generate::OpenDialog<frmScale>(owner, true); }

void frmScale::objList_Click()
{
    QListWidgetItem* item = objList->currentItem();
    if (!item)
        return;
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = item->text();
    main->Draw2D1().LoadPseqName(item->text());
    cmdApply->setEnabled(true);
    main->DrawP(false);
}

void frmScale::Check1_Click()
{
    if (Check1->isChecked())
        txtScaleY->setText(txtScaleX->text());
    txtScaleY->setEnabled(!Check1->isChecked());
}

void frmScale::txtScaleX_Change()
{
    if (Check1->isChecked())
        txtScaleY->setText(txtScaleX->text());
}

void frmScale::cmdToPoint_Click(bool last)
{
    QListWidgetItem* item = objList->currentItem();
    if (!item || objList->selectedItems().isEmpty())
        return;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(item->text()) || d.CountLines() == 0)
        return;
    const plotwerk::Point& p = d.GetPSeq()->points()[last ? d.GetPSeq()->points().size() - 1 : 0];
    double a = 0, b = 0;
    if (!generate::ModelToPlane(core::CurrentWorkPlane, p.x, p.y, p.z, a, b))
        return;
    txtRefX->setText(generate::ShownValue(a));
    txtRefY->setText(generate::ShownValue(b));
}

bool frmScale::cmdApply_Click()
{
    if (!generate::CheckNumberFields({txtScaleX, txtScaleY, txtRefX, txtRefY}))
        return false;
    const QString plane = core::CurrentWorkPlane;
    for (int row = 0; row < objList->count(); ++row) {
        QListWidgetItem* item = objList->item(row);
        if (!item->isSelected())
            continue;
        double sx = 0, sy = 0, rx = 0, ry = 0;
        generate::FieldValue(txtScaleX->text(), sx);
        generate::FieldValue(txtScaleY->text(), sy);
        generate::FieldValue(txtRefX->text(), rx);
        generate::FieldValue(txtRefY->text(), ry);
        autoconstruct::ScaleCurves1(plane, sx, sy, item->text(), rx, ry);
        engine::RecordMacro(QStringLiteral("ScaleCurves1"), QStringLiteral("Start"), plane, txtScaleX->text(),
                            txtScaleY->text(), item->text(), txtRefX->text(), txtRefY->text());
        engine::RecordMacro(QStringLiteral("ScaleCurves1"), QStringLiteral("End"));
    }
    return true;
}
