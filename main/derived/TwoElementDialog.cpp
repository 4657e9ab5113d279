#include "derived/TwoElementDialog.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "derived/DerivedSupport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace derived {
namespace {

constexpr qint32 kFirstChoiceColour = 255;        // red
constexpr qint32 kSecondChoiceColour = 16711935;  // magenta

QString specText(const char* key, const char* fallback)
{
    return engine::KeyText(QString::fromLatin1(key), QString::fromLatin1(fallback));
}

} // namespace

TwoElementDialog::TwoElementDialog(const TwoElementSpec& spec, QWidget* parent) : QDialog(parent), spec_(spec)
{
    setWindowTitle(specText(spec.captionKey, spec.captionText));
    Frame1 = new QGroupBox(specText(spec.frameKey, spec.frameText), this);
    Label1 = new QLabel(specText(spec.labelKey, spec.labelText), Frame1);
    txtResName = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame1);
    Command1 = new QPushButton(QStringLiteral("..."), Frame1);
    Command2 = new QPushButton(QStringLiteral("..."), Frame1);
    Command1->setToolTip(specText(spec.tooltipKey, ""));
    Command2->setToolTip(specText(spec.tooltipKey, ""));
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(specText(spec.cancelKey, "Cancel"), this);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResName, 0, 1);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(List2, 1, 1);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
    extras_ = new QGridLayout;
    grid->addLayout(extras_, 3, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(List1, &QListWidget::itemClicked, this, [this] { List_Click(List1); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List_Click(List2); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &TwoElementDialog::List_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &TwoElementDialog::List_DblClick);
    connect(Command1, &QPushButton::clicked, this, [this] { Command_Click(List1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command_Click(List2); });
    connect(OKButton, &QPushButton::clicked, this, &TwoElementDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    fillLists(spec.preselectCurrent ? current : QString());
    ProposeResultName();
    if (!current.isEmpty())
        d.LoadPseqName(current);
    if (spec.canvasBusy) {
        wasCanvasBusy_ = core::PickDialogOpenFlag;
        core::PickDialogOpenFlag = true;
    }
    engine::PlaceTopLeft(*this);
}

TwoElementDialog::~TwoElementDialog()
{
    if (spec_.canvasBusy && !closed_)
        core::PickDialogOpenFlag = wasCanvasBusy_;
}

void TwoElementDialog::fillLists(const QString& chosen)
{
    List1->clear();
    List2->clear();
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e)
            continue;
        if (spec_.firstTypes.contains(e->EleType))
            List1->addItem(e->PSeqName);
        if (spec_.secondTypes.contains(e->EleType))
            List2->addItem(e->PSeqName);
    }
    if (chosen.isEmpty())
        return;
    const QList<QListWidgetItem*> found = List1->findItems(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return;
    List1->setCurrentItem(found.front());
    List_Click(List1);
    if (!spec_.preselectSecondToo)
        return;
    const QList<QListWidgetItem*> second = List2->findItems(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (second.isEmpty())
        return;
    List2->setCurrentItem(second.front());
    List_Click(List2);
}

void TwoElementDialog::ProposeResultName()
{
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString base = QString::fromLatin1(spec_.nameBase);
    txtResName->setText(spec_.countedProposal ? ProposeCountedName(d, base) : modOthers::ProposeName(d, base));
}

QString TwoElementDialog::firstChoice() const
{
    return List1->currentItem() ? List1->currentItem()->text() : QString();
}

QString TwoElementDialog::secondChoice() const
{
    return List2->currentItem() ? List2->currentItem()->text() : QString();
}

void TwoElementDialog::highlightChoice(const QString& name, qint32 colour)
{
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = name;
    if (main->Draw2D1().LoadPseqName(name))
        modOthers::DrawElementHighlight(colour);
}

void TwoElementDialog::List_Click(QListWidget* list)
{
    QListWidgetItem* clicked = list->currentItem();
    if (!clicked)
        return;
    QListWidget* other = list == List1 ? List2 : List1;
    engine::ShowAsActive(clicked->text());
    if (QListWidgetItem* chosen = other->currentItem(); chosen && !other->isHidden())
        highlightChoice(chosen->text(), list == List1 ? kSecondChoiceColour : kFirstChoiceColour);
    highlightChoice(clicked->text(), list == List1 ? kFirstChoiceColour : kSecondChoiceColour);
}

void TwoElementDialog::List_DblClick(QListWidgetItem* item)
{
    if (item)
        modOthers::ToggleElementVisible(item->text());
}

void TwoElementDialog::Command_Click(QListWidget* list)
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const QStringList& kinds = list == List1 ? spec_.firstTypes : spec_.secondPickTypes;
    const int found = main->PickService().PickNearestElement(
        request, false, kinds.contains(QStringLiteral("LIN")), kinds.contains(QStringLiteral("CIR")),
        kinds.contains(QStringLiteral("PNT")), false);
    if (found <= 0)
        return;
    plotwerk::Draw2D& d = main->Draw2D1();
    d.LoadPseq(found);
    const QList<QListWidgetItem*> items = list->findItems(d.GetPSeqName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return;
    list->setCurrentItem(items.front());
    List_Click(list);
}

bool TwoElementDialog::choiceIsValid()
{
    const QString warning = engine::KeyText(QStringLiteral("G26"), QStringLiteral("Choose two different elements!"));
    if (firstChoice().isEmpty() || secondChoice().isEmpty()) {
        platform::MsgBox(warning, platform::vbExclamation);
        return false;
    }
    if (firstChoice() == secondChoice()) {
        platform::MsgBox(warning, platform::vbExclamation);
        List1->setFocus();
        return false;
    }
    return true;
}

QStringList TwoElementDialog::resultNames() const { return {txtResName->text()}; }

bool TwoElementDialog::OKButton_Click()
{
    if (!choiceIsValid() || !AcceptResultNames(resultNames()))
        return false;
    // Recorded once built, so that a block in the macro is one that replays.
    if (recordsFirst())
        record();
    if (!build())
        return false;
    if (!recordsFirst())
        record();
    afterBuild();
    return true;
}

void TwoElementDialog::afterBuild()
{
    hide();
    close();
}

void TwoElementDialog::readyForNext()
{
    ProposeResultName();
    List_Click(List1);
    List2->setCurrentItem(nullptr);
    List2->clearSelection();
}

void TwoElementDialog::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        if (spec_.canvasBusy)
            core::PickDialogOpenFlag = wasCanvasBusy_;
        if (spec_.redrawOnClose)
            core::mainWindow()->DrawP(false);
    }
    QDialog::closeEvent(event);
}

} // namespace derived
