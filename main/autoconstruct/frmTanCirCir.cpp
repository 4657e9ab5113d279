#include "autoconstruct/frmTanCirCir.h"

#include "autoconstruct/TangentLinesWorker.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint32 kFirstCircleColour = 255;        // red
constexpr qint32 kSecondCircleColour = 16711935;  // magenta

void highlightTangentCircle(const QString& name, qint32 colour)
{
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = name;
    main->Draw2D1().LoadPseqName(name);
    modOthers::DrawElementHighlight(colour);
}

} // namespace

frmTanCirCir::frmTanCirCir(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowTitle(KeyText(QStringLiteral("TANCIRCIR"), QStringLiteral("Dialog Caption")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("TANCIRCIR"), QStringLiteral("Distance")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("TANCIRCIR01"), QStringLiteral("Name")), Frame1);
    txtResName = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame1);
    Command1 = new QPushButton(QStringLiteral("..."), Frame1);
    Command2 = new QPushButton(QStringLiteral("..."), Frame1);
    Command1->setToolTip(KeyText(QStringLiteral("TANCIRCIR02"), QString()));
    Command2->setToolTip(KeyText(QStringLiteral("TANCIRCIR02"), QString()));
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResName, 0, 1);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(List2, 1, 1);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(List1, &QListWidget::itemClicked, this, [this] { List_Click(List1); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List_Click(List2); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmTanCirCir::List_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &frmTanCirCir::List_DblClick);
    connect(Command1, &QPushButton::clicked, this, [this] { Command_Click(List1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command_Click(List2); });
    connect(OKButton, &QPushButton::clicked, this, &frmTanCirCir::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const QString current = d.GetPSeqName();
    QStringList circles;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CIR"))
            circles << d.GetPSeqName();
    }
    List1->addItems(circles);
    List2->addItems(circles);
    const qsizetype at = circles.indexOf(current);
    if (at >= 0) {
        for (QListWidget* list : {List1, List2}) {
            list->setCurrentRow(static_cast<int>(at));
            List_Click(list);
        }
    }
    txtResName->setText(modOthers::ProposeName(d, QStringLiteral("LIN")));
    d.LoadPseqName(current);
    engine::PlaceTopLeft(*this);
}

frmTanCirCir* frmTanCirCir::Open(QWidget* owner)
{
    auto* dialog = new frmTanCirCir(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmTanCirCir::List_Click(QListWidget* list)
{
    QListWidgetItem* clicked = list->currentItem();
    if (!clicked)
        return;
    QListWidget* other = list == List1 ? List2 : List1;
    const qint32 own = list == List1 ? kFirstCircleColour : kSecondCircleColour;
    const qint32 others = list == List1 ? kSecondCircleColour : kFirstCircleColour;
    engine::ShowAsActive(clicked->text());
    if (QListWidgetItem* chosen = other->currentItem())
        highlightTangentCircle(chosen->text(), others);
    highlightTangentCircle(clicked->text(), own);
}

void frmTanCirCir::List_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->ActiveName() = item->text();
    if (!d.LoadPseqName(item->text()))
        return;
    d.SetBoolProp(QStringLiteral("Visible"), !d.GetBoolProp(QStringLiteral("Visible")));
    main->SetCurveFlags(item->text());
    main->DrawP(false);
}

void frmTanCirCir::Command_Click(QListWidget* list)
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const int found = main->PickService().PickNearestElement(request, false, false, true, false, false);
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

bool frmTanCirCir::OKButton_Click()
{
    const QString warning = engine::KeyText(QStringLiteral("G26"), QStringLiteral("Choose two different circles!"));
    if (!List1->currentItem() || !List2->currentItem()) {
        platform::MsgBox(warning, platform::vbExclamation);
        return false;
    }
    const QString first = List1->currentItem()->text(), second = List2->currentItem()->text();
    if (first == second) {
        platform::MsgBox(warning, platform::vbExclamation);
        List1->setFocus();
        return false;
    }
    engine::RecordMacro(QStringLiteral("TangentCircleCircle"), QStringLiteral("Start"), first, second,
                        txtResName->text());
    engine::RecordMacro(QStringLiteral("TangentCircleCircle"), QStringLiteral("End"));
    autoconstruct::TanCirCir(first, second, txtResName->text());
    hide();
    close();
    return true;
}
