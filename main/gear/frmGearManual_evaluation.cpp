// The profile, helix and pitch pages of the gear evaluation window at work: the window gathers
// its fields and calls the workers of GearEvaluation.h, GearCharts.h, GearPrintPage.h and
// GearPitchPoints.h.
#include "gear/frmGearManual.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "gear/GearCharts.h"
#include "gear/GearDataPage.h"
#include "gear/GearEvaluation.h"
#include "gear/GearPitchPoints.h"
#include "gear/GearPrintPage.h"
#include "printing/PrintRoute.h"
#include "platform/jorntoolbar/JornToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

const QString kGearPageDummy = QStringLiteral("Dummy");

// A number of a field, or nothing.
bool gearFieldNumber(const QLineEdit* f, double& v) { return engine::IsNumericText(f->text(), &v); }

// Disables a page and the toolbar for a run; enables them and shows `owner` again at the end,
// however the run ends.
class GearPageBusy {
public:
    GearPageBusy(QWidget* page, QWidget* toolbar, QWidget* owner) : page_(page), toolbar_(toolbar), owner_(owner)
    {
        page_->setEnabled(false);
        toolbar_->setEnabled(false);
    }
    ~GearPageBusy()
    {
        if (owner_)
            owner_->show();
        page_->setEnabled(true);
        toolbar_->setEnabled(true);
    }
    GearPageBusy(const GearPageBusy&) = delete;
    GearPageBusy& operator=(const GearPageBusy&) = delete;

private:
    QWidget* page_;
    QWidget* toolbar_;
    QWidget* owner_;
};

void gearRefillMeasurements(QListWidget* list, plotwerk::Draw2D& store)
{
    list->clear();
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        list->addItem(store.GetPSeqName());
        list->item(list->count() - 1)->setSelected(true);
    }
}

} // namespace

