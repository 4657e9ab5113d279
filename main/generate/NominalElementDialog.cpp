#include "generate/NominalElementDialog.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace generate {

NominalElementDialog::NominalElementDialog(const QString& command, const QString& base, QWidget* parent)
    : QDialog(parent), command_(command), base_(base), block_(command)
{
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    labName = new QLabel(Frame1);
    txtName = new QLineEdit(Frame1);
    labX = new QLabel(QStringLiteral("X"), Frame1);
    labY = new QLabel(QStringLiteral("Y"), Frame1);
    labZ = new QLabel(QStringLiteral("Z"), Frame1);
    txtX = NumberField(QStringLiteral("0"), Frame1);
    txtY = NumberField(QStringLiteral("0"), Frame1);
    txtZ = NumberField(QStringLiteral("0"), Frame1);
    pickButton = PickButton(Frame1);
    Label1 = new QLabel(Frame1);
    Combo1 = new QComboBox(Frame1);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("Create")), this);
    OKButton->setDefault(true);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labName, 0, 0);
    grid->addWidget(txtName, 0, 1);
    grid->addWidget(labX, 1, 0);
    grid->addWidget(txtX, 1, 1);
    grid->addWidget(labY, 2, 0);
    grid->addWidget(txtY, 2, 1);
    grid->addWidget(labZ, 3, 0);
    grid->addWidget(txtZ, 3, 1);
    grid->addWidget(pickButton, 1, 2, 2, 1);
    grid->addWidget(Label1, 3, 2);
    grid->addWidget(Combo1, 3, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);

    for (QLineEdit* field : {txtX, txtY, txtZ})
        field->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, &NominalElementDialog::Combo1_Click);
    connect(pickButton, &QPushButton::clicked, this, &NominalElementDialog::pickPosition);
    connect(OKButton, &QPushButton::clicked, this, &NominalElementDialog::OKButton_ClickMacro);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (parentWidget())
        move(parentWidget()->window()->pos());
    else
        engine::PlaceTopLeft(*this);
}

NominalElementDialog::~NominalElementDialog()
{
    for (QLineEdit* field : {txtX, txtY, txtZ})
        field->removeEventFilter(this);
}

void NominalElementDialog::loadStep()
{
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    txtZ->setText(QStringLiteral("0"));
    resetOwnFields();
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        Combo1->addItems(ElementNames(core::mainWindow()->Draw2D1(), [](const QString& t) {
            return t == QLatin1String("CIR") || t == QLatin1String("PNT");
        }));
        Combo1->setCurrentIndex(-1);
    }
    ProposeName();
    record(QStringLiteral("Start"));
}

void NominalElementDialog::ProposeName()
{
    txtName->setText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), base_));
}

void NominalElementDialog::Combo1_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->DrawP(false);
    if (!d.LoadPseqName(Combo1->currentText()))
        return;
    modOthers::DrawElementHighlight(255);
    d.LoadPseqName(Combo1->currentText());
    txtX->setText(ShownValue(d.GetDoubleProp(QStringLiteral("X"))));
    txtY->setText(ShownValue(d.GetDoubleProp(QStringLiteral("Y"))));
    txtZ->setText(ShownValue(d.GetDoubleProp(QStringLiteral("Z"))));
    record(QStringLiteral("Source"), Combo1->currentText());
}

bool NominalElementDialog::pickPosition()
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = PickPrompt(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Target;
    request.dialog = this;
    const core::PickResult p = main->PickService().PickPosition(request);
    if (!p.picked)
        return false;
    txtX->setText(ShownValue(p.x));
    txtY->setText(ShownValue(p.y));
    txtZ->setText(ShownValue(p.z));
    record(QStringLiteral("X"), txtX->text());
    record(QStringLiteral("Y"), txtY->text());
    record(QStringLiteral("Z"), txtZ->text());
    main->DrawP(false);
    markPick(p.planeX, p.planeY);
    return true;
}

bool NominalElementDialog::OKButton_ClickMacro()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        const QString refusal = emptyNameRefusal();
        if (!refusal.isEmpty()) {
            engine::ReportFailure(refusal, platform::vbExclamation);
            return false;
        }
    }
    if (!engine::AcceptNewName(name))
        return false;
    double x = 0, y = 0, z = 0;
    if (!ArgumentValues({txtX->text(), txtY->text(), txtZ->text()}, {&x, &y, &z}) || !evaluateOwnFields())
        return false;
    core::MainWindowLink* main = core::mainWindow();
    if (!core::MacroRunningFlag && main->Draw2D1().HasPseqName(name)) {
        engine::ReportFailure(
            KeyText(QStringLiteral("G24"), QStringLiteral("An element with this name already exists!")),
            platform::vbExclamation);
        return false;
    }
    if (!createElement(name, x, y, z))
        return false;
    main->ActiveName() = name;
    main->List_UpDate();
    if (core::MacroRecordingFlag) {
        recordBeforeCreated();
        record(QStringLiteral("Created"), name);
        record(QStringLiteral("End"));
        loadStep(); // opens the next block
    }
    ProposeName();
    return true;
}

bool NominalElementDialog::replayLine(const QString& arg1, const QString& arg2)
{
    if (arg1 == QLatin1String("X"))
        txtX->setText(arg2);
    else if (arg1 == QLatin1String("Y"))
        txtY->setText(arg2);
    else if (arg1 == QLatin1String("Z"))
        txtZ->setText(arg2);
    else if (arg1 == QLatin1String("Source")) {
        const int i = Combo1->findText(arg2, Qt::MatchExactly);
        if (i < 0) {
            engine::ReportFailure(QStringLiteral("\"%1\" is not in the list of points and circles.").arg(arg2));
            return false;
        }
        Combo1->setCurrentIndex(i);
        Combo1_Click();
    } else if (arg1 == QLatin1String("Created")) {
        txtName->setText(arg2);
        return OKButton_ClickMacro();
    } else {
        return replayOwnLine(arg1, arg2);
    }
    return true;
}

bool NominalElementDialog::replayOwnLine(const QString&, const QString&) { return true; }

void NominalElementDialog::record(const QString& arg1, const QString& arg2)
{
    block_.line(arg1, arg2.isNull() ? QStringList() : QStringList{arg2});
}

void NominalElementDialog::done(int r)
{
    if (!ended_) {
        ended_ = true;
        record(QStringLiteral("End"));
        busy_.release();
        core::mainWindow()->DrawP(false);
    }
    QDialog::done(r);
}

bool NominalElementDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && core::MacroRecordingFlag) {
        if (watched == txtX)
            record(QStringLiteral("X"), txtX->text());
        else if (watched == txtY)
            record(QStringLiteral("Y"), txtY->text());
        else if (watched == txtZ)
            record(QStringLiteral("Z"), txtZ->text());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace generate
