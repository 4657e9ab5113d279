#include "editors/frmEditElement.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kEditElementImageFilter = "File BMP (*.BMP)|*.bmp|All files (*.*)|*.*";

QLineEdit* editElementNumberBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

frmEditElement::frmEditElement(editors::SmallKind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), kind_(kind)
{
    const editors::SmallEditorTraits& t = editors::TraitsOf(kind);
    setWindowTitle(t.caption);
    setObjectName(QStringLiteral("frmEdit") + t.type);

    Frame1 = new QGroupBox(t.frame, this);
    auto* grid = new QGridLayout(Frame1);
    labName = new QLabel(t.nameLabel, Frame1);
    txtName = new QLineEdit(Frame1);
    txtName->setReadOnly(true);
    txtName->setFrame(false);
    grid->addWidget(labName, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 3);

    int row = 1;
    if (t.hasText) {
        txtTXT = new QLineEdit(Frame1);
        txtTXT->setObjectName(QStringLiteral("txtTXT"));
        Command1 = new QPushButton(QStringLiteral("IMG..."), Frame1);
        grid->addWidget(new QLabel(QStringLiteral("Text "), Frame1), row, 0);
        grid->addWidget(txtTXT, row, 1, 1, 2);
        grid->addWidget(Command1, row, 3);
        ++row;
    } else {
        txtTXT = nullptr;
        Command1 = nullptr;
    }
    txtX = editElementNumberBox(Frame1, "txtX");
    txtY = editElementNumberBox(Frame1, "txtY");
    txtZ = editElementNumberBox(Frame1, "txtZ");
    grid->addWidget(new QLabel(t.hasText ? QStringLiteral("X, Y, Z") : QStringLiteral("X, Y, Z :"), Frame1), row, 0);
    grid->addWidget(txtX, row, 1);
    grid->addWidget(txtY, row, 2);
    grid->addWidget(txtZ, row, 3);
    ++row;
    txtI = editElementNumberBox(Frame1, "txtI");
    txtJ = editElementNumberBox(Frame1, "txtJ");
    txtK = editElementNumberBox(Frame1, "txtK");
    auto* labIJK = new QLabel(QStringLiteral("I, J, K :"), Frame1);
    grid->addWidget(labIJK, row, 0);
    grid->addWidget(txtI, row, 1);
    grid->addWidget(txtJ, row, 2);
    grid->addWidget(txtK, row, 3);
    ++row;
    // The text's normal is carried through, not shown.
    for (QWidget* w : {static_cast<QWidget*>(labIJK), static_cast<QWidget*>(txtI), static_cast<QWidget*>(txtJ),
                       static_cast<QWidget*>(txtK)})
        w->setVisible(!t.hasText);
    txtA = editElementNumberBox(Frame1, "txtA");
    if (t.hasA) {
        grid->addWidget(new QLabel(t.hasText ? QStringLiteral("Text Size") : QStringLiteral("Diam:"), Frame1), row, 0);
        grid->addWidget(txtA, row, 1);
    } else {
        txtA->hide();
    }

    cmdColor = new QPushButton(QStringLiteral("Color..."), Frame1);
    comboColor = new QLineEdit(this);
    comboColor->hide();
    Shape1 = editors::MakeColourSwatch(Frame1);
    if (t.hasColour) {
        grid->addWidget(cmdColor, row, 2);
        grid->addWidget(Shape1, row, 3);
    } else {
        cmdColor->hide();
        Shape1->hide();
    }

    comChangePos = new QPushButton(QStringLiteral("Pick"), this);
    comChangePos->setObjectName(QStringLiteral("comChangePos"));
    Command3 = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    Command2 = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comChangePos);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* top = new QVBoxLayout(this);
    top->addWidget(Frame1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command3, &QPushButton::clicked, this, &frmEditElement::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmEditElement::Command2_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmEditElement::cmdColor_Click);
    connect(comChangePos, &QPushButton::clicked, this, &frmEditElement::comChangePos_Click);
    if (Command1)
        connect(Command1, &QPushButton::clicked, this, &frmEditElement::Command1_Click);

    // Load: the main window's current element.
    core::MainWindowLink* main = core::mainWindow();
    fields_ = editors::LoadSmallElement(main->Draw2D1(), kind);
    txtName->setText(fields_.name);
    for (int k = 0; k < editors::kSmallFieldCount; ++k)
        field(k)->setText(fields_.texts[k]);
    if (txtTXT)
        txtTXT->setText(fields_.text);
    comboColor->setText(fields_.colour);
    editors::ShowColour(Shape1, comboColor->text().toInt());
    engine::PlaceTopLeft(*this);
    main->SetTreeEnabled(false);
    core::PickDialogOpenFlag = true;
    if (!t.hasText)
        modOthers::DrawElementHighlight(255);
}