void frmGearManual::buildEvaluationControls()
{
    Command5 = new QPushButton(engine::KeyText(QStringLiteral("GEARM19"), QStringLiteral("Evaluate")), Frame02);
    Command3 = new QPushButton(engine::KeyText(QStringLiteral("GEARM20"), QStringLiteral("Remove")), Frame02);
    cmdPrintProf = new QPushButton(engine::KeyText(QStringLiteral("GEARM21"), QStringLiteral("Print")), Frame02);
    Command4 = new QPushButton(engine::KeyText(QStringLiteral("GEARM19"), QStringLiteral("Evaluate")), Frame03);
    Command6 = new QPushButton(engine::KeyText(QStringLiteral("GEARM20"), QStringLiteral("Remove")), Frame03);
    cmdPrintLead = new QPushButton(engine::KeyText(QStringLiteral("GEARM21"), QStringLiteral("Print")), Frame03);
    for (auto [frame, run, remove, print] : {std::tuple{Frame02, Command5, Command3, cmdPrintProf},
                                             std::tuple{Frame03, Command4, Command6, cmdPrintLead}}) {
        auto* g = static_cast<QGridLayout*>(frame->layout());
        g->addWidget(run, 10, 0);
        g->addWidget(remove, 10, 1);
        g->addWidget(print, 11, 0, 1, 2);
    }
    for (QListWidget* l : {List1, List2, List1B, List2B})
        l->setSelectionMode(QAbstractItemView::MultiSelection);

    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdPrintProf, &QPushButton::clicked, this, [this] { cmdPrintProf_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmdPrintLead, &QPushButton::clicked, this, [this] { cmdPrintLead_Click(); });
    connect(cmdPitch, &QPushButton::clicked, this, [this] { cmdPitch_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List2B, &QListWidget::itemClicked, this, [this] { List2B_Click(); });
    connect(txtAmp, &QLineEdit::textChanged, this, [this] { amplificationTyped(false); });
    connect(txtAmpB, &QLineEdit::textChanged, this, [this] { amplificationTyped(true); });
}

QString frmGearManual::workName(const QString& base)
{
    auto it = workNames_.find(base);
    if (it == workNames_.end())
        it = workNames_.insert(base, engine::FreeElementName(core::mainWindow()->Draw2D1(), base));
    return it.value();
}

gear::GearChartSetup frmGearManual::ChartSetup()
{
    gear::GearChartSetup s;
    const GearData& g = Page->Gear;
    s.db = g.Db;
    s.external = g.GearType == 1;
    for (QLineEdit* f : {txtSAP, txtEAP}) {
        double v = 0;
        if (gearFieldNumber(f, v) && v < g.Db)
            f->setText(engine::UserNumberText(gear::GearClampedDiameter(v, g.Db)));
    }
    gearFieldNumber(txtSAP, s.sap);
    gearFieldNumber(txtEAP, s.eap);
    gearFieldNumber(txtSA, s.z1);
    gearFieldNumber(txtEE, s.z2);
    // An amplification that is no positive number keeps the last valid one.
    for (auto [field, last] : {std::pair{txtAmp, &lastAmp_}, std::pair{txtAmpB, &lastAmpB_}}) {
        double v = 0;
        if (gearFieldNumber(field, v) && v > 0)
            *last = v;
    }
    s.amp = lastAmp_;
    return s;
}

void frmGearManual::amplificationTyped(bool helix)
{
    double v = 0;
    if (!gearFieldNumber(helix ? txtAmpB : txtAmp, v) || !(v > 0))
        return;
    QSlider* slider = helix ? Slider1B : Slider1;
    {
        const QSignalBlocker keep(slider);
        slider->setValue(static_cast<int>(std::clamp<double>(std::round(v), slider->minimum(), slider->maximum())));
    }
    drawChart(helix);
}

void frmGearManual::evaluateSelection(bool helix)
{
    if (!Page->computedOnce) {
        engine::ReportFailure(gear::NoGearComputedText(), 48);
        return;
    }
    QListWidget* from = helix ? List1B : List1;
    QStringList scans;
    for (int i = 0; i < from->count(); ++i)
        if (from->item(i)->isSelected())
            scans << from->item(i)->text();
    if (scans.isEmpty())
        return;
    gear::ProfileScanInput p;
    gear::HelixScanInput h;
    if (helix) {
        if (!gearFieldNumber(txtSA, h.z1) || !gearFieldNumber(txtEE, h.z2)) {
            engine::ReportFailure(QStringLiteral("Z 1 and Z 2 must be numbers."), 48);
            return;
        }
        h.gear = Page->Gear;
        h.leftFlank = optLR[0]->isChecked();
    } else {
        ChartSetup();
        if (!gearFieldNumber(txtSAP, p.startDiameter) || !gearFieldNumber(txtEAP, p.endDiameter)
            || !gearFieldNumber(txtPRBDia, p.probeDiameter)) {
            engine::ReportFailure(QStringLiteral("The evaluation diameters and the probe diameter must be numbers."), 48);
            return;
        }
        p.gear = Page->Gear;
    }
    const gear::GearWorkNames names{workName(QStringLiteral("Dummy")), workName(QStringLiteral("Nominal")),
                                    workName(QStringLiteral("Lead1Dev"))};
    // The profile run hides the main window; both give the page back however they end.
    QWidget* owner = helix ? nullptr : parentWidget();
    if (owner)
        owner->hide();
    const GearPageBusy busy(helix ? Frame03 : Frame02, JornToolBar1, owner);
    plotwerk::Draw2D& doc = core::mainWindow()->Draw2D1();
    plotwerk::Draw2D& chart = helix ? *Draw2D3 : *Draw2D2;
    plotwerk::Draw2D& kept = helix ? *Draw2DLead : *Draw2DProf;
    for (const QString& scan : scans) {
        gear::GearEvaluation r;
        if (helix) {
            h.scan = scan;
            r = gear::EvaluateHelix(h, *Page->Draw2D1, names);
        } else {
            p.scan = scan;
            r = gear::EvaluateProfile(p, *Page->Draw2D1, names);
        }
        if (!r.ok) {
            engine::ReportFailure(r.failure, 48);
            break;
        }
        modOthers::CopyElementFromControl(names.dummy, kGearPageDummy, doc, chart);
        drawChart(helix);
        modOthers::CopyElementFromControl(kGearPageDummy, scan, chart, kept);
        if (helix)
            RefreshEvaluatedHelices();
        else
            RefreshEvaluatedProfiles();
    }
}

void frmGearManual::Command5_Click() { evaluateSelection(false); }
void frmGearManual::Command4_Click() { evaluateSelection(true); }

void frmGearManual::RefreshEvaluatedProfiles() { gearRefillMeasurements(List2, *Draw2DProf); }
void frmGearManual::RefreshEvaluatedHelices() { gearRefillMeasurements(List2B, *Draw2DLead); }

void frmGearManual::Command3_Click()
{
    if (QListWidgetItem* item = List2->currentItem()) {
        Draw2DProf->DeletePseqName(item->text());
        RefreshEvaluatedProfiles();
    }
}

void frmGearManual::Command6_Click()
{
    if (QListWidgetItem* item = List2B->currentItem()) {
        Draw2DLead->DeletePseqName(item->text());
        RefreshEvaluatedHelices();
    }
}

void frmGearManual::showMeasurement(bool helix)
{
    QListWidgetItem* item = (helix ? List2B : List2)->currentItem();
    plotwerk::Draw2D& chart = helix ? *Draw2D3 : *Draw2D2;
    if (!item || !modOthers::CopyElementFromControl(item->text(), kGearPageDummy, helix ? *Draw2DLead : *Draw2DProf,
                                                    chart))
        return;
    chart.LoadPseqName(kGearPageDummy);
    drawChart(helix);
}

void frmGearManual::drawChart(bool helix)
{
    gear::GearChartSetup s = ChartSetup();
    if (helix) {
        s.amp = lastAmpB_;
        gear::DrawHelixChart(*Draw2D3, s, true, true, 0, 0);
    } else {
        gear::DrawProfileChart(*Draw2D2, s, true, true, 0, 0);
    }
}

void frmGearManual::List2_Click() { showMeasurement(false); }
void frmGearManual::List2B_Click() { showMeasurement(true); }

void frmGearManual::printPage(bool helix)
{
    gear::GearPrintInput in;
    in.helix = helix;
    in.gear = Page->Gear;
    in.setup = ChartSetup();
    if (helix)
        in.setup.amp = lastAmpB_;
    const QListWidget* list = helix ? List2B : List2;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            in.selected << list->item(i)->text();
    gear::GearPrintGroups groups;
    printing::PrintAsAsked(this, !core::MacroRunningFlag, [&] {
        return gear::PrintGearPage(*Draw2DPrint, helix ? *Draw2DLead : *Draw2DProf, in, &groups);
    });
    Print_Left->clear();
    Print_Left->addItems(groups.left);
    Print_Right->clear();
    Print_Right->addItems(groups.right);
}

void frmGearManual::cmdPrintProf_Click() { printPage(false); }
void frmGearManual::cmdPrintLead_Click() { printPage(true); }

void frmGearManual::cmdPitch_Click()
{
    QListWidgetItem* item = List3->currentItem();
    if (!Page->computedOnce) {
        engine::ReportFailure(gear::NoGearComputedText(), 48);
        return;
    }
    gear::PreparePitchPoints(item ? item->text() : QString(), optTG[1]->isChecked(), Page->Gear, *Page->Draw2D1);
}
