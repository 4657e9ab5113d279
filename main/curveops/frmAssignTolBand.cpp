#include "curveops/frmAssignTolBand.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "curveops/TolBandCopy.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace curveops {
namespace {

QPointer<frmAssignTolBand>& tolBandInstance()
{
    static QPointer<frmAssignTolBand> instance;
    return instance;
}

const QString kTolBandSource = QStringLiteral("Source");
const QString kTolBandTarget = QStringLiteral("Target");

} // namespace

frmAssignTolBand::frmAssignTolBand(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("MCV14"), QStringLiteral("Copy Tolerance Band")));
    labSource = new QLabel(KeyText(QStringLiteral("CPYTOL01"), QStringLiteral("Source")), this);
    List1 = new QListWidget(this);
    labTarget = new QLabel(KeyText(QStringLiteral("CPYTOL02"), QStringLiteral("Target")), this);
    List2 = new QListWidget(this);
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setFixedSize(300, 300);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labSource, 0, 0);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(labTarget, 2, 0);
    grid->addWidget(List2, 3, 0);
    grid->addWidget(Draw2D1, 0, 1, 4, 1);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 4, 0, 1, 2);

    // Load: the document's curves in store order (the current element stays current).
    const QStringList curves = engine::CurveNames();
    List1->addItems(curves);
    List2->addItems(curves);
    core::SectionPreview(*Draw2D1).SetUp();
    RefreshPreview();

    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    engine::CentreOnScreen(*this);
}

frmAssignTolBand::~frmAssignTolBand() = default;

frmAssignTolBand* frmAssignTolBand::Open(QWidget* owner)
{
    QPointer<frmAssignTolBand>& instance = tolBandInstance();
    if (!instance) {
        instance = new frmAssignTolBand(owner);
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

frmAssignTolBand* frmAssignTolBand::Loaded() { return tolBandInstance(); }

void frmAssignTolBand::Unload()
{
    if (frmAssignTolBand* loaded = tolBandInstance().data())
        delete loaded;
}

void frmAssignTolBand::previewCopy(QListWidget* list, const QString& copyName, bool ownBand)
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    if (core::SectionPreview(*Draw2D1).CopyChosen(item->text(), copyName) && ownBand) {
        Draw2D1->SetBoolProp(QStringLiteral("UseGenTols"), false);
        Draw2D1->SetBoolProp(QStringLiteral("ShowTols"), true);
    }
    RefreshPreview();
}

void frmAssignTolBand::List1_Click() { previewCopy(List1, kTolBandSource, true); }

void frmAssignTolBand::List2_Click() { previewCopy(List2, kTolBandTarget, false); }

bool frmAssignTolBand::OKButton_Click()
{
    QListWidgetItem* source = List1->currentItem();
    QListWidgetItem* target = List2->currentItem();
    if (!source) {
        platform::MsgBox(engine::KeyText(QStringLiteral("G43"), QStringLiteral("Please choose a source curve.")),
                         platform::vbExclamation);
        return false;
    }
    if (!target) {
        platform::MsgBox(engine::KeyText(QStringLiteral("G44"), QStringLiteral("Please choose a target curve.")),
                         platform::vbExclamation);
        return false;
    }
    const QString plane = core::CurrentWorkPlane;
    if (!AssignTolBand(source->text(), target->text(), plane))
        return false;  // reported; nothing changed and nothing is recorded
    engine::RecordWorkPlane();
    engine::RecordMacro(QStringLiteral("CopyTolBand"), QStringLiteral("Start"), source->text(), target->text(), plane);
    engine::RecordMacro(QStringLiteral("CopyTolBand"), QStringLiteral("End"));
    core::mainWindow()->DrawP(false);
    return true;
}

void frmAssignTolBand::RefreshPreview()
{
    core::SectionPreview(*Draw2D1).RefreshPaired(List1->currentItem() || List2->currentItem(), kTolBandSource,
                                                 kTolBandTarget, core::CurrentWorkPlane);
}

} // namespace curveops
