#include "derived/frmFGEX2D.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "derived/DerivedSupport.h"
#include "derived/ExtremePoints.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The captions of Option1(0) to Option1(3) in a work plane: right, left, top, bottom.
QStringList extremeDirectionCaptions(const QString& plane)
{
    if (plane == QLatin1String("YZ"))
        return {"Y Max", "Y Min", "Z Max", "Z Min"};
    if (plane == QLatin1String("ZX"))
        return {"Z Max", "Z Min", "X Max", "X Min"};
    return {"X Max", "X Min", "Y Max", "Y Min"};
}

QString flagText(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

frmFGEX2D::frmFGEX2D(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowTitle(KeyText(QStringLiteral("BLEXTP"), QStringLiteral("Extreme points")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("BLEXTP01"), QStringLiteral("Parameters")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("BLEXTP02"), QStringLiteral("Point Name")), Frame1);
    txtResName = new QLineEdit(Frame1);
    labType = new QLabel(KeyText(QStringLiteral("BLEXTP05"), QStringLiteral("Type")), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->addItem(KeyText(QStringLiteral("BLEXTP03"), QStringLiteral("By directions")));
    Combo1->addItem(KeyText(QStringLiteral("BLEXTP04"), QStringLiteral("By reference")));
    for (QWidget*& page : Frame2)
        page = new QWidget(Frame1);
    const QStringList captions = extremeDirectionCaptions(core::CurrentWorkPlane);
    auto* compass = new QGridLayout(Frame2[0]);
    const int rows[] = {1, 1, 0, 2}, columns[] = {2, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QCheckBox(captions[i], Frame2[0]);
        Option1[i]->setChecked(true);
        compass->addWidget(Option1[i], rows[i], columns[i]);
    }
    auto* reference = new QVBoxLayout(Frame2[1]);
    Check1[0] = new QCheckBox(QStringLiteral("Min Dist."), Frame2[1]);
    Check1[1] = new QCheckBox(QStringLiteral("Max Dist."), Frame2[1]);
    List1 = new QListWidget(Frame2[1]);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QCheckBox* box : Check1) {
        box->setChecked(true);
        reference->addWidget(box);
    }
    reference->addWidget(List1);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    Command1 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResName, 0, 1);
    grid->addWidget(labType, 1, 0);
    grid->addWidget(Combo1, 1, 1);
    grid->addWidget(Frame2[0], 2, 0, 1, 2);
    grid->addWidget(Frame2[1], 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(Command1, OKButton));

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmFGEX2D::Combo1_Click);
    connect(List1, &QListWidget::itemClicked, this, &frmFGEX2D::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmFGEX2D::List1_DblClick);
    connect(OKButton, &QPushButton::clicked, this, &frmFGEX2D::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    curve_ = d.GetPSeqName();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e && (e->EleType == QLatin1String("CIR") || e->EleType == QLatin1String("PNT")))
            List1->addItem(e->PSeqName);
    }
    txtResName->setText(derived::ProposeCountedName(d, QStringLiteral("PNT")));
    if (!curve_.isEmpty())
        d.LoadPseqName(curve_);
    Combo1_Click();
    engine::PlaceTopLeft(*this);
}

void frmFGEX2D::Combo1_Click()
{
    const int mode = Combo1->currentIndex() == 1 ? 1 : 0;
    Frame2[mode]->setHidden(false);
    Frame2[1 - mode]->setHidden(true);
}

void frmFGEX2D::List1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink* main = core::mainWindow();
    engine::ShowAsActive(item->text());
    modOthers::DrawElementHighlight(255);
    main->Draw2D1().LoadPseqName(curve_);
    main->ActiveName() = curve_;
}

void frmFGEX2D::List1_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    modOthers::ToggleElementVisible(item->text());
    core::MainWindowLink* main = core::mainWindow();
    main->Draw2D1().LoadPseqName(curve_);
    main->ActiveName() = curve_;
}

bool frmFGEX2D::OKButton_Click()
{
    const QString res = txtResName->text();
    const bool byReference = Combo1->currentIndex() == 1;
    QStringList names;
    if (byReference) {
        if (Check1[0]->isChecked())
            names << res + QStringLiteral("_R_min");
        if (Check1[1]->isChecked())
            names << res + QStringLiteral("_R_max");
    } else {
        for (QCheckBox* box : Option1)
            if (box->isChecked())
                names << res + QLatin1Char('_') + derived::DirectionModeWord(box->text());
    }
    const QString reference = List1->currentItem() ? List1->currentItem()->text() : QString();
    if (!derived::ResultNameGiven(res) || (byReference && !derived::ElementsExist({reference})) ||
        !derived::AcceptResultNames(names))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    main->Draw2D1().LoadPseqName(curve_);
    main->ActiveName() = curve_;
    const bool built =
        byReference ? derived::FGEX2D_REF(res, reference, Check1[0]->isChecked() ? 1 : 0,
                                          Check1[1]->isChecked() ? 1 : 0, core::CurrentWorkPlane)
                    : derived::FGEX2D_CSY(res, Option1[0]->isChecked() ? 1 : 0, Option1[1]->isChecked() ? 1 : 0,
                                          Option1[2]->isChecked() ? 1 : 0, Option1[3]->isChecked() ? 1 : 0,
                                          Option1[0]->text(), Option1[1]->text(), Option1[2]->text(),
                                          Option1[3]->text());
    if (!built)
        return false;
    // Recorded once built: a block in the macro is one that replays.
    engine::RecordMacro(QStringLiteral("Activate"), QStringLiteral("Start"), curve_);
    engine::RecordMacro(QStringLiteral("Activate"), QStringLiteral("End"), curve_);
    if (byReference) {
        engine::RecordMacro(QStringLiteral("FindExtPntREF"), QStringLiteral("Start"));
        engine::RecordMacro(QStringLiteral("  FindExtPntREF"), QStringLiteral("Created"), res, reference,
                            flagText(Check1[0]), flagText(Check1[1]), core::CurrentWorkPlane);
        engine::RecordMacro(QStringLiteral("FindExtPntREF"), QStringLiteral("End"));
    } else {
        engine::RecordMacro(QStringLiteral("FindExtPntCSY"), QStringLiteral("Start"));
        engine::RecordMacro(QStringLiteral("  FindExtPntCSY"), QStringLiteral("Created"), res, flagText(Option1[0]),
                            flagText(Option1[1]), flagText(Option1[2]), flagText(Option1[3]), Option1[0]->text(),
                            Option1[1]->text(), Option1[2]->text(), Option1[3]->text());
        engine::RecordMacro(QStringLiteral("FindExtPntCSY"), QStringLiteral("End"));
    }
    hide();
    close();
    return true;
}