frmEditElement::~frmEditElement() { release(); }

QLineEdit* frmEditElement::field(int k) const
{
    QLineEdit* const boxes[editors::kSmallFieldCount] = {txtX, txtY, txtZ, txtI, txtJ, txtK, txtA};
    return boxes[k];
}

bool frmEditElement::ApplyElementFields()
{
    for (int k = 0; k < editors::kSmallFieldCount; ++k)
        fields_.texts[k] = field(k)->text();
    if (txtTXT)
        fields_.text = txtTXT->text();
    fields_.colour = comboColor->text();
    const editors::SmallApplyResult r = editors::ApplySmallElement(kind_, fields_);
    if (r.outcome == editors::SmallApply::NotANumber) {
        const QString text = engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!"));
        if (kind_ == editors::SmallKind::Text) {
            engine::ReportFailure(text, platform::vbExclamation);
        } else {
            platform::MsgBox(text, platform::vbOKOnly);
            field(r.badField)->setFocus();
            field(r.badField)->selectAll();
        }
    }
    return r.ok();
}

void frmEditElement::Command3_Click()
{
    if (ApplyElementFields())
        close();
}

void frmEditElement::Command2_Click() { close(); }

void frmEditElement::cmdColor_Click()
{
    editors::ChooseColourInto(comboColor, Shape1, this);
}

void frmEditElement::Command1_Click()
{
    const QString file = editors::ChooseOpenFile(QLatin1String(kEditElementImageFilter), this);
    if (!file.isEmpty())
        txtTXT->setText(QStringLiteral("IMG:") + file);
}

void frmEditElement::comChangePos_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    // The label drag moves the current element: make it the edited one.
    if (!fields_.element.FoundIn(d))
        return;
    d.LoadPseqName(fields_.name);
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G14"), QStringLiteral("Pick a position"));
    const bool text = kind_ == editors::SmallKind::Text;
    request.cursor = text ? core::PickCursor::Text : core::PickCursor::Target;
    request.feedback = text ? core::PickFeedback::Label : core::PickFeedback::None;
    request.dialog = this;
    picking_ = true;
    const core::PickResult r = main->PickService().PickPosition(request);
    picking_ = false;
    if (!r.picked || released_)
        return;
    for (int k = 0; k < editors::kSmallFieldCount; ++k)
        fields_.texts[k] = field(k)->text();
    editors::PutPickedPosition(fields_, core::CurrentWorkPlane, r.x, r.y, r.z);
    for (int k = 0; k < 3; ++k)
        field(k)->setText(fields_.texts[k]);
    show();
    ApplyElementFields();
    main->DrawP(false);
}

void frmEditElement::closeEvent(QCloseEvent* event)
{
    release();
    QDialog::closeEvent(event);
}

void frmEditElement::release()
{
    if (released_)
        return;
    released_ = true;
    if (core::MainWindowLink* main = core::mainWindow(); main && picking_)
        main->PickService().CancelPick();
    editors::ReleaseEditorLocks(kind_ != editors::SmallKind::Text);
}
