#include "dimensions/frmDimAng2.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "dimensions/AnglePreviewDraw.h"
#include "dimensions/DimensionMacro.h"
#include "dimensions/DimensionWorkers.h"
#include "dimensions/PlaceDimensionLabel.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/geometry/DegMath.h"

namespace {

core::MainWindowLink& ang2Main() { return *core::mainWindow(); }

constexpr qint32 kAng2SideColour[2] = {255, 16711935}; // red, magenta

} // namespace

frmDimAng2::frmDimAng2(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(KeyText(QStringLiteral("DIMANG2"), QStringLiteral("Angle between two lines")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("DIMANG201"), QStringLiteral("Select the desired Angle")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("DIMANG202"), QStringLiteral("Name")), Frame1);
    txtName = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame1);
    const QString tip = KeyText(QStringLiteral("DIMANG203"), QStringLiteral("Pick the line on the drawing"));
    Command3 = new QPushButton(QStringLiteral("..."), Frame1);
    Command4 = new QPushButton(QStringLiteral("..."), Frame1);
    Command3->setToolTip(tip);
    Command4->setToolTip(tip);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 2);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(List2, 1, 1);
    grid->addWidget(Command3, 2, 0);
    grid->addWidget(Command4, 2, 1);
    for (int k = 0; k < 2; ++k) {
        Option[k] = new QRadioButton(QString::number(k + 1), Frame1);
        txtA[k] = new QLineEdit(Frame1);
        txtA[k]->setReadOnly(true);
        grid->addWidget(Option[k], 3 + k, 0);
        grid->addWidget(txtA[k], 3 + k, 1);
        connect(Option[k], &QRadioButton::clicked, this, [this] { DrawPreview(); });
    }
    Draw2D1 = dimensions::LayOutAngleDialog(*this, Frame1, Command2, Command1);

    for (int side = 0; side < 2; ++side) {
        connect(list(side), &QListWidget::itemClicked, this, [this, side] { List_Click(side); });
        connect(list(side), &QListWidget::itemDoubleClicked, this, [this, side] { List_DblClick(side); });
    }
    connect(Command3, &QPushButton::clicked, this, [this] { Command_Click(0); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command_Click(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Draw2D1, &plotwerk::Draw2D::MouseDown, this, [this](int&, int&) { Draw2D1_MouseDown(); });
    engine::PlaceTopLeft(*this);

    // Opening: both lists, the current line chosen as the first one and marked red.
    Loading = true;
    plotwerk::Draw2D& d = ang2Main().Draw2D1();
    const QString remembered = d.GetPSeqName();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e->EleType != QLatin1String("LIN"))
            continue;
        List1->addItem(e->PSeqName);
        List2->addItem(e->PSeqName);
        if (e->PSeqName == remembered) {
            List1->setCurrentRow(List1->count() - 1);
            d.LoadPseqName(remembered);
            modOthers::DrawElementHighlight(kAng2SideColour[0]);
        }
    }
    // Both lines are needed for a dimension.
    Command2->setEnabled(false);
    if (!remembered.isEmpty())
        d.LoadPseqName(remembered);
    Option[0]->setChecked(true);
    DrawPreview();
    ProposeName();
    Loading = false;
}

