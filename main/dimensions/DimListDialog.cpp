#include "dimensions/DimListDialog.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "core/modOthers_text.h"
#include "dimensions/DimensionMacro.h"
#include "dimensions/PlaceDimensionLabel.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dimensions {
namespace {

core::MainWindowLink& listMain() { return *core::mainWindow(); }
plotwerk::Draw2D& listDoc() { return listMain().Draw2D1(); }

} // namespace

DimListDialog::DimListDialog(const QString& captionKey, const Rows& rows, bool pickButton, QWidget* parent)
    : QDialog(parent), captionKey_(captionKey)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Frame1 = new QGroupBox(KeyText(QStringLiteral("DIMPOS01"), QStringLiteral("Dimension")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("DIMPOS02"), QStringLiteral("Name")), Frame1);
    txtName = new QLineEdit(Frame1);
    List1 = new QListWidget(Frame1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command1 = new QPushButton(QStringLiteral("..."), Frame1);
    Command1->setToolTip(KeyText(QStringLiteral("DIMPOS03"), QStringLiteral("Pick the element on the drawing")));
    Command1->setVisible(pickButton);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 2);
    grid->addWidget(List1, 1, 0, static_cast<int>(rows.keys.size()) + 1, 1);
    grid->addWidget(Command1, static_cast<int>(rows.keys.size()) + 2, 0);
    for (qsizetype i = 0; i < rows.keys.size(); ++i) {
        auto* box = new QCheckBox(rows.keys[i].isEmpty() ? rows.captions[i] : KeyText(rows.keys[i], rows.captions[i]),
                                  Frame1);
        auto* value = new QLineEdit(Frame1);
        value->setReadOnly(true);
        value->setAlignment(Qt::AlignRight);
        grid->addWidget(box, static_cast<int>(i) + 1, 1);
        grid->addWidget(value, static_cast<int>(i) + 1, 2);
        checks.push_back(box);
        values.push_back(value);
    }
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

std::vector<bool> DimListDialog::flags() const
{
    std::vector<bool> f;
    for (const QCheckBox* c : checks)
        f.push_back(c->isChecked());
    return f;
}

void DimListDialog::Reload()
{
    plotwerk::Draw2D& d = listDoc();
    const QString remembered = d.GetPSeqName();
    setWindowTitle(engine::KeyTextWithName(captionKey_, QStringLiteral("Dimension of %"), remembered));
    List1->clear();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!candidate(*e))
            continue;
        List1->addItem(e->PSeqName);
        if (e->PSeqName == remembered)
            List1->setCurrentRow(List1->count() - 1);
    }
    OKButton->setEnabled(List1->currentItem() && List1->currentItem()->isSelected());
    if (!remembered.isEmpty())
        d.LoadPseqName(remembered);
    txtName->setText(modOthers::ProposeName(d, core::NameBasePOS));
    showValues();
}

void DimListDialog::showValues()
{
    plotwerk::Draw2D& d = listDoc();
    const QString name = d.GetPSeqName();
    if (name.isEmpty() || !d.HasPseqName(name))
        return;
    const plotwerk::PSeq& e = *d.GetPSeq();
    const std::vector<double> v = rowValues(e);
    const QString pattern = modOthers::DecimalsFormat(core::AppSettings.Decimals);
    for (size_t i = 0; i < v.size() && i < values.size(); ++i)
        values[i]->setText(numtext::FileToUser(numtext::Format(v[i], pattern)));
    for (size_t i = 0; i < values.size(); ++i) {
        const bool shown = rowVisible(static_cast<int>(i), e);
        values[i]->setVisible(shown);
        checks[i]->setVisible(shown);
    }
}

void DimListDialog::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = listMain();
    main.ActiveName() = item->text();
    listDoc().LoadPseqName(item->text());
    OKButton->setEnabled(true);
    showValues();
    if (highlightOnClick()) {
        main.DrawP(false);
        listDoc().LoadPseqName(item->text());
        modOthers::DrawElementHighlight(255);
    }
}

void DimListDialog::List1_DblClick()
{
    if (const QListWidgetItem* item = List1->currentItem())
        ToggleVisible(item->text());
}

void DimListDialog::Command1_Click()
{
    core::PickRequest request;
    request.prompt = listMain().GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const std::array<bool, 4> t = pickTypes();
    const int index = listMain().PickService().PickNearestElement(request, t[0], t[1], t[2], t[3], false);
    if (index <= 0) {
        List1->clearSelection();
        List1->setCurrentItem(nullptr);
        OKButton->setEnabled(false);
        return;
    }
    plotwerk::Draw2D& d = listDoc();
    d.LoadPseq(index);
    listMain().ActiveName() = d.GetPSeqName();
    listMain().DrawP(false);
    d.LoadPseqName(listMain().ActiveName());
    Reload();
}

bool DimListDialog::OKButton_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return false;
    // The reference is the selected entry, which the macro block records as well.
    const QString ref = item->text();
    const QString name = txtName->text();
    const LabelPlacement placed = PlaceDimensionLabel(
        this, name, [&](const LabelPlace& at, bool finish) { return insert(name, at, ref, finish); });
    if (placed.placed)
        RecordFlagsBlock(command(), flags(), name, placed.at, ref);
    show();
    plotwerk::Draw2D& d = listDoc();
    txtName->setText(modOthers::ProposeName(d, core::NameBasePOS));
    listMain().ActiveName() = ref;
    d.LoadPseqName(ref);
    if (placed.placed && rebuildTreeAfterOK())
        listMain().List_UpDate();
    return placed.placed;
}

void DimListDialog::done(int r)
{
    QDialog::done(r);
    if (rebuildTreeOnClose() && core::mainWindow())
        listMain().List_UpDate();
}

} // namespace dimensions
