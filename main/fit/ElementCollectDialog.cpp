#include "fit/ElementCollectDialog.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "engine/DialogSupport.h"
#include "fit/SegmentFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace fit {
namespace {

constexpr qint32 kCollectHighlightRed = 255;

bool offeredType(const CollectKind& kind, const QString& type)
{
    return (kind.curves && type == QLatin1String("CRV")) || (kind.circles && type == QLatin1String("CIR")) ||
           (kind.points && type == QLatin1String("PNT"));
}

} // namespace

ElementCollectDialog::ElementCollectDialog(const CollectKind& kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(kind.captionKey, kind.caption));

    Frame1 = new QGroupBox(KeyText(kind.frameKey, kind.frameText), this);
    Label1 = new QLabel(KeyText(kind.labelKey, kind.labelText), Frame1);
    txtResName = new QLineEdit(Frame1);
    txtResName1 = new QLineEdit(Frame1);
    txtResName1->setReadOnly(true);
    txtResName1->hide();
    List2 = new QListWidget(Frame1);
    List1 = new QListWidget(Frame1);
    for (QListWidget* l : {List2, List1})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Command1 = new QPushButton(QStringLiteral("->"), Frame1);
    Command3 = new QPushButton(QStringLiteral("->>"), Frame1);
    Command2 = new QPushButton(QStringLiteral("<-"), Frame1);
    Command4 = new QPushButton(QStringLiteral("<<-"), Frame1);
    Command5 = new QCheckBox(KeyText(QStringLiteral("G40"), QStringLiteral("Enable selection with mouse")), Frame1);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    for (QPushButton* b : {Command1, Command3, Command2, Command4, OKButton, cmdCancel})
        b->setAutoDefault(false); // Enter in the available list moves names, it is not OK

    grid_ = new QGridLayout(Frame1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {Command1, Command3, Command2, Command4}) {
        b->setMaximumWidth(40);
        moves->addWidget(b);
    }
    moves->addStretch();
    if (kind.curveNameBox) {
        auto* nameColumn = new QVBoxLayout;
        nameColumn->addWidget(Label1);
        nameColumn->addWidget(txtResName);
        grid_->addLayout(nameColumn, 0, 1, 1, 3);
    }
    grid_->addWidget(List2, 1, 1);
    grid_->addLayout(moves, 1, 2);
    grid_->addWidget(List1, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Command5);
    layout->addLayout(engine::ButtonRow(cmdCancel, OKButton));

    connect(txtResName, &QLineEdit::textChanged, this,
            [this](const QString& t) { txtResName1->setText(PointsCurveName(t)); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QCheckBox::clicked, this, [this] { Command5_Click(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command2_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { itemClick(i); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { itemClick(i); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    List2->installEventFilter(this);

    engine::PlaceTopLeft(*this);
    // The available elements in store order, types mixed; read without changing the current one.
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const std::shared_ptr<const plotwerk::PSeq> e = d.PeekPseq(i);
        if (e && offeredType(kind, e->EleType))
            List2->addItem(e->PSeqName);
    }
    ProposeResultName();
    updateOK();
}

ElementCollectDialog::~ElementCollectDialog() { stopPicking(); }

void ElementCollectDialog::ProposeResultName()
{
    txtResName->setText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), kind_.nameBase));
}

QStringList ElementCollectDialog::chosenNames() const
{
    QStringList names;
    for (int i = 0; i < List1->count(); ++i)
        names << List1->item(i)->text();
    return names;
}

QStringList ElementCollectDialog::availableNames() const
{
    QStringList names;
    for (int i = 0; i < List2->count(); ++i)
        names << List2->item(i)->text();
    return names;
}

void ElementCollectDialog::AddChosenName(const QString& name)
{
    List1->addItem(name);
    updateOK();
}

// ---- Moves

void ElementCollectDialog::moveSelected(QListWidget* from, QListWidget* to)
{
    // In list order, whatever the order of selecting.
    for (int i = 0; i < from->count();) {
        if (from->item(i)->isSelected())
            to->addItem(from->takeItem(i)->text());
        else
            ++i;
    }
    updateOK();
}

void ElementCollectDialog::moveAll(QListWidget* from, QListWidget* to)
{
    while (from->count() > 0)
        to->addItem(from->takeItem(0)->text());
    updateOK();
}

void ElementCollectDialog::Command1_Click() { moveSelected(List2, List1); }
void ElementCollectDialog::Command2_Click() { moveSelected(List1, List2); }
void ElementCollectDialog::Command3_Click() { moveAll(List2, List1); }
void ElementCollectDialog::Command4_Click() { moveAll(List1, List2); }

void ElementCollectDialog::updateOK()
{
    OKButton->setEnabled(kind_.minimumChosen <= 0 || List1->count() >= kind_.minimumChosen);
}

bool ElementCollectDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List2 && kind_.highlightAndEnter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The clicked element becomes the active one and is redrawn; the line and circle dialogs draw
// it red over the drawing.
void ElementCollectDialog::itemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString name = item->text();
    engine::ShowAsActive(name);
    updateOK();
    if (kind_.highlightAndEnter && core::mainWindow()->Draw2D1().LoadPseqName(name))
        modOthers::DrawElementHighlight(kCollectHighlightRed);
}

// ---- Picking

void ElementCollectDialog::Command5_Click()
{
    if (pickMode_) {
        stopPicking();
        return;
    }
    pickMode_ = true;
    Command5->setChecked(true);
    pickLoop();
}

void ElementCollectDialog::stopPicking()
{
    pickMode_ = false;
    if (Command5)
        Command5->setChecked(false);
    if (pickWaiting_ && core::mainWindow())
        core::mainWindow()->PickService().CancelPick();
}

void ElementCollectDialog::pickLoop()
{
    QPointer<ElementCollectDialog> self(this);
    core::MainWindowLink& main = *core::mainWindow();
    while (pickMode_) {
        core::PickRequest request;
        request.prompt = engine::KeyText(QStringLiteral("G14"), QStringLiteral("Pick an element"));
        request.cursor = core::PickCursor::Hand;
        pickWaiting_ = true;
        const core::PickResult r = main.PickService().PickPosition(request);
        if (!self)
            return; // the dialog went while the pick waited
        pickWaiting_ = false;
        if (!pickMode_)
            break;
        if (!r.picked) { // Esc
            stopPicking();
            break;
        }
        show();
        raise();
        plotwerk::Draw2D& d = main.Draw2D1();
        double distance = 0;
        const int found = modOthers::FindNearestElement(r.planeX, r.planeY, kind_.curves, false, kind_.circles,
                                                        kind_.points, false, distance, QString());
        if (found == 0)
            break; // the mode stays on, without waiting, until the box is clicked twice
        d.LoadPseq(found);
        const QList<QListWidgetItem*> same = List2->findItems(d.GetPSeqName(), Qt::MatchExactly);
        if (!same.isEmpty())
            same.front()->setSelected(true);
        Command1_Click();
    }
}

bool ElementCollectDialog::runFitWorker(FitWorker worker)
{
    const QString name = txtResName->text();
    if (!MayUseResultName(name, {name, PointsCurveName(name)}))
        return false;
    if (!worker(chosenNames(), name, core::CurrentWorkPlane))
        return false;
    close();
    return true;
}

// ---- Closing

void ElementCollectDialog::closeEvent(QCloseEvent* event)
{
    stopPicking();
    QDialog::closeEvent(event);
}

void ElementCollectDialog::done(int r)
{
    stopPicking();
    QDialog::done(r);
}

} // namespace fit
