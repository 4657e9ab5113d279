#include "generate/frmGenSpiral.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"
#include "generate/HelixCurve.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


frmGenSpiral::frmGenSpiral(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Generate Spiral"));
    Frame2 = new QGroupBox(QStringLiteral("Source point"), this);
    List1 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List1);
    Frame1 = new QGroupBox(QStringLiteral("Parameters"), this);
    txtResName = new QLineEdit(Frame1);
    txtResName->setAlignment(Qt::AlignRight);
    txtPitch = generate::NumberField(QStringLiteral("100"), Frame1);
    txtZMax = generate::NumberField(QStringLiteral("0"), Frame1);
    txtZMin = generate::NumberField(QStringLiteral("-100"), Frame1);
    txtDens = generate::NumberField(QStringLiteral("1"), Frame1);
    auto* grid = new QGridLayout(Frame1);
    const struct {
        const char* label;
        QLineEdit* field;
    } rows[] = {{"Name", txtResName},   {"Axial Pitch", txtPitch},       {"Z Max", txtZMax},
                {"Z Min", txtZMin},     {"Density pt/deg", txtDens}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QLatin1String(row.label), Frame1), r, 0);
        grid->addWidget(row.field, r++, 1);
    }
    Option1[0] = new QRadioButton(QStringLiteral("Right"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Left"), Frame1);
    grid->addWidget(Option1[0], r, 0);
    grid->addWidget(Option1[1], r, 1);
    Option1[1]->setChecked(true);
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("G22"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    List1->addItems(generate::ElementNames(d, [](const QString& t) { return t == QLatin1String("PNT"); }));
    d.LoadPseqName(current);
    ProposeResName();
    OKButton->setEnabled(false);
    connect(List1, &QListWidget::itemClicked, this, [this] { OKButton->setEnabled(true); });
    connect(OKButton, &QPushButton::clicked, this, &frmGenSpiral::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmGenSpiral* frmGenSpiral::Open(QWidget* owner)
{
    if (!PlaneAccepted())
        return nullptr;
    auto* dialog = generate::OpenDialog<frmGenSpiral>(owner, false);
    dialog->move(0, 0);
    return dialog;
}

bool frmGenSpiral::PlaneAccepted()
{
    if (core::CurrentWorkPlane == QLatin1String("XY"))
        return true;
    platform::MsgBox(QStringLiteral("This function works only in XY plane!"), platform::vbOKOnly);
    return false;
}

void frmGenSpiral::ProposeResName()
{
    txtResName->setText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), QStringLiteral("CRV")));
}

bool frmGenSpiral::OKButton_Click()
{
    const QListWidgetItem* source = List1->currentItem();
    if (!source)
        return false;
    const QString hand = Option1[0]->isChecked() ? QStringLiteral("R") : QStringLiteral("L");
    if (!generate::GenerateSpiral(source->text(), txtResName->text(), txtPitch->text(), txtZMax->text(),
                                  txtZMin->text(), txtDens->text(), hand))
        return false;
    accept();
    return true;
}
