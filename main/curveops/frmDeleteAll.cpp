#include "curveops/frmDeleteAll.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

using engine::KeyText;

// The type of each filter entry; the first lists every element.
constexpr const char* kDeleteTypes[] = {"", "CRV", "PNT", "LIN", "CIR", "DIM", "TXT"};

} // namespace

frmDeleteAll::frmDeleteAll(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("DELA"), QStringLiteral("Delete")));
    Frame1 = new QGroupBox(this);
    Combo1 = new QComboBox(Frame1);
    const char* keys[] = {"DELA0100", "DELA0101", "DELA0102", "DELA0103", "DELA0104", "DELA0105", "DELA0106"};
    const char* fallbacks[] = {"All", "Curves", "Points", "Lines", "Circles", "Dimensions", "Texts"};
    for (int i = 0; i < 7; ++i)
        Combo1->addItem(KeyText(QLatin1String(keys[i]), QLatin1String(fallbacks[i])));
    List1 = new QListWidget(Frame1);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Command1 = new QPushButton(KeyText(QStringLiteral("DELA01"), QStringLiteral("Select All")), this);
    Command2 = new QPushButton(KeyText(QStringLiteral("DELA02"), QStringLiteral("Deselect")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G13"), QStringLiteral("Delete")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    for (QPushButton* b : {Command1, Command2, OKButton, CancelButton})
        b->setAutoDefault(false);

    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(Combo1);
    frame->addWidget(List1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(Command1, 1, 0);
    layout->addWidget(Command2, 1, 1);
    layout->addWidget(OKButton, 2, 0);
    layout->addWidget(CancelButton, 2, 1);

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command1, &QPushButton::clicked, List1, &QListWidget::selectAll);
    connect(Command2, &QPushButton::clicked, List1, &QListWidget::clearSelection);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);

    engine::PlaceTopLeft(*this);
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void frmDeleteAll::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    const QString type = index > 0 && index < 7 ? QLatin1String(kDeleteTypes[index]) : QString();
    List1->clear();
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i)
        if (const auto e = d.PeekPseq(i); e && (type.isEmpty() || e->EleType == type))
            List1->addItem(e->PSeqName);
}

void frmDeleteAll::showClicked(bool switchVisibility)
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    main.ActiveName() = item->text();
    if (!d.LoadPseqName(item->text()))
        return;
    if (switchVisibility)
        d.SetBoolProp(QStringLiteral("Visible"), !d.GetBoolProp(QStringLiteral("Visible")));
    main.SetCurveFlags(item->text());
    main.DrawP(false);
    modOthers::DrawElementHighlight(255);
}

void frmDeleteAll::List1_Click() { showClicked(false); }
void frmDeleteAll::List1_DblClick() { showClicked(true); }

void frmDeleteAll::OKButton_Click()
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    bool deleted = false;
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        if (!item->isSelected())
            continue;
        d.DeletePseqName(item->text());
        engine::RecordMacro(QStringLiteral("Delete"), QStringLiteral("Start"), item->text());
        engine::RecordMacro(QStringLiteral("Delete"), QStringLiteral("End"));
        deleted = true;
    }
    if (deleted)
        main.List_UpDate();
    Combo1_Click();
}

} // namespace curveops
