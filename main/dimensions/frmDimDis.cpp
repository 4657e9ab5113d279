#include "dimensions/frmDimDis.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "dimensions/DimensionWorkers.h"
#include "dimensions/PlaceDimensionLabel.h"
#include "dimensions/RadiusOptions.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

core::MainWindowLink& disMain() { return *core::mainWindow(); }

constexpr qint32 kDisSideColour[2] = {255, 255 + (255 << 16)}; // red, magenta

} // namespace

frmDimDis::frmDimDis(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(KeyText(QStringLiteral("DIMDIS"), QStringLiteral("Distance")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("DIMDIS01"), QStringLiteral("Distance")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("DIMDIS02"), QStringLiteral("Name")), Frame1);
    txtResCurve = new QLineEdit(Frame1);
    const QString& plane = core::CurrentWorkPlane;
    const QString axes[3] = {plane.left(1), plane.right(1), QStringLiteral("2D")};
    auto* kinds = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(axes[i], Frame1);
        kinds->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame1);
    const QString tip = KeyText(QStringLiteral("DIMDIS03"), QStringLiteral("Pick the element on the drawing"));
    Command1 = new QPushButton(QStringLiteral("..."), Frame1);
    Command2 = new QPushButton(QStringLiteral("..."), Frame1);
    Command1->setToolTip(tip);
    Command2->setToolTip(tip);
    Frame3 = dimensions::RadiusFrame(Frame1, QStringLiteral("Rad"), optAdd);
    Frame4 = dimensions::RadiusFrame(Frame1, QStringLiteral("Rad"), OptAdd1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResCurve, 0, 1);
    grid->addLayout(kinds, 0, 2, 1, 2);
    grid->addWidget(List1, 1, 0, 1, 2);
    grid->addWidget(List2, 1, 2, 1, 2);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 2);
    grid->addWidget(Frame3, 3, 0, 1, 2);
    grid->addWidget(Frame4, 3, 2, 1, 2);

    Frame2 = new QGroupBox(KeyText(QStringLiteral("DIMDIS04"), QStringLiteral("Object Snap")), this);
    auto* snaps = new QHBoxLayout(Frame2);
    const char* types[] = {"LIN", "CIR", "PNT"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(QString::fromLatin1(types[i]), Frame2);
        Check1[i]->setChecked(i != 0);
        snaps->addWidget(Check1[i]);
    }
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("OK-")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    plotwerk::Draw2D& d = disMain().Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        const QString& t = e->EleType;
        if (t == QLatin1String("LIN") || t == QLatin1String("CIR") || t == QLatin1String("PNT")) {
            List1->addItem(e->PSeqName);
            List2->addItem(e->PSeqName);
        }
    }
    ProposeName();

    for (int side = 0; side < 2; ++side) {
        connect(list(side), &QListWidget::itemClicked, this, [this, side] { List_Click(side); });
        connect(list(side), &QListWidget::itemDoubleClicked, this, [this, side] { List_DblClick(side); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command_Click(0); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command_Click(1); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

int frmDimDis::kind() const
{
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked())
            return dimensions::DistanceKind(i);
    return 6;
}

void frmDimDis::ProposeName()
{
    txtResCurve->setText(modOthers::ProposeName(disMain().Draw2D1(), core::NameBaseDIS));
}

void frmDimDis::List_Click(int side)
{
    const QListWidgetItem* item = list(side)->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = disMain();
    plotwerk::Draw2D& d = main.Draw2D1();
    main.ActiveName() = item->text();
    main.SetCurveFlags(item->text());
    main.DrawP(false);
    // Both chosen elements are marked, the one clicked last is the current one.
    const QListWidgetItem* other = list(1 - side)->currentItem();
    if (other && d.LoadPseqName(other->text()))
        modOthers::DrawElementHighlight(kDisSideColour[1 - side]);
    main.ActiveName() = item->text();
    if (!d.LoadPseqName(item->text()))
        return;
    modOthers::DrawElementHighlight(kDisSideColour[side]);
    // A radius factor counts only on a circle's side: another element resets it to "No".
    const bool circle = d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CIR");
    QGroupBox* frame = side == 0 ? Frame3 : Frame4;
    frame->setVisible(circle);
    if (!circle)
        (side == 0 ? optAdd : OptAdd1)[0]->setChecked(true);
}

void frmDimDis::List_DblClick(int side)
{
    if (const QListWidgetItem* item = list(side)->currentItem())
        dimensions::ToggleVisible(item->text());
}

void frmDimDis::Command_Click(int side)
{
    core::PickRequest request;
    request.prompt = disMain().GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const int index = disMain().PickService().PickNearestElement(
        request, false, Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked(), false);
    if (index <= 0)
        return;
    plotwerk::Draw2D& d = disMain().Draw2D1();
    d.LoadPseq(index);
    const QList<QListWidgetItem*> found = list(side)->findItems(d.GetPSeqName(), Qt::MatchExactly);
    if (found.isEmpty())
        return;
    list(side)->setCurrentItem(found.front());
    List_Click(side);
}

bool frmDimDis::OKButton_Click()
{
    const int rad1 = dimensions::RadiusFactor(optAdd), rad2 = dimensions::RadiusFactor(OptAdd1);
    const QListWidgetItem* first = List1->currentItem();
    const QListWidgetItem* second = List2->currentItem();
    if (!first || !second)
        return false;
    if (first->text() == second->text()) {
        platform::MsgBox(KeyText(QStringLiteral("G26"), QStringLiteral("Choose two different elements.")),
                         platform::vbExclamation);
        return false;
    }
    const QString name = txtResCurve->text(), a = first->text(), b = second->text();
    const int k = kind();
    const dimensions::LabelPlacement placed =
        dimensions::PlaceDimensionLabel(this, name, [&](const dimensions::LabelPlace& at, bool finish) {
            return dimensions::InsertDimDis(name, at, a, b, k, rad1, rad2, finish, true);
        });
    show();
    if (placed.placed) {
        ProposeName();
        List2->setCurrentItem(nullptr);
        List2->clearSelection();
    }
    return placed.placed;
}

void frmDimDis::done(int r)
{
    QDialog::done(r);
    if (core::mainWindow())
        disMain().DrawP(false);
}
