#include "DirectCM1.h"

#include "measuring/ControllerSettings.h"
#include "measuring/DirectMeasureGeometry.h"

#include "VantrelCOMCtrl.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "document/DocumentHost.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/frmACNO.h"
#include "engine/frmRCOR2D.h"
#include "core/ExpressionEval.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <cmath>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kDirectTwipsPerPixel = 15;

// Keys and fallback texts of the movement settings' labels (the labels bear the keys as names).
const char* const kMovementLabels[5][2] = {{"DC0301", "Piano"}, {"DC0302", "Attacare in"}, {"DC0303", "Vai in direz."},
                                           {"DC0304", "Velocit\u00e0"}, {"DC0305", "Densit\u00e0"}};

QString directText(const char* key, const char* fallback)
{
    return engine::KeyText(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

// A typed number, with the user's decimal sign or with ".".
bool directNumber(const QString& text, double* value)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    if (ok) *value = v;
    return ok;
}

plotwerk::Draw2D& directStore() { return core::mainWindow()->Draw2D1(); }

void directCurveLook(plotwerk::Draw2D& d, bool deviations, const char* type)
{
    modOthers::SetNewElementDefaults(d);
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetBoolProp(QStringLiteral("ShowDev"), deviations);
    d.SetBoolProp(QStringLiteral("ConnectDev"), deviations);
    d.SetStringProp(QStringLiteral("EleType"), QString::fromLatin1(type));
}

} // namespace

