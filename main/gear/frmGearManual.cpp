#include "gear/frmGearManual.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "gear/GearChecks.h"
#include "gear/GearDataPage.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPointer<frmGearManual>& gearManualInstance()
{
    static QPointer<frmGearManual> instance;
    return instance;
}

QLineEdit* gearManualField(QWidget* parent, const QString& text = QString())
{
    auto* f = new QLineEdit(text, parent);
    f->setAlignment(Qt::AlignRight);
    return f;
}

// Amplification field and slider of a chart page: 1..1000, 100 at the start.
void gearManualAmplification(QLineEdit*& field, QSlider*& slider, QWidget* parent)
{
    field = gearManualField(parent, QStringLiteral("100"));
    slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(1, 1000);
    slider->setValue(100);
    QObject::connect(slider, &QSlider::valueChanged, field, [field](int v) { field->setText(QString::number(v)); });
}

const QString kGearManualApp = QStringLiteral("Quenby");
const QString kGearManualSection = QStringLiteral("GearManual");

} // namespace

frmGearManual::frmGearManual(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(engine::KeyText(QStringLiteral("GEARM01"), QStringLiteral("Gear evaluation")));
    JornToolBar1 = new platform::JornToolBar(this);
    JornToolBar1->AddButton(engine::KeyText(QStringLiteral("GEARD01"), QStringLiteral("Design data")), QStringLiteral("LEFTHelix"), QStringLiteral("Geometry"));
    JornToolBar1->AddButton(engine::KeyText(QStringLiteral("GEARM02"), QStringLiteral("Tooth profile")), QStringLiteral("LEFTHelixProf"), QStringLiteral("Profile"));
    JornToolBar1->AddButton(engine::KeyText(QStringLiteral("GEARM03"), QStringLiteral("Tooth lead")), QStringLiteral("LEFTHelixLead"), QStringLiteral("Lead"));
    JornToolBar1->AddButton(engine::KeyText(QStringLiteral("GEARM04"), QStringLiteral("Pitch and runout")), QStringLiteral("LEFTHelixPitch"), QStringLiteral("Pitch"));
    JornToolBar1->AddButton(engine::KeyText(QStringLiteral("GEARM05"), QStringLiteral("Create report")), QStringLiteral("SCRCOMP_eva"), QStringLiteral("SCRCOMP_eva"));

    Pages = new QStackedWidget(this);
    Frame01 = new QGroupBox(engine::KeyText(QStringLiteral("GEARM06"), QStringLiteral("Gear parameters")), Pages);
    Page = new gear::GearDataPage(Frame01);
    (new QVBoxLayout(Frame01))->addWidget(Page);
    Frame02 = new QGroupBox(engine::KeyText(QStringLiteral("GEARM07"), QStringLiteral("Profile")), Pages);
    Frame03 = new QGroupBox(engine::KeyText(QStringLiteral("GEARM08"), QStringLiteral("Lead")), Pages);
    Frame04 = new QGroupBox(engine::KeyText(QStringLiteral("GEARM09"), QStringLiteral("Pitch and runout")), Pages);
    buildProfilePage();
    buildHelixPage();
    buildPitchPage();
    for (QWidget* p : {static_cast<QWidget*>(Frame01), static_cast<QWidget*>(Frame02),
                       static_cast<QWidget*>(Frame03), static_cast<QWidget*>(Frame04), new QWidget(Pages)})
        Pages->addWidget(p);

    FrameProbe = new QGroupBox(engine::KeyText(QStringLiteral("GEARM10"), QStringLiteral("Probe diameter")), this);
    txtPRBDia = gearManualField(FrameProbe);
    (new QHBoxLayout(FrameProbe))->addWidget(txtPRBDia);
    // Kept out of view: the evaluated measurements and the print pages are drawn here.
    Draw2DProf = new plotwerk::Draw2D(this);
    Draw2DLead = new plotwerk::Draw2D(this);
    Draw2DPrint = new plotwerk::Draw2D(this);
    Print_Left = new QListWidget(this);
    Print_Right = new QListWidget(this);
    for (QWidget* w : {static_cast<QWidget*>(Draw2DProf), static_cast<QWidget*>(Draw2DLead),
                       static_cast<QWidget*>(Draw2DPrint), static_cast<QWidget*>(Print_Left),
                       static_cast<QWidget*>(Print_Right)})
        w->hide();
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("GEARM11"), QStringLiteral("Close")), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("GEARM12"), QStringLiteral("Cancel")), this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FrameProbe);
    bottom->addStretch(1);
    bottom->addWidget(CancelButton);
    bottom->addWidget(OKButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(JornToolBar1);
    v->addWidget(Pages, 1);
    v->addLayout(bottom);

    for (plotwerk::Draw2D* d : {Draw2D2, Draw2D3, Draw2D4, Draw2DProf, Draw2DLead, Draw2DPrint})
        gear::PrepareGearDrawing(*d);
    // The charts follow the page's size; a chart with a measurement is drawn again.
    gear::KeepGearDrawingToSize(*Draw2D2, [this] {
        if (Draw2D2->HasPseqName(QStringLiteral("Dummy")))
            drawChart(false);
    });
    gear::KeepGearDrawingToSize(*Draw2D3, [this] {
        if (Draw2D3->HasPseqName(QStringLiteral("Dummy")))
            drawChart(true);
    });
    gear::KeepGearDrawingToSize(*Draw2D4, nullptr);
    comboSAP->addItem(QStringLiteral("Diam."));
    comboEAP->addItem(QStringLiteral("Diam."));
    Pages->setCurrentIndex(0);
    optLR[0]->setChecked(true);
    optTG[0]->setChecked(true);
    resize(16400 / 15, 12000 / 15);
    for (QComboBox* c : {comboQua, comboQuaB})
        c->addItems({QStringLiteral("ISO 1328-1:1995"), QStringLiteral("DIN 3962")});

    Page->LoadSettings(true);
    txtPRBDia->setText(platform::GetSetting(kGearManualApp, kGearManualSection, QStringLiteral("ProbeDiameter")));
    if (txtPRBDia->text().isEmpty())
        txtPRBDia->setText(QStringLiteral("0"));
    Page->ComputeAtOpening();

    buildEvaluationControls();
    connect(JornToolBar1, &platform::JornToolBar::ButtonClick, this,
            [this](int position, const QString&) { JornToolBar1_ButtonClick(position); });
    connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdQua, &QPushButton::clicked, this, [this] { cmdQua_Click(); });
    connect(txtSADiscard, &QLineEdit::textChanged, this, [this] { UpdateHelixZLimits(); });
    connect(txtEEDiscard, &QLineEdit::textChanged, this, [this] { UpdateHelixZLimits(); });
    connect(Draw2D2, &plotwerk::Draw2D::MouseDown1, this,
            [this](int&, int&, double, double y) { ProfileChartClick(y); });
}

