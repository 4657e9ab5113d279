#include "dimensions/frmDimAng.h"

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

#include <cmath>

namespace {

core::MainWindowLink& angMain() { return *core::mainWindow(); }

} // namespace

frmDimAng::frmDimAng(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(KeyText(QStringLiteral("DIMANG"), QStringLiteral("Angle")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("DIMANG01"), QStringLiteral("Select the desired Angle")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("DIMANG02"), QStringLiteral("Name")), Frame1);
    txtName = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command3 = new QPushButton(QStringLiteral("..."), Frame1);
    Command3->setToolTip(KeyText(QStringLiteral("DIMANG03"), QStringLiteral("Pick the line on the drawing")));
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 2);
    grid->addWidget(List1, 1, 0, 4, 1);
    grid->addWidget(Command3, 5, 0);
    for (int k = 0; k < 4; ++k) {
        Option[k] = new QRadioButton(QString::number(k + 1), Frame1);
        txtA[k] = new QLineEdit(Frame1);
        txtA[k]->setReadOnly(true);
        grid->addWidget(Option[k], k + 1, 1);
        grid->addWidget(txtA[k], k + 1, 2);
        connect(Option[k], &QRadioButton::clicked, this, [this] { DrawPreview(); });
    }
    Draw2D1 = dimensions::LayOutAngleDialog(*this, Frame1, Command2, Command1);

    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Draw2D1, &plotwerk::Draw2D::MouseDown, this, [this](int&, int&) { Draw2D1_MouseDown(); });
    engine::PlaceTopLeft(*this);
    Reload();
}

int frmDimAng::chosen() const
{
    for (int k = 0; k < 4; ++k)
        if (Option[k]->isChecked())
            return k;
    return -1;
}

void frmDimAng::Reload()
{
    plotwerk::Draw2D& d = angMain().Draw2D1();
    Command2->setEnabled(false);
    const QString remembered = d.GetPSeqName();
    List1->clear();
    Option[0]->setChecked(true);
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e->EleType != QLatin1String("LIN"))
            continue;
        List1->addItem(e->PSeqName);
        if (e->PSeqName == remembered) {
            List1->setCurrentRow(List1->count() - 1);
            List1_Click();
        }
    }
    if (!remembered.isEmpty())
        d.LoadPseqName(remembered);
    DrawPreview();
    ProposeName();
}

void frmDimAng::ProposeName()
{
    txtName->setText(modOthers::ProposeName(angMain().Draw2D1(), core::NameBaseANG));
}

void frmDimAng::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = angMain();
    plotwerk::Draw2D& d = main.Draw2D1();
    main.ActiveName() = item->text();
    if (!d.LoadPseqName(item->text()))
        return;
    const auto readings = dimensions::LineReadings(*d.GetPSeq(), core::CurrentWorkPlane);
    for (int k = 0; k < 4; ++k)
        txtA[k]->setText(modMath::FormatDegMinSec(std::abs(readings[static_cast<size_t>(k)]), false));
    Command2->setEnabled(true);
    main.DrawP(false);
    d.LoadPseqName(item->text());
    modOthers::DrawElementHighlight(255);
    DrawPreview();
}

void frmDimAng::List1_DblClick()
{
    if (const QListWidgetItem* item = List1->currentItem())
        dimensions::ToggleVisible(item->text());
}

void frmDimAng::Command3_Click()
{
    core::MainWindowLink& main = angMain();
    core::PickRequest request;
    request.prompt = main.GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const int index = main.PickService().PickNearestElement(request, false, true, false, false, false);
    if (index <= 0) {
        List1->clearSelection();
        List1->setCurrentItem(nullptr);
        Command2->setEnabled(false);
        return;
    }
    plotwerk::Draw2D& d = main.Draw2D1();
    d.LoadPseq(index);
    main.ActiveName() = d.GetPSeqName();
    main.DrawP(false);
    d.LoadPseqName(main.ActiveName());
    Reload();
}

void frmDimAng::Draw2D1_MouseDown()
{
    const int k = chosen();
    if (k < 0)
        return;
    Option[(k + 1) % 4]->setChecked(true);
    DrawPreview();
}

void frmDimAng::DrawPreview()
{
    // The line chosen in the list, else the store's current element.
    plotwerk::Draw2D& d = angMain().Draw2D1();
    plotwerk::PSeq none;
    std::shared_ptr<const plotwerk::PSeq> line;
    if (const QListWidgetItem* item = List1->currentItem(); item && item->isSelected())
        line = d.PeekPseqName(item->text());
    if (!line && !d.GetPSeqName().isEmpty() && d.HasPseqName(d.GetPSeqName()))
        line = d.GetPSeq();
    const plotwerk::PSeq& e = line ? *line : none;
    const auto ab = dimensions::PlanePair(e, core::CurrentWorkPlane);
    const double theta = dimensions::PlaneDirection(e, core::CurrentWorkPlane);
    const std::vector<dimensions::PreviewLine> lines{{{0, 0, 80 * ab[0], 80 * ab[1]}, 255}};
    const int k = chosen();
    if (k < 0) {
        dimensions::DrawAnglePreview(*Draw2D1, lines, nullptr);
        return;
    }
    const dimensions::AnglePreview plan = dimensions::LineAnglePlan(theta, k);
    dimensions::DrawAnglePreview(*Draw2D1, lines, &plan);
}

bool frmDimAng::Command2_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return false;
    const QString ref = item->text();
    const QString name = txtName->text();
    dimensions::AngleFlags readingFlags{};
    const int k = chosen();
    for (int i = 0; i < 4; ++i)
        readingFlags[static_cast<size_t>(i)] = i == k;
    const dimensions::LabelPlacement placed =
        dimensions::PlaceDimensionLabel(this, name, [&](const dimensions::LabelPlace& at, bool finish) {
            return dimensions::InsertDimAng(name, at, ref, readingFlags, finish, true);
        });
    show();
    if (placed.placed)
        dimensions::RecordDimAngBlock(name, placed.at, ref, readingFlags);
    ProposeName();
    List1->clearSelection();
    List1->setCurrentItem(nullptr);
    Command2->setEnabled(false);
    return placed.placed;
}

void frmDimAng::done(int r)
{
    QDialog::done(r);
    if (core::mainWindow())
        angMain().DrawP(false);
}