DirectCM1::DirectCM1(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(directText("DC", "Dialog Caption"));
    auto* top = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    top->addWidget(Toolbar1);

    frmName = new QGroupBox(this);
    auto* nameGrid = new QGridLayout(frmName);
    Label3 = new QLabel(directText("DC04", "Nome curva"), frmName);
    txtResCurve = new QLineEdit(frmName);
    Label4 = new QLabel(directText("DC05", "Punti presi:"), frmName);
    labPointCount = new QLabel(QStringLiteral("0"), frmName);
    QFont bold = labPointCount->font();
    bold.setBold(true);
    labPointCount->setFont(bold);
    nameGrid->addWidget(Label3, 0, 0);
    nameGrid->addWidget(txtResCurve, 0, 1);
    nameGrid->addWidget(Label4, 1, 0);
    nameGrid->addWidget(labPointCount, 1, 1);
    top->addWidget(frmName);

    frmSC = new QWidget(this);
    auto* scGrid = new QGridLayout(frmSC);
    frmSC1 = new QGroupBox(QStringLiteral("Auto compare to nominal"), frmSC);
    auto* sc1 = new QGridLayout(frmSC1);
    Option2[0] = new QRadioButton(QStringLiteral("Disabled"), frmSC1);
    Option2[1] = new QRadioButton(QStringLiteral("Enabled"), frmSC1);
    Option2[0]->setChecked(true);
    labTolNom = new QLabel(QStringLiteral("Tol:"), frmSC1);
    txtTolNom = new QLineEdit(frmSC1);
    txtTolNom->setAlignment(Qt::AlignRight);
    txtTolNom->installEventFilter(this);
    sc1->addWidget(Option2[0], 0, 0);
    sc1->addWidget(Option2[1], 1, 0);
    sc1->addWidget(labTolNom, 1, 1);
    sc1->addWidget(txtTolNom, 1, 2);
    frmSC2 = new QGroupBox(directText("DC06", "Compensazione raggio tastatore"), frmSC);
    auto* sc2 = new QVBoxLayout(frmSC2);
    Option1[0] = new QRadioButton(directText("DC0601", "Nessuna raggio compensazione"), frmSC2);
    Option1[1] = new QRadioButton(directText("DC0603", "Con raggio compensazione"), frmSC2);
    Option1[1]->setChecked(true);
    sc2->addWidget(Option1[0]);
    sc2->addWidget(Option1[1]);
    frmSC4 = new QGroupBox(QStringLiteral("Material side"), frmSC);
    auto* sc4 = new QGridLayout(frmSC4);
    Option3[0] = new QRadioButton(QStringLiteral("Material on Left side"), frmSC4);
    Option3[1] = new QRadioButton(QStringLiteral("Material on Right Side"), frmSC4);
    Image1 = new QLabel(frmSC4);
    sc4->addWidget(Option3[0], 0, 0);
    sc4->addWidget(Option3[1], 1, 0);
    sc4->addWidget(Image1, 0, 1, 2, 1);
    frmSC3 = new QGroupBox(QStringLiteral("Movement settings"), frmSC);
    auto* sc3 = new QGridLayout(frmSC3);
    comboScanPlane = new QComboBox(frmSC3);
    comboStartDir = new QComboBox(frmSC3);
    comboDirScan = new QComboBox(frmSC3);
    txtVel = new QLineEdit(frmSC3);
    txtDens = new QLineEdit(frmSC3);
    QWidget* fields[5] = {comboScanPlane, comboStartDir, comboDirScan, txtVel, txtDens};
    for (int r = 0; r < 5; ++r) {
        auto* l = new QLabel(directText(kMovementLabels[r][0], kMovementLabels[r][1]), frmSC3);
        l->setObjectName(QString::fromLatin1(kMovementLabels[r][0]));
        sc3->addWidget(l, r, 0);
        sc3->addWidget(fields[r], r, 1);
    }
    sc3->addWidget(new QLabel(QStringLiteral("mm/s"), frmSC3), 3, 2);
    sc3->addWidget(new QLabel(QStringLiteral("pt/mm"), frmSC3), 4, 2);
    scGrid->addWidget(frmSC1, 0, 0);
    scGrid->addWidget(frmSC2, 1, 0);
    scGrid->addWidget(frmSC4, 0, 1, 2, 1);
    scGrid->addWidget(frmSC3, 0, 2, 2, 1);
    top->addWidget(frmSC);

    frmPNT = new QWidget(this);
    auto* pnt = new QGridLayout(frmPNT);
    auto* frame1 = new QGroupBox(directText("DC06", "Compensazione raggio tastatore"), frmPNT);
    auto* f1 = new QGridLayout(frame1);
    lab1 = new QLabel(QStringLiteral("Type"), frame1);
    ComboPNTR = new QComboBox(frame1);
    Label8 = new QLabel(QStringLiteral("Direction:"), frame1);
    comboPNT = new QComboBox(frame1);
    f1->addWidget(lab1, 0, 0);
    f1->addWidget(ComboPNTR, 0, 1);
    f1->addWidget(Label8, 1, 0);
    f1->addWidget(comboPNT, 1, 1);
    pnt->addWidget(frame1, 0, 0);
    top->addWidget(frmPNT);

    auto* buttons = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Terminal Window"), this);
    Command1 = new QPushButton(directText("DC07", "Esegui"), this);
    Command1->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(Check1);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(CancelButton);
    top->addLayout(buttons);

    VantrelCOMCtrl1 = new VantrelCOMCtrl(this);
    VantrelCOMCtrl1->setVisible(false);
    top->addWidget(VantrelCOMCtrl1);

    // The points come when the controller sends them: a name that would not read back is refused
    // as it is typed, before any point is stored under it.
    connect(txtResCurve, &QLineEdit::editingFinished, this, [this] {
        if (!engine::AcceptNewName(txtResCurve->text()))
            ProposeResultName();
    });
    connect(comboScanPlane, &QComboBox::activated, this, [this] { comboScanPlane_Click(); });
    connect(comboStartDir, &QComboBox::activated, this, [this] { comboStartDir_Click(); });
    connect(ComboPNTR, &QComboBox::activated, this, [this] { ComboPNTR_Click(); });
    for (int n = 0; n < 2; ++n) {
        connect(Option1[size_t(n)], &QRadioButton::clicked, this, [this] { Option1_Click(); });
        connect(Option2[size_t(n)], &QRadioButton::clicked, this, [this] { Option2_Click(); });
        connect(Option3[size_t(n)], &QRadioButton::clicked, this, [this] { Option3_Click(); });
    }
    connect(Check1, &QCheckBox::clicked, this, [this] {
        VantrelCOMCtrl1->setVisible(Check1->isChecked());
        resize(width(), (Check1->isChecked() ? 10055 : 6475) / kDirectTwipsPerPixel);
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!VantrelCOMCtrl1->IsWaiting()) Command1_Click();   // a connect or stop sequence waits
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(VantrelCOMCtrl1, &VantrelCOMCtrl::PointArrived, this,
            [this](double x, double y, double z, double) { PointArrived(x, y, z); });
    connect(VantrelCOMCtrl1, &VantrelCOMCtrl::PosArrived, this,
            [this](double x, double y, double z, double) { PosArrived(x, y, z); });
    connect(VantrelCOMCtrl1, &VantrelCOMCtrl::Interrupt, this, [this] {
        if (!VantrelCOMCtrl1->IsWaiting()) Command1_Click();
    });
    connect(VantrelCOMCtrl1, &VantrelCOMCtrl::ConnectionLost, this, &DirectCM1::ConnectionLost);
    // Under a macro run no box blocks: the failure sets the abort flag.
    VantrelCOMCtrl1->setReporter([](const QString& text, int style) { engine::ReportFailure(text, style); });
}

DirectCM1::~DirectCM1() = default;

void DirectCM1::Form_Load()
{
    if (loaded_) return;
    loaded_ = true;
    const auto& s = core::AppSettings;
    setWindowTitle(directText("DC", "Dialog Caption"));
    const bool plain = s.Protocol == 1;
    // Toolbar: slot 1 is a separator; protocol 1 offers the point-by-point curve only.
    ToolButtons[0] = Toolbar1->addSeparator();
    const char* const keys[5] = {"DC0101", "DC0102", "DC0103", "DC0104", "DC0105"};
    const char* const fallbacks[5] = {"Scan", "Curve", "Points", "Line", "Circle"};
    for (int b = 2; b <= 6; ++b) {
        if (plain && b == 2) {
            ToolButtons[1] = Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(directText(keys[b - 2], fallbacks[b - 2]));
        a->setCheckable(true);
        a->setEnabled(!(b >= 5 || (plain && b == 4)));
        connect(a, &QAction::triggered, this, [this, b] { Toolbar1_ButtonClick(b); });
        ToolButtons[size_t(b - 1)] = a;
    }
    Label3->setText(directText("DC04", "Nome curva"));
    Label4->setText(directText("DC05", "Punti presi:"));
    for (const auto& k : kMovementLabels)
        if (auto* l = frmSC3->findChild<QLabel*>(QString::fromLatin1(k[0])))
            l->setText(directText(k[0], k[1]));
    frmSC1->setTitle(directText("DC16", "Auto compare to nominal"));
    Option2[0]->setText(directText("DC1601", "Disabled"));
    Option2[1]->setText(directText("DC1602", "Enabled"));
    labTolNom->setText(directText("DC1603", "Tol:"));
    frmSC2->setTitle(directText("DC06", "Compensazione raggio tastatore"));
    frmSC4->setTitle(directText("DC17", "Material side"));
    Option3[0]->setText(directText("DC1701", "Material on Left side"));
    Option3[1]->setText(directText("DC1702", "Material on Right Side"));
    Option1[0]->setText(directText("DC0601", "Nessuna raggio compensazione"));
    Option1[1]->setText(directText("DC0603", "Con raggio compensazione"));
    Command1->setText(directText("DC07", "Esegui"));
    Check1->setText(directText("DC10", "Terminal Window"));
    CancelButton->setText(directText("G06", "Cancel"));
    Option3[0]->setChecked(true);
    Option3_Click();
    if (plain) {
        MeasureMode = 2;
        ToolButtons[2]->setChecked(true);
        Check1->hide();
    } else {
        MeasureMode = 1;
        ToolButtons[1]->setChecked(true);
    }
    ProposeResultName();
    comboScanPlane->addItems({QStringLiteral("XY"), QStringLiteral("YZ"), QStringLiteral("ZX")});
    comboScanPlane->setCurrentText(core::CurrentWorkPlane);
    comboScanPlane_Click();
    txtVel->setText(QStringLiteral("2"));
    txtDens->setText(QStringLiteral("10"));
    comboPNT->addItems({QStringLiteral("+X"), QStringLiteral("-X"), QStringLiteral("+Y"), QStringLiteral("-Y"),
                        QStringLiteral("+Z"), QStringLiteral("-Z")});
    ComboPNTR->addItems({directText("DC11", "No correction"), directText("DC12", "Chosen direction"),
                         directText("DC15", "Detected direction")});
    ComboPNTR->setCurrentIndex(2);
    ComboPNTR_Click();
    Label8->setText(directText("DC13", "Direction:"));
    lab1->setText(directText("DC14", "Type"));

    VantrelCOMCtrl& c = *VantrelCOMCtrl1;
    c.ProtocolType = s.Protocol;
    const measuring::ControllerSettingsCheck settings = measuring::CheckControllerSettings(s);
    if (plain) {
        c.ComPort = s.ComPort;
        c.ActiveCom = QStringLiteral("COM");
        c.Baud = s.Baud;
        c.Bits = s.Bits;
        c.StopBits = s.StopBits;
        c.Parity = s.Parity;
        c.FlowControl = s.FlowControl;
    } else if (s.ConnectionType == 0) {
        c.ActiveCom = QStringLiteral("TCP");
        c.IPAddress = s.IPAddress;
        c.Host = s.HostPort;
    } else {
        c.ComPort = s.ComPort;
        c.ActiveCom = QStringLiteral("COM");
    }
    if (settings.field != measuring::ControllerField::None) {
        // Fields that fit no link of the chosen protocol: no connection is tried with them.
        Command1->setEnabled(false);
        engine::ReportFailure(QStringLiteral("The controller settings cannot be used: ") + settings.problem,
                              platform::vbExclamation);
    } else if (!c.ConnectCMM()) {
        Command1->setEnabled(false);
    } else if (s.ScanHead == 0 && !plain) {
        c.SendStringToCMM(QStringLiteral("SCAPAR 0.1,0.1,2,STE"));
    }
    ShowModeFrames();
    resize(7055 / kDirectTwipsPerPixel, 6475 / kDirectTwipsPerPixel);
    if (const QScreen* sc = screen()) move(sc->availableGeometry().right() - width(), 0);

    double v = 0;
    if (directNumber(engine::DefaultsSetting(QStringLiteral("ExecuteRadCor")), &v)) {
        Option1[0]->setChecked(v != 0);
        Option1[1]->setChecked(v == 0);
    }
    if (directNumber(engine::DefaultsSetting(QStringLiteral("CompareToNom")), &v)) {
        Option2[0]->setChecked(v != 0);
        Option2[1]->setChecked(v == 0);
    }
    if (directNumber(engine::DefaultsSetting(QStringLiteral("CompareToNomTol")), &v))
        txtTolNom->setText(QLocale().toString(v));
    labTolNom->setVisible(!Option2[0]->isChecked());
    txtTolNom->setVisible(!Option2[0]->isChecked());
}

void DirectCM1::Toolbar1_ButtonClick(int index)
{
    MeasureMode = index - 1;
    ShowModeFrames();
    for (QAction* a : ToolButtons)
        if (a && a->isCheckable()) a->setChecked(false);
    if (QAction* a = ToolButtons[size_t(index - 1)]) a->setChecked(true);
}

void DirectCM1::ProposeResultName()
{
    static const char* const bases[6] = {"CRV", "CRV", "CRV", "PNT", "LIN", "CIR"};
    const int m = (MeasureMode >= 0 && MeasureMode <= 5) ? MeasureMode : 0;
    txtResCurve->setText(engine::ProposeResultName(QString::fromLatin1(bases[m])));
}

void DirectCM1::ShowModeFrames()
{
    ProposeResultName();
    switch (MeasureMode) {
    case 1:
    case 2:
        frmSC->show();
        frmPNT->hide();
        frmSC3->setVisible(MeasureMode == 1);
        frmSC4->setVisible(MeasureMode == 2);
        Command1->setText(MeasureMode == 1 ? directText("DC07", "Esegui") : directText("DC08", "Fine"));
        break;
    case 3:
        frmSC->hide();
        frmPNT->show();
        Command1->setText(directText("DC08", "Fine"));
        break;
    default:
        Command1->setText(directText("DC07", "Esegui"));
        break;
    }
}

void DirectCM1::comboScanPlane_Click()
{
    const int plane = qMax(0, comboScanPlane->currentIndex());
    comboStartDir->clear();
    for (const char* item : directmeasure::ApproachItems(plane)) comboStartDir->addItem(QString::fromLatin1(item));
    core::CurrentWorkPlane = comboScanPlane->currentText();
    if (document::DocumentHost* host = document::documentHost()) host->ShowWorkPlane(core::CurrentWorkPlane);
    if (core::MainWindowLink* w = core::mainWindow()) w->DrawP(true);
    comboStartDir->setCurrentIndex(0);
    comboStartDir_Click();
}

void DirectCM1::comboStartDir_Click()
{
    comboDirScan->clear();
    const auto items = directmeasure::ScanDirectionItems(qMax(0, comboScanPlane->currentIndex()),
                                                         qMax(0, comboStartDir->currentIndex()));
    for (const char* item : items) comboDirScan->addItem(QString::fromLatin1(item));
    comboDirScan->setCurrentIndex(0);
}

void DirectCM1::ComboPNTR_Click()
{
    const int i = ComboPNTR->currentIndex();
    Label8->setVisible(i != 0);
    comboPNT->setVisible(i != 0);
    comboPNT->setEnabled(i == 1);
}

void DirectCM1::Option1_Click()
{
    engine::SaveDefaultsSetting(QStringLiteral("ExecuteRadCor"),
                                Option1[0]->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    if (Option1[1]->isChecked() && VantrelCOMCtrl1->PrbDia() == 0 && VantrelCOMCtrl1->ProtocolType == 1)
        VantrelCOMCtrl1->DFNPRB_Click();
}

void DirectCM1::Option2_Click()
{
    labTolNom->setVisible(Option2[1]->isChecked());
    txtTolNom->setVisible(Option2[1]->isChecked());
    engine::SaveDefaultsSetting(QStringLiteral("CompareToNom"),
                                Option2[0]->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void DirectCM1::Option3_Click()
{
    // The sketch of the material side: material hatched left or right of the probe's path.
    Image1->setText(Option3[0]->isChecked() ? QStringLiteral("///| o \u2191") : QStringLiteral("\u2191 o |///"));
}

void DirectCM1::txtTolNom_LostFocus()
{
    double v = 0;
    if (directNumber(txtTolNom->text(), &v))
        engine::SaveDefaultsSetting(QStringLiteral("CompareToNomTol"), txtTolNom->text());
}

bool DirectCM1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTolNom && event->type() == QEvent::FocusOut) txtTolNom_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void DirectCM1::Command1_Click()
{
    resize(width(), 6480 / kDirectTwipsPerPixel);
    VantrelCOMCtrl1->setVisible(false);
    VantrelCOMCtrl& c = *VantrelCOMCtrl1;
    if (MeasureMode == 1 && !ScanRunning) {
        // The scan starts half the diameter off the surface: a negative diameter would start it
        // inside the part, so it is checked before the run, not after. (0 is the diameter not
        // yet reported by the controller: the start backs off by the pre-hit only, as before.)
        if (c.PrbDia() < 0 || !std::isfinite(c.PrbDia())) {
            engine::ReportFailure(QStringLiteral("The probe diameter %1 is not a size: define the probe before "
                                                 "the scan is started.")
                                      .arg(c.PrbDia()),
                                  platform::vbExclamation);
            return;
        }
        const int plane = qMax(0, comboScanPlane->currentIndex());
        const auto g = directmeasure::ScanStart(plane, qMax(0, comboStartDir->currentIndex()),
                                                qMax(0, comboDirScan->currentIndex()), LastPos);
        c.SendStringToCMM(QStringLiteral("getpos"));
        double si = g.startVector[0], sj = g.startVector[1], sk = g.startVector[2];
        double dx = g.directionPoint[0], dy = g.directionPoint[1], dz = g.directionPoint[2];
        double vel = 0, dens = 0;
        directNumber(txtVel->text(), &vel);
        directNumber(txtDens->text(), &dens);
        if (!c.ExecScan(LastPos[0], LastPos[1], LastPos[2], plane, si, sj, sk, dx, dy, dz, vel, dens))
            return;   // cancelled or cut off before "SCAN": no run, the control has said why
        Command1->setText(QStringLiteral("Stop"));
        ScanRunning = true;
    } else if (MeasureMode == 1) {
        Command1->setText(directText("DC07", "Esegui"));
        ScanRunning = false;
        for (int n = 0; n < 3; ++n) c.ResetCMM();
        c.WaitSeconds(1);
        c.ResetCMM();
        if (PointsTaken == 0) return;
        finishCurveRun(qMax(0, comboStartDir->currentIndex()), qMax(0, comboDirScan->currentIndex()),
                       directStore().CountPSeq() > 1);
    } else if (MeasureMode == 2) {
        if (PointsTaken == 0) return;
        finishCurveRun(0, Option3[0]->isChecked() ? 0 : 1, true);
    } else if (MeasureMode == 3) {
        PointsTaken = 0;
        labPointCount->setText(QStringLiteral("0"));
        ProposeResultName();
    }
}

void DirectCM1::finishCurveRun(int approach, int scanDirection, bool compareAllowed)
{
    if (Option1[1]->isChecked()) CorrectProbeRadius(VantrelCOMCtrl1->PrbDia() * 0.5, approach, scanDirection);
    // The run's letter names the probe's side of the travel ("R": material on the left).
    const engine::MaterialSide runSide = directmeasure::MaterialLetter(approach, scanDirection) == 'R'
        ? engine::MaterialSide::Left
        : engine::MaterialSide::Right;
    if (Option2[1]->isChecked() && compareAllowed) CompareWithNominal(runSide);
    PointsTaken = 0;
    runFormer_.reset();
    labPointCount->setText(QStringLiteral("0"));
    ProposeResultName();
    if (core::MainWindowLink* w = core::mainWindow()) w->List_UpDate();
}

void DirectCM1::ConnectionLost(const QString& message)
{
    const bool inRun = PointsTaken > 0 && (MeasureMode == 2 || (MeasureMode == 1 && ScanRunning));
    QString text = message;
    if (inRun) {
        plotwerk::Draw2D& d = directStore();
        if (runFormer_) {
            d.AdoptPSeq(plotwerk::PSeq(*runFormer_));
            d.SavePseq(runName_);
        } else if (d.DeletePseqName(runName_)) {
            d.InitPSeq();
        }
        text += QStringLiteral(" The measuring run is ended and its points are discarded.");
    }
    ScanRunning = false;
    PointsTaken = 0;
    runFormer_.reset();
    labPointCount->setText(QStringLiteral("0"));
    ShowModeFrames();
    Command1->setEnabled(false);
    if (core::MainWindowLink* w = core::mainWindow()) {
        w->List_UpDate();
        if (inRun) w->DrawP(true);
    }
    engine::ReportFailure(text);
}

void DirectCM1::PosArrived(double X, double Y, double Z) { LastPos = {X, Y, Z}; }

void DirectCM1::PointArrived(double X, double Y, double Z)
{
    PosBeforeHit = LastPos;
    if ((MeasureMode == 1 && ScanRunning) || MeasureMode == 2)
        AddScanPoint(X, Y, Z);
    else if (MeasureMode == 3)
        StorePointElement(X, Y, Z);
}

void DirectCM1::AddScanPoint(double x, double y, double z)
{
    plotwerk::Draw2D& d = directStore();
    const QString name = txtResCurve->text();
    if (PointsTaken == 0) {
        runName_ = name;
        runFormer_ = d.PeekPseqName(name);   // kept as it is: saving below puts a new object in its place
        d.InitPSeq();
        directCurveLook(d, true, "CRV");
        d.LoadLine(x, y, z, 0, 0, 0, 0, 0, 0);
        d.SavePseq(name);
        d.LoadPseqName(name);
    } else {
        // The saved element is shared with the current one: appending needs no copy or save.
        if (d.CountPSeq() == 0 || d.GetPSeqName() != name) d.LoadPseqName(name);
        d.LoadLine(x, y, z, 0, 0, 0, 0, 0, 0);
    }
    ++PointsTaken;
    labPointCount->setText(QString::number(PointsTaken));
    if (core::MainWindowLink* w = core::mainWindow()) w->ActiveName() = name;
    requestRedraw();
}

void DirectCM1::requestRedraw()
{
    if (redrawPending_) return;
    redrawPending_ = true;   // one redraw per pass of the event loop, however many points came
    QTimer::singleShot(0, this, [this] {
        redrawPending_ = false;
        if (core::MainWindowLink* w = core::mainWindow()) {
            // The tree shows the curve and its points as they come, not only after the run.
            w->List_UpDate();
            if (PointsTaken >= 2)
                w->DrawP(true);
            directStore().LoadPseqName(txtResCurve->text());
        }
    });
}

void DirectCM1::StorePointElement(double x, double y, double z)
{
    plotwerk::Draw2D& d = directStore();
    d.InitPSeq();
    labPointCount->setText(QString::number(PointsTaken + 1));
    directCurveLook(d, false, "PNT");
    directmeasure::Vec3 p{x, y, z};
    if (ComboPNTR->currentIndex() == 2) comboPNT->setCurrentIndex(directmeasure::ApproachDirection(p, PosBeforeHit));
    if (ComboPNTR->currentIndex() == 1 || ComboPNTR->currentIndex() == 2)
        p = directmeasure::MoveAlong(p, comboPNT->currentIndex(), VantrelCOMCtrl1->PrbDia() / 2);
    d.SetDoubleProp(QStringLiteral("X"), p[0]);
    d.SetDoubleProp(QStringLiteral("Y"), p[1]);
    d.SetDoubleProp(QStringLiteral("Z"), p[2]);
    const QString name = txtResCurve->text();
    d.SavePseq(name);
    d.LoadPseqName(name);
    if (core::MainWindowLink* w = core::mainWindow()) {
        w->ActiveName() = name;
        w->List_UpDate();
    }
    PointsTaken = 0;
}

bool DirectCM1::CorrectProbeRadius(double radius, int approach, int scanDirection)
{
    if (radius <= 0) {
        engine::ReportFailure(QStringLiteral("The probe diameter is 0: the curve is not corrected."), platform::vbExclamation);
        return false;
    }
    const QString name = txtResCurve->text();
    QLabel wait(directText("DC09", "Please wait..."), this, Qt::Tool);
    wait.show();
    wait.repaint();
    // The letter names the probe's side of the travel: the normals then point into the material
    // and the probe centres move the radius along them.
    const char letter = directmeasure::MaterialLetter(approach, scanDirection);
    QString closed = QStringLiteral("N"), external = QStringLiteral("Y");
    // A run that comes round to its start is corrected as closed, so its first and last points
    // get normals from both neighbours; its material is then the contour's inside or outside.
    const QString plane = core::CurrentWorkPlane;
    if (const auto run = directStore().PeekPseqName(name); run && engine::ComesRound(run->points(), plane)) {
        const engine::MaterialSide travel = letter == 'R' ? engine::MaterialSide::Left : engine::MaterialSide::Right;
        const engine::MaterialSide side = engine::ContourSide(run->points(), travel, plane);
        if (side == engine::MaterialSide::Inside || side == engine::MaterialSide::Outside) {
            closed = QStringLiteral("Y");
            external = side == engine::MaterialSide::Inside ? QStringLiteral("N") : QStringLiteral("Y");
        }
    }
    // The corrected curve replaces the measured one only once the engine's result is read.
    if (!frmRCOR2D::RadCor2D(name, name, closed, QStringLiteral("N"), radius, external,
                             QString(QChar::fromLatin1(letter))))
        return false;
    plotwerk::Draw2D& d = directStore();
    d.LoadPseqName(name);
    core::MainWindowLink* w = core::mainWindow();
    w->UpDateCurveFlags(QString(), true);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    for (const char* flag : {"ShowVectors", "ShowTols", "ShowDev", "ConnectDev", "Closed"})
        d.SetBoolProp(QString::fromLatin1(flag), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SavePseq(name);
    w->ActiveName() = name;
    w->List_UpDate();
    d.LoadPseqName(name);
    return true;
}

bool DirectCM1::CompareWithNominal(engine::MaterialSide measuredSide)
{
    plotwerk::Draw2D& d = directStore();
    const QString measured = txtResCurve->text();
    if (!d.LoadPseqName(measured)) return false;
    const int points = d.CountLines();
    if (points == 0) return false;
    double x, y, z, u, v, w, dv, ut, lt;
    d.GetLine(qMin(3, points), x, y, z, u, v, w, dv, ut, lt);   // a shorter curve takes its last point
    double r1 = x, r2 = y;
    if (core::CurrentWorkPlane == QLatin1String("YZ")) {
        r1 = y;
        r2 = z;
    } else if (core::CurrentWorkPlane == QLatin1String("ZX")) {
        r1 = z;
        r2 = x;
    }
    double distance = 0;
    const int found = modOthers::FindNearestElement(r1, r2, true, false, false, false, false, distance, measured);
    const modOthers::ExpressionValue tol = modOthers::EvaluateExpression(txtTolNom->text());
    if (tol.isError()) {
        engine::ReportFailure(directText("G25", "A value is not valid: enter a number or an expression."),
                              platform::vbExclamation);
        d.LoadPseqName(measured);
        return false;
    }
    if (found >= 1 && found <= d.CountPSeq() && tol.toDouble() > distance) {
        d.LoadPseq(found);
        const QString nominal = d.GetPSeqName();
        const std::vector<plotwerk::Point> nominalPoints = d.GetPSeq()->points();
        const bool nominalClosed = d.GetBoolProp(QStringLiteral("Closed"));
        d.LoadPseqName(measured);
        const std::vector<plotwerk::Point> measuredPoints = d.GetPSeq()->points();
        const QString plane = core::CurrentWorkPlane;
        // A closed nominal is compared as closed where the run went round it (its seam then
        // has a counterpart), as open where the run took a part of it.
        const bool closed = nominalClosed && engine::ComesRound(measuredPoints, plane);
        engine::MaterialSide side = engine::MaterialFromVectors(nominalPoints, plane, closed);
        if (side == engine::MaterialSide::Unknown) {
            side = engine::SideAlong(nominalPoints, measuredPoints, measuredSide, plane);
            if (closed)
                side = engine::ContourSide(nominalPoints, side, plane);
        }
        // Nothing telling the side: a closed nominal counts outside its contour as positive.
        const bool inside = side == engine::MaterialSide::Inside || (closed && side == engine::MaterialSide::Unknown);
        return frmACNO::Comp2D(nominal, measured, measured, closed ? 1 : 0, inside ? 1 : 0,
                               side == engine::MaterialSide::Left ? 1 : 0, 1, 1, 0);
    }
    engine::ReportFailure(QStringLiteral("Nominal not found!"), platform::vbExclamation);
    d.LoadPseqName(measured);
    return false;
}