frmGearManual::~frmGearManual() = default;

frmGearManual* frmGearManual::Open(QWidget* owner)
{
    QPointer<frmGearManual>& instance = gearManualInstance();
    if (!instance) {
        instance = new frmGearManual(owner);
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    return instance;
}

void frmGearManual::buildProfilePage()
{
    QWidget* f = Frame02;
    List1 = new QListWidget(f);
    List2 = new QListWidget(f);
    txtSAP = gearManualField(f);
    txtEAP = gearManualField(f);
    comboSAP = new QComboBox(f);
    comboEAP = new QComboBox(f);
    gearManualAmplification(txtAmp, Slider1, f);
    comboQua = new QComboBox(f);
    txtGrade = gearManualField(f);
    cmdQua = new QPushButton(engine::KeyText(QStringLiteral("GEARD10"), QStringLiteral("Calculate")), f);
    txtErrProfA = gearManualField(f);
    txtErrTotA = gearManualField(f);
    txtErrFormA = gearManualField(f);
    chkErrProfA = new QCheckBox(QStringLiteral("fH alpha"), f);
    chkErrTotA = new QCheckBox(QStringLiteral("F alpha"), f);
    chkErrFormA = new QCheckBox(QStringLiteral("ff alpha"), f);
    Draw2D2 = new plotwerk::Draw2D(f);
    auto* g = new QGridLayout(f);
    g->addWidget(List1, 0, 0, 1, 2);
    g->addWidget(List2, 1, 0, 1, 2);
    g->addWidget(comboSAP, 2, 0);
    g->addWidget(txtSAP, 2, 1);
    g->addWidget(comboEAP, 3, 0);
    g->addWidget(txtEAP, 3, 1);
    g->addWidget(txtAmp, 4, 0);
    g->addWidget(Slider1, 4, 1);
    g->addWidget(comboQua, 5, 0);
    g->addWidget(txtGrade, 5, 1);
    g->addWidget(cmdQua, 6, 0, 1, 2);
    g->addWidget(chkErrProfA, 7, 0);
    g->addWidget(txtErrProfA, 7, 1);
    g->addWidget(chkErrTotA, 8, 0);
    g->addWidget(txtErrTotA, 8, 1);
    g->addWidget(chkErrFormA, 9, 0);
    g->addWidget(txtErrFormA, 9, 1);
    g->addWidget(Draw2D2, 0, 2, 11, 1);
    g->setColumnStretch(2, 1);
}

void frmGearManual::buildHelixPage()
{
    QWidget* f = Frame03;
    List1B = new QListWidget(f);
    List2B = new QListWidget(f);
    optLR[0] = new QRadioButton(engine::KeyText(QStringLiteral("GEARM13"), QStringLiteral("Left flank")), f);
    optLR[1] = new QRadioButton(engine::KeyText(QStringLiteral("GEARM14"), QStringLiteral("Right flank")), f);
    txtSADiscard = gearManualField(f);
    txtEEDiscard = gearManualField(f);
    txtSA = gearManualField(f);
    txtEE = gearManualField(f);
    gearManualAmplification(txtAmpB, Slider1B, f);
    comboQuaB = new QComboBox(f);
    txtGradeB = gearManualField(f);
    cmdQuaB = new QPushButton(engine::KeyText(QStringLiteral("GEARD10"), QStringLiteral("Calculate")), f);
    Draw2D3 = new plotwerk::Draw2D(f);
    auto* g = new QGridLayout(f);
    g->addWidget(List1B, 0, 0, 1, 2);
    g->addWidget(List2B, 1, 0, 1, 2);
    g->addWidget(optLR[0], 2, 0);
    g->addWidget(optLR[1], 2, 1);
    g->addWidget(new QLabel(engine::KeyText(QStringLiteral("GEARM15"), QStringLiteral("Discard from below")), f), 3, 0);
    g->addWidget(txtSADiscard, 3, 1);
    g->addWidget(new QLabel(engine::KeyText(QStringLiteral("GEARM16"), QStringLiteral("Discard from above")), f), 4, 0);
    g->addWidget(txtEEDiscard, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Z 1"), f), 5, 0);
    g->addWidget(txtSA, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Z 2"), f), 6, 0);
    g->addWidget(txtEE, 6, 1);
    g->addWidget(txtAmpB, 7, 0);
    g->addWidget(Slider1B, 7, 1);
    g->addWidget(comboQuaB, 8, 0);
    g->addWidget(txtGradeB, 8, 1);
    g->addWidget(cmdQuaB, 9, 0, 1, 2);
    g->addWidget(Draw2D3, 0, 2, 11, 1);
    g->setColumnStretch(2, 1);
}

void frmGearManual::buildPitchPage()
{
    QWidget* f = Frame04;
    List3 = new QListWidget(f);
    optTG[0] = new QRadioButton(engine::KeyText(QStringLiteral("GEARM17"), QStringLiteral("Start on a tooth (CCW)")), f);
    optTG[1] = new QRadioButton(engine::KeyText(QStringLiteral("GEARM18"), QStringLiteral("Start on a gap (CCW)")), f);
    cmdPitch = new QPushButton(engine::KeyText(QStringLiteral("GEARM19"), QStringLiteral("Evaluate")), f);
    txtAmpP = gearManualField(f);
    Draw2D4 = new plotwerk::Draw2D(f);
    auto* g = new QGridLayout(f);
    g->addWidget(List3, 0, 0);
    g->addWidget(optTG[0], 1, 0);
    g->addWidget(optTG[1], 2, 0);
    g->addWidget(cmdPitch, 3, 0);
    g->addWidget(txtAmpP, 4, 0);
    g->addWidget(Draw2D4, 0, 1, 6, 1);
    g->setColumnStretch(1, 1);
}

int frmGearManual::PageInView() const
{
    const int i = Pages->currentIndex();
    return i >= 0 && i < 4 ? i + 1 : 0;
}

void frmGearManual::JornToolBar1_ButtonClick(int position)
{
    Pages->setCurrentIndex(position >= 1 && position <= 4 ? position - 1 : 4);
    if (position == 2)
        prepareProfilePage();
    else if (position == 3)
        prepareHelixPage();
    else if (position == 4)
        preparePitchPage();
}

void frmGearManual::prepareProfilePage()
{
    const GearData& g = Page->Gear;
    const auto unset = [](const QLineEdit* f) { return f->text().isEmpty() || f->text() == QLatin1String("0"); };
    if (unset(txtEAP))
        txtEAP->setText(engine::UserNumberText(g.Da - 0.05 * (g.Da - g.Df)));
    if (unset(txtSAP))
        txtSAP->setText(engine::UserNumberText(std::max(g.Df, g.Db)));
    List1->clear();
    List1->addItems(curvesWhere([](const QString&) { return true; }));
}

void frmGearManual::prepareHelixPage()
{
    const QString discard = engine::UserNumberText(0.05 * Page->Gear.B);
    for (QLineEdit* f : {txtSADiscard, txtEEDiscard})
        if (f->text().isEmpty())
            f->setText(discard);
    UpdateHelixZLimits();
    List1B->clear();
    List1B->addItems(curvesWhere([](const QString& plane) { return plane != QLatin1String("XY"); }));
}

void frmGearManual::preparePitchPage()
{
    List3->clear();
    List3->addItems(curvesWhere([](const QString& plane) { return plane == QLatin1String("XY"); }));
}

QStringList frmGearManual::curvesWhere(const std::function<bool(const QString&)>& take)
{
    QStringList names;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const int count = d.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV") && take(FindWorkPlane()))
            names << d.GetPSeqName();
    }
    return names;
}

QString frmGearManual::FindWorkPlane()
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (d.CountLines() < 1)
        return QString();
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    return gear::PlaneOfRanges(xmax - xmin, ymax - ymin, zmax - zmin);
}

void frmGearManual::UpdateHelixZLimits()
{
    double below = 0, above = 0;
    const bool haveBelow = engine::IsNumericText(txtSADiscard->text(), &below);
    const bool haveAbove = engine::IsNumericText(txtEEDiscard->text(), &above);
    const gear::HelixZRange z = gear::HelixZLimits(Page->Gear.PosZ, Page->Gear.B, below, above);
    if (haveBelow)
        txtSA->setText(modOthers::ShownNumber(z.lower));
    if (haveAbove)
        txtEE->setText(modOthers::ShownNumber(z.upper));
}

void frmGearManual::ProfileChartClick(double y)
{
    platform::MsgBox(QStringLiteral("Working Length : ") + modOthers::ShownNumber(y) + QStringLiteral("\n\n") +
                     QStringLiteral("Diameter : ") +
                     modOthers::ShownNumber(gear::DiameterOfRollLength(y, Page->Gear.Db)));
}

void frmGearManual::cmdQua_Click()
{
    if (comboQua->currentIndex() != 0)
        return;
    if (!Page->computedOnce) {
        engine::ReportFailure(gear::NoGearComputedText(), 48);
        return;
    }
    const auto t = gear::IsoProfileTolerances(txtGrade->text(), Page->Gear.Mn, Page->Gear.D);
    if (!t) {
        engine::ReportFailure(QStringLiteral("The quality grade must be a whole number from 5 to 12."), 48);
        return;
    }
    txtErrProfA->setText(modOthers::ShownNumber(t->slope));
    txtErrTotA->setText(modOthers::ShownNumber(t->total));
    txtErrFormA->setText(modOthers::ShownNumber(t->form));
}

void frmGearManual::closeEvent(QCloseEvent* e)
{
    if (QWidget* owner = parentWidget()) {
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
    Page->SaveSettings(true);
    platform::SaveSetting(kGearManualApp, kGearManualSection, QStringLiteral("ProbeDiameter"), txtPRBDia->text());
    QWidget::closeEvent(e);
}
