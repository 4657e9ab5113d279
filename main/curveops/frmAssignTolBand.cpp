#include "curveops/frmAssignTolBand.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "curveops/TolBandCopy.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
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

// The work-plane box (c1 lo, c1 hi, c2 lo, c2 hi) of a preview copy; false when it has no points.
bool tolBandPlaneBox(plotwerk::Draw2D& d, const QString& name, const plotwerk::PlaneAxes& ax, double box[4])
{
    if (!d.LoadPseqName(name) || d.CountLines() == 0)
        return false;
    plotwerk::Point lo, hi;
    d.FindExt(lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    box[0] = lo.*(ax.p);
    box[1] = hi.*(ax.p);
    box[2] = lo.*(ax.q);
    box[3] = hi.*(ax.q);
    return true;
}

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
    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    Draw2D1->USEPDF(QStringLiteral("A"));
    Draw2D1->SETPSC(-100, 100, -100, 100);
    Draw2D1->SetBgrC(core::AppSettings.BackgroundC);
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
    if (modOthers::CopyElementFromControl(item->text(), copyName, core::mainWindow()->Draw2D1(), *Draw2D1) &&
        Draw2D1->LoadPseqName(copyName)) {
        if (ownBand) {
            Draw2D1->SetBoolProp(QStringLiteral("UseGenTols"), false);
            Draw2D1->SetBoolProp(QStringLiteral("ShowTols"), true);
        }
        Draw2D1->SetBoolProp(QStringLiteral("Visible"), true);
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
    plotwerk::Draw2D& p = *Draw2D1;
    p.CLSDRAW();
    if (!List1->currentItem() && !List2->currentItem()) {
        p.USEPDF(QStringLiteral("A"));
        p.SETPSC(-100, 100, -100, 100);
        p.DRAWSTR(0, 0, QStringLiteral("No Data"), QStringLiteral("center"), QStringLiteral("center"));
        return;
    }
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!ax)
        return;
    double src[4], tgt[4];
    const bool hasSource = tolBandPlaneBox(p, kTolBandSource, *ax, src);
    const bool hasTarget = tolBandPlaneBox(p, kTolBandTarget, *ax, tgt);
    if (!hasSource && !hasTarget)
        return;
    if (!hasSource)
        std::copy(tgt, tgt + 4, src);
    if (!hasTarget)
        std::copy(src, src + 4, tgt);
    double xmin = std::min(src[0], tgt[0]), xmax = std::max(src[1], tgt[1]);
    double ymin = std::min(src[2], tgt[2]), ymax = std::max(src[3], tgt[3]);
    p.SETPSC1(xmin, xmax, ymin, ymax);
    const auto draw = [&p](const QString& name, qint32 colour) {
        p.LoadPseqName(name);
        p.SetLongProp(QStringLiteral("Color"), colour);
        p.DrawPSEQ(core::CurrentWorkPlane, false, false);
    };
    if (hasSource)
        draw(kTolBandSource, plotwerk::colorcode::kGreen);
    if (hasTarget)
        draw(kTolBandTarget, plotwerk::colorcode::kBlue);
    p.DrawProp();
}

} // namespace curveops
