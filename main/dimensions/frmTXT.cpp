#include "dimensions/frmTXT.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "dimensions/DimensionMacro.h"
#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmTXT::frmTXT(QWidget* parent) : QDialog(parent), busyBefore_(core::PickDialogOpenFlag)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(KeyText(QStringLiteral("BLDTXT"), QStringLiteral("Text")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("BLDTXT01"), QStringLiteral("Parameters")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("BLDTXT02"), QStringLiteral("Name of the Text")), Frame1);
    txtRes = new QLineEdit(Frame1);
    Command1 = new QPushButton(KeyText(QStringLiteral("BLDTXT04"), QStringLiteral("Image...")), Frame1);
    Label2 = new QLabel(KeyText(QStringLiteral("BLDTXT03"), QStringLiteral("Text:")), Frame1);
    txtTXT = new QLineEdit(Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtRes, 0, 1);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Label2, 1, 0, 1, 3);
    grid->addWidget(txtTXT, 2, 0, 1, 3);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    txtRes->setText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), core::NameBaseTXT));
    // While the dialog is open a click on the drawing selects nothing.
    core::PickDialogOpenFlag = true;

    connect(Command1, &QPushButton::clicked, this, &frmTXT::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(txtRes, &QLineEdit::returnPressed, this, [this] { OKButton_Click(); });
    connect(txtTXT, &QLineEdit::returnPressed, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

frmTXT::~frmTXT() { core::PickDialogOpenFlag = busyBefore_; }

void frmTXT::done(int r)
{
    core::PickDialogOpenFlag = busyBefore_;
    QDialog::done(r);
}

void frmTXT::Command1_Click()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("File BMP (*.bmp *.BMP);;All files (*)"));
    if (!file.isEmpty())
        txtTXT->setText(QStringLiteral("IMG:") + file);
}

bool frmTXT::OKButton_Click()
{
    core::MainWindowLink& main = *core::mainWindow();
    const QString name = txtRes->text(), text = txtTXT->text();
    // Checked before the click, so that a refused name costs no click.
    if (!dimensions::MayWrite(name, {}, false))
        return false;
    core::PickRequest request;
    request.prompt = main.GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Text;
    request.dialog = this;
    const core::PickResult pick = main.PickService().PickPosition(request);
    if (!pick.picked)
        return false;
    dimensions::LabelPlace at = dimensions::OriginOfWorkPlane();
    at.x = pick.x, at.y = pick.y, at.z = pick.z;
    dimensions::RecordTextBlock(at, text, name);
    const bool made = dimensions::InsertText(at, text, name, true, true) == dimensions::Inserted::Yes;
    done(Accepted);
    close();
    return made;
}
