#include "profile/frmBladeClean.h"

#include "profile/BladeJoin.h"
#include "profile/BladeSectionList.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kBladeCleanFirst = QStringLiteral("Nominal");
const QString kBladeCleanSecond = QStringLiteral("Measured");

QLabel* bladeCleanColouredLabel(const QString& text, const char* colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(QLatin1String(colour)));
    return label;
}

} // namespace

frmBladeClean::frmBladeClean(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("AIRF001"), QStringLiteral("Dialog Caption")));
    setFixedSize(blade::BladeDialogTwips(0, 0, 7800, 5400).size());

    labResName = new QLabel(KeyText(QStringLiteral("AIRFG002"), QStringLiteral("Result name")), this);
    labResName->setGeometry(blade::BladeDialogTwips(240, 240, 1455, 255));
    txtResName = new QLineEdit(this);
    txtResName->setGeometry(blade::BladeDialogTwips(1800, 240, 1815, 285));
    chkSort = new QCheckBox(KeyText(QStringLiteral("AIRFG003"), QStringLiteral("Sort")), this);
    chkSort->setGeometry(blade::BladeDialogTwips(3840, 240, 1095, 255));
    labRemove = new QLabel(KeyText(QStringLiteral("AIRFG004"), QStringLiteral("Equal limit")), this);
    labRemove->setGeometry(blade::BladeDialogTwips(5040, 240, 1335, 255));
    txtRemove = new QLineEdit(QStringLiteral("0.05"), this);
    txtRemove->setAlignment(Qt::AlignRight);
    txtRemove->setStyleSheet(QStringLiteral("color: blue;"));
    txtRemove->setGeometry(blade::BladeDialogTwips(6480, 240, 1095, 285));
    labNom = bladeCleanColouredLabel(KeyText(QStringLiteral("AIRFG005"), QStringLiteral("Curva 1")), "#00c000", this);
    labNom->setGeometry(blade::BladeDialogTwips(240, 720, 1815, 255));
    lstNom = new QListWidget(this);
    lstNom->setGeometry(blade::BladeDialogTwips(240, 1000, 1815, 3615));
    labMea = bladeCleanColouredLabel(KeyText(QStringLiteral("AIRFG006"), QStringLiteral("Curva 2")), "#0000ff", this);
    labMea->setGeometry(blade::BladeDialogTwips(2160, 720, 1815, 255));
    lstMea = new QListWidget(this);
    lstMea->setGeometry(blade::BladeDialogTwips(2160, 1000, 1815, 3615));
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setGeometry(blade::BladeDialogTwips(4080, 720, 3495, 3895));
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(blade::BladeDialogTwips(4920, 4800, 1215, 375));
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setGeometry(blade::BladeDialogTwips(6360, 4800, 1215, 375));

    core::SectionPreview(*Draw2D1).SetUp();
    FillLists();
    connect(chkSort, &QCheckBox::toggled, labRemove, &QWidget::setVisible);
    connect(chkSort, &QCheckBox::toggled, txtRemove, &QWidget::setVisible);
    chkSort->setChecked(true);
    RefreshPreview();

    const auto previewChosen = [this](QListWidget* list, const QString& copy) {
        connect(list, &QListWidget::currentItemChanged, this, [this, copy](QListWidgetItem* item) {
            if (item)
                core::SectionPreview(*Draw2D1).CopyChosen(item->text(), copy);
            RefreshPreview();
        });
    };
    previewChosen(lstNom, kBladeCleanFirst);
    previewChosen(lstMea, kBladeCleanSecond);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    engine::CentreOnScreen(*this);
}

frmBladeClean::~frmBladeClean() = default;

frmBladeClean* frmBladeClean::Open(QWidget* owner)
{
    auto* dialog = new frmBladeClean(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmBladeClean::FillLists()
{
    const QStringList curves = engine::CurveNames();
    for (QListWidget* list : {lstNom, lstMea}) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(curves);
        list->setCurrentRow(-1);
    }
    txtResName->setText(engine::ProposeResultName());
}

void frmBladeClean::RefreshPreview()
{
    core::SectionPreview(*Draw2D1).RefreshPaired(lstNom->currentItem() || lstMea->currentItem(), kBladeCleanFirst,
                                                 kBladeCleanSecond, core::CurrentWorkPlane);
    Draw2D1->update();
}

bool frmBladeClean::OKButton_Click()
{
    const auto refuse = [](const char* text) {
        platform::MsgBox(QString::fromLatin1(text), platform::vbExclamation);
        return false;
    };
    if (!lstNom->currentItem())
        return refuse("Select curve 1!");
    if (!lstMea->currentItem())
        return refuse("Select curve 2!");
    if (lstNom->currentRow() == lstMea->currentRow())
        return refuse("You must select different curves !");
    const QString c1 = lstNom->currentItem()->text(), c2 = lstMea->currentItem()->text();
    const QString sort = chkSort->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    engine::RecordWorkPlane();
    engine::RecordMacro(QStringLiteral("CollectCross"), QStringLiteral("Start"), c1, c2, txtResName->text(), sort,
                        txtRemove->text());
    engine::RecordMacro(QStringLiteral("CollectCross"), QStringLiteral("End"));
    const bool joined = blade::CleanBlade(c1, c2, txtResName->text(), sort.toInt(), txtRemove->text());
    FillLists();
    Draw2D1->DeletePseqName(kBladeCleanFirst);
    Draw2D1->DeletePseqName(kBladeCleanSecond);
    RefreshPreview();
    core::mainWindow()->List_UpDate();
    return joined;
}
