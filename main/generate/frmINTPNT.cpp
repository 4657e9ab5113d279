#include "generate/frmINTPNT.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "generate/IntersectionPoints.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

bool intersectableType(const QString& t)
{
    return t == QLatin1String("CIR") || t == QLatin1String("LIN") || t == QLatin1String("CRV");
}

QString selectedName(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

} // namespace

frmINTPNT::frmINTPNT(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("BLINTP"), QStringLiteral("Intersection point")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("BLINTP"), QStringLiteral("Intersection point")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("BLINTP01"), QStringLiteral("Name")), Frame1);
    txtResCurve = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame1);
    Command1 = generate::PickButton(Frame1);
    Command2 = generate::PickButton(Frame1);
    const QString tip = KeyText(QStringLiteral("BLINTP02"), QStringLiteral("Pick the element on the drawing"));
    Command1->setToolTip(tip);
    Command2->setToolTip(tip);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    butCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResCurve, 0, 1);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(List2, 1, 1);
    grid->addWidget(Command1, 2, 0, Qt::AlignHCenter);
    grid->addWidget(Command2, 2, 1, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(butCancel, OKButton));

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    const QStringList names = generate::ElementNames(d, intersectableType);
    List1->addItems(names);
    List2->addItems(names);
    d.LoadPseqName(current);
    const QList<QListWidgetItem*> same = List1->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !same.isEmpty()) {
        List1->setCurrentItem(same.front());
        List1_Click();
    }
    ProposeResultName();

    connect(List1, &QListWidget::itemClicked, this, &frmINTPNT::List1_Click);
    connect(List2, &QListWidget::itemClicked, this, &frmINTPNT::List2_Click);
    // A double click shows or hides the element (the click before it chose it).
    for (QListWidget* list : {List1, List2})
        connect(list, &QListWidget::itemDoubleClicked, this,
                [](QListWidgetItem* item) { modOthers::ToggleElementVisible(item->text()); });
    connect(Command1, &QPushButton::clicked, this, [this] { pickInto(List1); });
    connect(Command2, &QPushButton::clicked, this, [this] { pickInto(List2); });
    connect(OKButton, &QPushButton::clicked, this, &frmINTPNT::OKButton_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

frmINTPNT* frmINTPNT::Open(QWidget* owner) { return generate::OpenDialog<frmINTPNT>(owner, false); }

void frmINTPNT::ProposeResultName()
{
    txtResCurve->setText(generate::ProposeIntersectionName(core::mainWindow()->Draw2D1()));
}

void frmINTPNT::markChoices(QListWidget* last)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    QListWidget* other = last == List1 ? List2 : List1;
    const QString own = selectedName(last), second = selectedName(other);
    if (own.isEmpty())
        return;
    main->ActiveName() = own;
    d.LoadPseqName(own);
    main->SetCurveFlags(own);
    main->DrawP(false);
    // The first element red, the second magenta; the list clicked last holds the active one.
    const qint32 red = plotwerk::colorcode::kRed, magenta = plotwerk::colorcode::kMagenta;
    if (!second.isEmpty() && d.LoadPseqName(second))
        modOthers::DrawElementHighlight(other == List1 ? red : magenta);
    main->ActiveName() = own;
    if (d.LoadPseqName(own))
        modOthers::DrawElementHighlight(last == List1 ? red : magenta);
}

void frmINTPNT::List1_Click() { markChoices(List1); }
void frmINTPNT::List2_Click() { markChoices(List2); }

bool frmINTPNT::pickInto(QListWidget* list)
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = generate::PickPrompt(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Target;
    request.dialog = this;
    const int found = main->PickService().PickNearestElement(request, true, true, true, false, false);
    if (found <= 0)
        return false;
    plotwerk::Draw2D& d = main->Draw2D1();
    d.LoadPseq(found);
    const QList<QListWidgetItem*> items = list->findItems(d.GetPSeqName(), Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    list->clearSelection();
    list->setCurrentItem(items.front());
    markChoices(list);
    return true;
}

bool frmINTPNT::OKButton_Click()
{
    const QString first = selectedName(List1), second = selectedName(List2);
    if (first.isEmpty() || second.isEmpty() || first == second) {
        platform::MsgBox(KeyText(QStringLiteral("G26"), QStringLiteral("Please choose two different elements!")),
                         platform::vbExclamation);
        return false;
    }
    const QString name = txtResCurve->text();
    if (!engine::AcceptNewName(name))
        return false;
    engine::RecordMacro(QStringLiteral("IntPoint"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  IntPoint"), QStringLiteral("Created"), name, first, second);
    engine::RecordMacro(QStringLiteral("IntPoint"), QStringLiteral("End"));
    return CreateIntPoint(name, first, second, true);
}

bool frmINTPNT::CreateIntPoint(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd)
{
    const bool made = !generate::CreateIntPoint(ResName, Ele1, Ele2, Upd).isEmpty();
    refresh();
    return made;
}

void frmINTPNT::refresh()
{
    ProposeResultName();
    if (List1->currentItem())
        List1_Click();
    List2->clearSelection();
}

bool frmINTPNT::replayLine(const QString& arg1, const QStringList& args)
{
    if (arg1 != QLatin1String("Created"))
        return true;
    // A failure is already reported and has set the abort flag under a run.
    CreateIntPoint(args.value(0), args.value(1), args.value(2), false);
    return !core::MacroAbortFlag;
}

void frmINTPNT::done(int r)
{
    core::mainWindow()->DrawP(false);
    QDialog::done(r);
}
