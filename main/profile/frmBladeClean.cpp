#include "profile/frmBladeClean.h"

#include "profile/BladeJoin.h"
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

// Places in twips as the layout gives them; 15 twips to a pixel.
QRect bladeCleanTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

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
    setFixedSize(bladeCleanTwips(0, 0, 7800, 5400).size());

    labResName = new QLabel(KeyText(QStringLiteral("AIRFG002"), QStringLiteral("Result name")), this);
    labResName->setGeometry(bladeCleanTwips(240, 240, 1455, 255));
    txtResName = new QLineEdit(this);
    txtResName->setGeometry(bladeCleanTwips(1800, 240, 1815, 285));
    chkSort = new QCheckBox(KeyText(QStringLiteral("AIRFG003"), QStringLiteral("Sort")), this);
    chkSort->setGeometry(bladeCleanTwips(3840, 240, 1095, 255));
    labRemove = new QLabel(KeyText(QStringLiteral("AIRFG004"), QStringLiteral("Equal limit")), this);
    labRemove->setGeometry(bladeCleanTwips(5040, 240, 1335, 255));
    txtRemove = new QLineEdit(QStringLiteral("0.05"), this);
    txtRemove->setAlignment(Qt::AlignRight);
    txtRemove->setStyleSheet(QStringLiteral("color: blue;"));
    txtRemove->setGeometry(bladeCleanTwips(6480, 240, 1095, 285));
    labNom = bladeCleanColouredLabel(KeyText(QStringLiteral("AIRFG005"), QStringLiteral("Curva 1")), "#00c000", this);
    labNom->setGeometry(bladeCleanTwips(240, 720, 1815, 255));
    lstNom = new QListWidget(this);
    lstNom->setGeometry(bladeCleanTwips(240, 1000, 1815, 3615));
    labMea = bladeCleanColouredLabel(KeyText(QStringLiteral("AIRFG006"), QStringLiteral("Curva 2")), "#0000ff", this);
    labMea->setGeometry(bladeCleanTwips(2160, 720, 1815, 255));
    lstMea = new QListWidget(this);
    lstMea->setGeometry(bladeCleanTwips(2160, 1000, 1815, 3615));
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setGeometry(bladeCleanTwips(4080, 720, 3495, 3895));
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(bladeCleanTwips(4920, 4800, 1215, 375));
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setGeometry(bladeCleanTwips(6360, 4800, 1215, 375));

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