QString frmDimAng2::chosenLine(int side) const
{
    const QListWidgetItem* item = list(side)->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void frmDimAng2::ProposeName()
{
    txtName->setText(modOthers::ProposeName(ang2Main().Draw2D1(), core::NameBaseANG));
}

void frmDimAng2::List_Click(int side)
{
    if (Loading)
        return;
    core::MainWindowLink& main = ang2Main();
    plotwerk::Draw2D& d = main.Draw2D1();
    const QString mine = chosenLine(side), other = chosenLine(1 - side);
    if (side == 0 && !mine.isEmpty())
        main.ActiveName() = mine;
    const auto first = ang2Main().Draw2D1().PeekPseqName(chosenLine(0));
    const auto second = ang2Main().Draw2D1().PeekPseqName(chosenLine(1));
    for (auto* t : txtA)
        t->clear();
    if (first && second) {
        const auto r = dimensions::TwoLineReadings(*first, *second, core::CurrentWorkPlane);
        for (int k = 0; k < 2; ++k)
            txtA[k]->setText(modMath::FormatDegMinSec(r[static_cast<size_t>(k)], false));
    }
    main.DrawP(false);
    // Both lines are marked; the clicked one is drawn last and stays current.
    if (!other.isEmpty() && d.LoadPseqName(other)) {
        main.ActiveName() = other;
        modOthers::DrawElementHighlight(kAng2SideColour[1 - side]);
    }
    if (!mine.isEmpty() && d.LoadPseqName(mine)) {
        main.ActiveName() = mine;
        modOthers::DrawElementHighlight(kAng2SideColour[side]);
    }
    Command2->setEnabled(first && second);
    DrawPreview();
}

void frmDimAng2::List_DblClick(int side)
{
    const QString name = chosenLine(side);
    if (name.isEmpty())
        return;
    core::MainWindowLink& main = ang2Main();
    main.ActiveName() = name;
    if (!main.Draw2D1().LoadPseqName(name))
        return;
    // The document changes at once (and is recorded); Cancel does not undo it.
    main.InvertLineAxis();
    List_Click(side);
    // Reversing one line exchanges the readings: the other option keeps the shown value.
    Option[Option[0]->isChecked() ? 1 : 0]->setChecked(true);
    DrawPreview();
}

void frmDimAng2::Command_Click(int side)
{
    core::MainWindowLink& main = ang2Main();
    core::PickRequest request;
    request.prompt = main.GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const int index = main.PickService().PickNearestElement(request, false, true, false, false, false);
    if (index <= 0) {
        list(side)->clearSelection();
        list(side)->setCurrentItem(nullptr);
        Command2->setEnabled(false);
        return;
    }
    plotwerk::Draw2D& d = main.Draw2D1();
    d.LoadPseq(index);
    main.ActiveName() = d.GetPSeqName();
    const QList<QListWidgetItem*> found = list(side)->findItems(d.GetPSeqName(), Qt::MatchExactly);
    if (found.isEmpty())
        return;
    list(side)->setCurrentItem(found.front());
    List_Click(side);
}

void frmDimAng2::Draw2D1_MouseDown()
{
    if (Option[0]->isChecked())
        Option[1]->setChecked(true);
    else if (Option[1]->isChecked())
        Option[0]->setChecked(true);
    DrawPreview();
}

void frmDimAng2::DrawPreview()
{
    const auto first = ang2Main().Draw2D1().PeekPseqName(chosenLine(0));
    const auto second = ang2Main().Draw2D1().PeekPseqName(chosenLine(1));
    if (!first || !second) {
        dimensions::DrawAnglePreview(*Draw2D1, {}, nullptr);
        return;
    }
    const QString& plane = core::CurrentWorkPlane;
    const double d1 = dimensions::PlaneDirection(*first, plane), d2 = dimensions::PlaneDirection(*second, plane);
    auto through = [](double a, qint32 color) {
        return dimensions::PreviewLine{
            {-80 * geom::CosDeg(a), -80 * geom::SinDeg(a), 80 * geom::CosDeg(a), 80 * geom::SinDeg(a)}, color};
    };
    const std::vector<dimensions::PreviewLine> lines{through(d1, kAng2SideColour[0]), through(d2, kAng2SideColour[1])};
    const int reading = Option[1]->isChecked() ? 1 : 0;
    const auto r = dimensions::TwoLineReadings(*first, *second, plane);
    const dimensions::AnglePreview plan = dimensions::TwoLinePlan(d1, d2, reading, r[static_cast<size_t>(reading)]);
    dimensions::DrawAnglePreview(*Draw2D1, lines, &plan);
}

bool frmDimAng2::Command2_Click()
{
    const QString first = chosenLine(0), second = chosenLine(1);
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QString name = txtName->text();
    const bool opt1 = Option[0]->isChecked(), opt2 = Option[1]->isChecked();
    const dimensions::LabelPlacement placed =
        dimensions::PlaceDimensionLabel(this, name, [&](const dimensions::LabelPlace& at, bool finish) {
            return dimensions::InsertDimAng2(name, at, first, second, opt1, opt2, finish, true);
        });
    show();
    if (placed.placed)
        dimensions::RecordDimAng2Block(name, placed.at, first, second, opt1, opt2);
    ProposeName();
    return placed.placed;
}

void frmDimAng2::done(int r)
{
    QDialog::done(r);
    if (core::mainWindow())
        ang2Main().DrawP(false);
}
