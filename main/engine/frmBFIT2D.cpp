#include "engine/frmBFIT2D.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogPictures.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCurveDialog.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmBFIT2D::frmBFIT2D(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString measured = d.GetPSeqName();
    const bool closed = d.GetBoolProp(QStringLiteral("Closed"));

    Frame3 = new QGroupBox(KeyText(QStringLiteral("BFIT01"), QStringLiteral("Names")), this);
    labMeaName = new QLabel(KeyText(QStringLiteral("BFIT02"), QStringLiteral("Measured curve")), Frame3);
    labInitCurve = new QLabel(KeyText(QStringLiteral("BFIT03"), QStringLiteral("Nominal curve")), Frame3);
    labResCurve = new QLabel(KeyText(QStringLiteral("BFIT04"), QStringLiteral("Result curve")), Frame3);
    txtInitCurve = new QLineEdit(Frame3);
    txtInitCurve->setReadOnly(true);
    txtInitCurve->setEnabled(false);
    txtInitCurve->setFrame(false);
    comboMeaName = new QListWidget(Frame3);
    txtResCurve = new QLineEdit(Frame3);
    cmdEqual = new QPushButton(QStringLiteral("="), Frame3);
    for (int k = 1; k <= 7; ++k) {
        Image[k] = new QLabel(this);
        Image[k]->setFixedSize(43, 43);
        Image[k]->setPixmap(engine::DialogPicture(1200 + k));
    }
    Image[0] = nullptr;
    auto* names = new QGridLayout(Frame3);
    names->addWidget(labMeaName, 0, 0);
    names->addWidget(labInitCurve, 0, 2);
    names->addWidget(txtInitCurve, 1, 0);
    names->addWidget(comboMeaName, 1, 2, 3, 1);
    names->addWidget(labResCurve, 2, 0);
    names->addWidget(txtResCurve, 3, 0);
    names->addWidget(cmdEqual, 3, 1);
    names->addWidget(Image[7], 1, 1);

    Frame1 = new QGroupBox(KeyText(QStringLiteral("BFIT05"), QStringLiteral("Parameters")), this);
    Combo1 = new QComboBox(Frame1);
    Combo1->addItems({QStringLiteral("Points-to-curve"), QStringLiteral("Point-to-point")});
    chkClosed = new QCheckBox(KeyText(QStringLiteral("BFIT06"), QStringLiteral("Closed")), Frame1);
    chkXShift = new QCheckBox(KeyText(QStringLiteral("BFIT07"), QStringLiteral("Allow X shift")), Frame1);
    chkYShift = new QCheckBox(KeyText(QStringLiteral("BFIT08"), QStringLiteral("Allow Y shift")), Frame1);
    chkRot = new QCheckBox(KeyText(QStringLiteral("BFIT09"), QStringLiteral("Allow rotation")), Frame1);
    auto* parameters = new QGridLayout(Frame1);
    parameters->addWidget(Combo1, 0, 0);
    parameters->addWidget(chkClosed, 1, 0);
    QCheckBox* boxes[3] = {chkXShift, chkYShift, chkRot};
    for (int k = 0; k < 3; ++k) {
        parameters->addWidget(boxes[k], k, 1);
        // Both pictures of a pair share one place.
        parameters->addWidget(Image[k + 1], k, 2);
        parameters->addWidget(Image[k + 4], k, 2);
    }

    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    Command1 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    QHBoxLayout* buttons = engine::ButtonRow(Command1, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    connect(comboMeaName, &QListWidget::itemClicked, this, &frmBFIT2D::comboMeaName_Click);
    connect(Combo1, &QComboBox::activated, this, &frmBFIT2D::Combo1_Click);
    connect(chkXShift, &QCheckBox::clicked, this, &frmBFIT2D::chkXShift_Click);
    connect(chkYShift, &QCheckBox::clicked, this, &frmBFIT2D::chkYShift_Click);
    connect(chkRot, &QCheckBox::clicked, this, &frmBFIT2D::chkRot_Click);
    connect(cmdEqual, &QPushButton::clicked, this, &frmBFIT2D::cmdEqual_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmBFIT2D::OKButton_Click);

    setWindowTitle(engine::KeyTextWithName(QStringLiteral("BFIT"), QStringLiteral("%"), measured));
    txtInitCurve->setText(measured);
    txtResCurve->setText(engine::ProposeResultName());
    comboMeaName->addItems(engine::CurveNames(measured));
    d.LoadPseqName(measured);
    for (int k = 4; k <= 6; ++k)
        Image[k]->setVisible(false);
    chkClosed->setChecked(closed);
    chkXShift->setChecked(true);
    chkYShift->setChecked(true);
    chkRot->setChecked(true);
    Combo1->setCurrentIndex(0);
    engine::CentreOnScreen(*this);
}

int frmBFIT2D::Open(QWidget* owner)
{
    if (!engine::EngineCurveDialog::CurrentIsCurve())
        return -1;
    frmBFIT2D dialog(owner);
    return dialog.exec();
}

void frmBFIT2D::comboMeaName_Click()
{
    if (const QListWidgetItem* item = comboMeaName->currentItem())
        engine::ShowAsActive(item->text());
}

void frmBFIT2D::Combo1_Click() { chkClosed->setVisible(Combo1->currentIndex() != 1); }

void frmBFIT2D::chkXShift_Click()
{
    Image[1]->setVisible(chkXShift->isChecked());
    Image[4]->setVisible(!chkXShift->isChecked());
}

void frmBFIT2D::chkYShift_Click()
{
    Image[2]->setVisible(chkYShift->isChecked());
    Image[5]->setVisible(!chkYShift->isChecked());
}

void frmBFIT2D::chkRot_Click()
{
    Image[3]->setVisible(chkRot->isChecked());
    Image[6]->setVisible(!chkRot->isChecked());
}

void frmBFIT2D::cmdEqual_Click() { txtResCurve->setText(txtInitCurve->text()); }

bool frmBFIT2D::OKButton_Click()
{
    const QListWidgetItem* nominal = comboMeaName->currentItem();
    if (!nominal || !nominal->isSelected()) {
        platform::MsgBox(QStringLiteral("Select the measured curve please!"), platform::vbCritical);
        return false;
    }
    auto state = [](const QCheckBox* b) { return b->isChecked() ? 1 : 0; };
    const int method = Combo1->currentIndex();
    if (!BestFit(txtResCurve->text(), nominal->text(), txtInitCurve->text(), state(chkClosed), state(chkXShift),
                 state(chkYShift), state(chkRot), method, this))
        return false;
    engine::RecordMacro(QStringLiteral("BestFit2D"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  BestFit2D"), QStringLiteral("Names"), txtResCurve->text(), nominal->text(),
                        txtInitCurve->text());
    engine::RecordMacro(QStringLiteral("  BestFit2D"), QStringLiteral("Parameters"), QString::number(state(chkClosed)),
                        QString::number(state(chkXShift)), QString::number(state(chkYShift)),
                        QString::number(state(chkRot)), QString::number(method));
    engine::RecordMacro(QStringLiteral("BestFit2D"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}
