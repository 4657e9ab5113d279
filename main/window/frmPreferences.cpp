#include "window/frmPreferences.h"

#include "core/ProgramValues.h"
#include "core/modOthers_ui.h"
#include "document/CommonDialog.h"
#include "drawcontrol/ColorValue.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "measuring/ControllerSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kSettingsSection = QStringLiteral("Settings");

// The two controller addresses offered in the address list.
const QStringList kControllerAddresses = {QStringLiteral("192.168.0.1"), QStringLiteral("192.168.1.100")};

QString numberText(double v) { return numtext::FileToUser(numtext::NumberText(v)); }

} // namespace

frmPreferences::frmPreferences(frmMain& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(text("PREF", "Preferences"));
    const double tpp = 1440.0 / std::max(1, logicalDpiX());
    resize(static_cast<int>(6000 / tpp), static_cast<int>(5790 / tpp));

    auto* layout = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    layout->addWidget(TabStrip1);
    buildGeneral();
    buildDrawing();
    buildPrinting();
    buildDxf();
    buildController();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKButton = new QPushButton(text("G04", "OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(text("G05", "Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &frmPreferences::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    loadValues();
    ActivateFrame(QStringLiteral("Frame1"));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// ---- Tabs

namespace {

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

QString frmPreferences::text(const char* key, const char* caption) const
{
    return main_.DL().GetText(QString::fromLatin1(key), QString::fromLatin1(caption));
}

void frmPreferences::buildGeneral()
{
    Frame1 = named(new QWidget, "Frame1");
    auto* form = new QFormLayout(Frame1);
    labLang = named(new QLabel(text("PREF0101", "Language")), "labLang");
    comboLang = named(new QComboBox, "comboLang");
    form->addRow(labLang, comboLang);
    labDecimals = named(new QLabel(text("PREF0102", "Decimals")), "labDecimals");
    comboDecimals = named(new QComboBox, "comboDecimals");
    form->addRow(labDecimals, comboDecimals);
    chkMacroRunIsVisible = named(new QCheckBox(text("PREF0103", "Macro Run is Visible")), "chkMacroRunIsVisible");
    chkDDMMSS = named(new QCheckBox(text("PREF0104", "Degrees shown as Deg.Min.Sec")), "chkDDMMSS");
    chkShowScrollBars = named(new QCheckBox(text("PREF0105", "Show scroll bars")), "chkShowScrollBars");
    form->addRow(chkMacroRunIsVisible);
    form->addRow(chkDDMMSS);
    form->addRow(chkShowScrollBars);
    labMRDImportMode = named(new QLabel(text("PREF0106", "Importing mode for Meridel")), "labMRDImportMode");
    comboMRDImportMode = named(new QComboBox, "comboMRDImportMode");
    form->addRow(labMRDImportMode, comboMRDImportMode);
    labDblClickFun = named(new QLabel(text("PREF0107", "Double click function")), "labDblClickFun");
    comboDblClickFun = named(new QComboBox, "comboDblClickFun");
    comboDblClickFun->addItems({text("PREF01071", "None"), text("PREF01072", "Select and edit the nearest element")});
    form->addRow(labDblClickFun, comboDblClickFun);
    chkContextMenu = named(new QCheckBox(text("PREF0108", "Show popup menu for element selection")), "chkContextMenu");
    form->addRow(chkContextMenu);
    TabStrip1->addTab(Frame1, text("PREF01", "General"));

    for (int i = 1; i <= 5; ++i)
        comboDecimals->addItem(QString::number(i));
    comboMRDImportMode->addItems({QStringLiteral("Normal"), QStringLiteral("Ver 4.x No Devs"),
                                  QStringLiteral("Ver 4.x With Devs")});
}

void frmPreferences::buildDrawing()
{
    Frame2 = named(new QWidget, "Frame2");
    auto* form = new QFormLayout(Frame2);
    chkZoomExtToVis = named(new QCheckBox(text("PREF0201", "Zoom extents to visible elements only")), "chkZoomExtToVis");
    chkAutoAdjDim = named(new QCheckBox(text("PREF0202", "Enable dynamic update of the dimensions")), "chkAutoAdjDim");
    chkHighLAllways = named(new QCheckBox(text("PREF0203", "Highlight always")), "chkHighLAllways");
    chkShowMinMaxDev = named(new QCheckBox(text("PREF0207", "ShowMinMaxDev")), "chkShowMinMaxDev");
    for (QCheckBox* c : {chkZoomExtToVis, chkAutoAdjDim, chkHighLAllways, chkShowMinMaxDev})
        form->addRow(c);
    const auto colorField = [](const char* name) {
        auto* b = named(new QPushButton, name);
        b->setFixedWidth(60);
        return b;
    };
    labBackgroundC1 = named(new QLabel(text("PREF0204", "Background")), "labBackgroundC1");
    labBackgroundC = colorField("labBackgroundC");
    form->addRow(labBackgroundC1, labBackgroundC);
    labDefColorLIN1 = named(new QLabel(QStringLiteral("LIN")), "labDefColorLIN1");
    labDefColorLIN = colorField("labDefColorLIN");
    form->addRow(labDefColorLIN1, labDefColorLIN);
    labDefColorCIR1 = named(new QLabel(QStringLiteral("CIR")), "labDefColorCIR1");
    labDefColorCIR = colorField("labDefColorCIR");
    form->addRow(labDefColorCIR1, labDefColorCIR);
    labColorSchema = named(new QLabel(QStringLiteral("ColorSchema")), "labColorSchema");
    ComboColorSchema = named(new QComboBox, "ComboColorSchema");
    ComboColorSchema->addItems({QStringLiteral("RGB Gradient"), QStringLiteral("RGB Jump"),
                                QStringLiteral("RGB Gradient Jump"), QStringLiteral("BGR Gradient Jump")});
    form->addRow(labColorSchema, ComboColorSchema);
    Command3 = named(new QPushButton(text("PREF0205", "Font...")), "Command3");
    form->addRow(Command3);
    Command4 = named(new QPushButton(text("PREF0206", "Logo...")), "Command4");
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(64, 40);
    Image1->setScaledContents(true);
    Label2 = named(new QLabel, "Label2");
    Label2->setWordWrap(true);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(Command4);
    logoRow->addWidget(Image1);
    logoRow->addWidget(Label2, 1);
    form->addRow(logoRow);
    TabStrip1->addTab(Frame2, text("PREF02", "Drawing"));

    connect(labBackgroundC, &QPushButton::clicked, this, [this] { pickColor(labBackgroundC, backgroundC_); });
    connect(labDefColorLIN, &QPushButton::clicked, this, [this] { pickColor(labDefColorLIN, defColorLIN_); });
    connect(labDefColorCIR, &QPushButton::clicked, this, [this] { pickColor(labDefColorCIR, defColorCIR_); });
    connect(Command3, &QPushButton::clicked, this, &frmPreferences::pickFont);
    connect(Command4, &QPushButton::clicked, this, &frmPreferences::pickLogo);
}

void frmPreferences::buildPrinting()
{
    Frame3 = named(new QWidget, "Frame3");
    auto* box = new QVBoxLayout(Frame3);
    chkScaleFree = named(new QCheckBox(text("PREF0301", "Scale factor is free")), "chkScaleFree");
    Label3 = named(new QLabel(text("PREF0302", "Select printer to use:")), "Label3");
    List1 = named(new QListWidget, "List1");
    chkRememberPrinter =
        named(new QCheckBox(text("PREF0303", "On start-up restore the last used printer")), "chkRememberPrinter");
    box->addWidget(chkScaleFree);
    box->addWidget(Label3);
    box->addWidget(List1);
    box->addWidget(chkRememberPrinter);
    TabStrip1->addTab(Frame3, text("PREF03", "Printing"));
}

void frmPreferences::buildDxf()
{
    Frame4 = named(new QWidget, "Frame4");
    auto* form = new QFormLayout(Frame4);
    const auto withUnit = [&](QLineEdit* edit) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(text("G17", "points/mm")));
        return row;
    };
    labDXFLineDens = named(new QLabel(text("PREF0401", "Point density for Lines")), "labDXFLineDens");
    txtDXFLineDens = named(new QLineEdit, "txtDXFLineDens");
    form->addRow(labDXFLineDens, withUnit(txtDXFLineDens));
    labDXFArcDens = named(new QLabel(text("PREF0402", "Point density for Arcs")), "labDXFArcDens");
    txtDXFArcDens = named(new QLineEdit, "txtDXFArcDens");
    form->addRow(labDXFArcDens, withUnit(txtDXFArcDens));
    Label1 = named(new QLabel(text("PREF0403", "R=")), "Label1");
    txtDXFArcRad = named(new QLineEdit, "txtDXFArcRad");
    form->addRow(Label1, txtDXFArcRad);
    chkVariableArcDens = named(new QCheckBox(text("PREF0405", "Use fixed density for arcs")), "chkVariableArcDens");
    form->addRow(chkVariableArcDens);
    Command1 = named(new QPushButton(text("PREF0404", "Recall Defaults")), "Command1");
    form->addRow(Command1);
    TabStrip1->addTab(Frame4, text("PREF04", "DXF Import"));
    connect(Command1, &QPushButton::clicked, this, [this] {
        txtDXFLineDens->setText(QStringLiteral("2"));
        txtDXFArcDens->setText(QStringLiteral("5"));
        txtDXFArcRad->setText(QStringLiteral("1"));
        chkVariableArcDens->setChecked(false);
    });
}

void frmPreferences::buildController()
{
    Frame5 = named(new QWidget, "Frame5");
    auto* form = new QFormLayout(Frame5);
    const auto combo = [](const char* name, const QStringList& items, bool editable) {
        auto* c = named(new QComboBox, name);
        c->addItems(items);
        c->setEditable(editable);
        return c;
    };
    labProtocol = named(new QLabel(text("PREF0501", "Protocol")), "labProtocol");
    comboProtocol = combo("comboProtocol", {QStringLiteral("Vantrel"), QStringLiteral("Pivora")}, false);
    form->addRow(labProtocol, comboProtocol);
    labConnection = named(new QLabel(text("PREF0502", "Connection")), "labConnection");
    comboConnection = combo("comboConnection", {text("PREF050201", "TCP"), text("PREF050202", "Serial line")}, false);
    form->addRow(labConnection, comboConnection);
    labIPAddress = named(new QLabel(text("PREF0503", "IPAddress")), "labIPAddress");
    comboIPAddress = combo("comboIPAddress", kControllerAddresses, true);
    form->addRow(labIPAddress, comboIPAddress);
    labHostPort = named(new QLabel(text("PREF0504", "Port")), "labHostPort");
    txtHostPort = named(new QLineEdit, "txtHostPort");
    form->addRow(labHostPort, txtHostPort);
    labComPort = named(new QLabel(text("PREF0505", "Com port")), "labComPort");
    comboComPort = combo("comboComPort", {QStringLiteral("COM1"), QStringLiteral("COM2")}, true);
    form->addRow(labComPort, comboComPort);
    chkScanHead = named(new QCheckBox(text("PREF0506", "Scan Sensor")), "chkScanHead");
    form->addRow(chkScanHead);
    labBaud = named(new QLabel(text("PREF0507", "Baud Rate (bps)")), "labBaud");
    comboBaud = combo("comboBaud", {QStringLiteral("1200"), QStringLiteral("4800"), QStringLiteral("9600")}, true);
    form->addRow(labBaud, comboBaud);
    labBit = named(new QLabel(text("PREF0508", "Data bits")), "labBit");
    comboBit = combo("comboBit", {QStringLiteral("8")}, true);
    form->addRow(labBit, comboBit);
    labStopBit = named(new QLabel(text("PREF0509", "Stop bits")), "labStopBit");
    comboStopBit = combo("comboStopBit", {QStringLiteral("1")}, true);
    form->addRow(labStopBit, comboStopBit);
    labParity = named(new QLabel(text("PREF0510", "Parity")), "labParity");
    comboParity = combo("comboParity", {QStringLiteral("N"), QStringLiteral("Y")}, false);
    form->addRow(labParity, comboParity);
    LabFlow = named(new QLabel(text("PREF0511", "Flow control")), "LabFlow");
    comboFlow = combo("comboFlow",
                      {QStringLiteral("None"), QStringLiteral("XOnXoff"), QStringLiteral("RTS"),
                       QStringLiteral("RTSXonXoff")},
                      false);
    form->addRow(LabFlow, comboFlow);
    TabStrip1->addTab(Frame5, text("PREF05", "Controller"));
    connect(comboProtocol, &QComboBox::currentIndexChanged, this, &frmPreferences::protocolChanged);
    connect(comboConnection, &QComboBox::currentIndexChanged, this, &frmPreferences::connectionChanged);
}

void frmPreferences::ActivateFrame(const QString& FrameName)
{
    for (QWidget* f : {Frame1, Frame2, Frame3, Frame4, Frame5})
        if (f->objectName() == FrameName)
            TabStrip1->setCurrentWidget(f);
}

// ---- Values

void frmPreferences::loadValues()
{
    const core::AppSettingsRecord& s = core::AppSettings;
    platform::LexLang& dl = main_.DL();
    comboLang->clear();
    const int languages = dl.CountLanguages(core::ProgramFolder + QStringLiteral("c1.csv"));
    for (int i = 1; i <= languages; ++i)
        comboLang->addItem(dl.LanguageName(i));
    // A stored value the list cannot show selects its nearest entry.
    const auto choose = [](QComboBox* c, int index) {
        if (c->count() > 0)
            c->setCurrentIndex(std::clamp(index, 0, c->count() - 1));
    };
    choose(comboLang, s.Language - 1);
    choose(comboDecimals, s.Decimals - 1);
    chkMacroRunIsVisible->setChecked(s.MacroRunIsVisible != 0);
    chkDDMMSS->setChecked(s.DegMinSec != 0);
    chkShowScrollBars->setChecked(s.ShowScrollBars != 0);
    choose(comboMRDImportMode, s.MRDImportMode);
    choose(comboDblClickFun, s.DblClickFun);
    chkContextMenu->setChecked(s.ContextMenu != 0);

    chkZoomExtToVis->setChecked(s.ZoomExtToVis != 0);
    chkAutoAdjDim->setChecked(s.AutoAdjDim != 0);
    chkHighLAllways->setChecked(s.HighLAllways != 0);
    chkShowMinMaxDev->setChecked(s.ShowMinMaxDev != 0);
    choose(ComboColorSchema, s.ColorSchema);

    chkScaleFree->setChecked(s.ScaleFree != 0);
    chkRememberPrinter->setChecked(s.RememberPrinter != 0);
    txtDXFLineDens->setText(numberText(s.DXFLineDens));
    txtDXFArcDens->setText(numberText(s.DXFArcDens));
    txtDXFArcRad->setText(numberText(s.DXFArcRad));
    chkVariableArcDens->setChecked(s.DXFVariableArcDens != 0);

    comboIPAddress->setCurrentText(s.IPAddress);
    txtHostPort->setText(s.HostPort);
    comboComPort->setCurrentText(s.ComPort);
    chkScanHead->setChecked(s.ScanHead != 0);
    comboBaud->setCurrentText(QString::number(s.Baud));
    comboBit->setCurrentText(QString::number(s.Bits));
    comboStopBit->setCurrentText(QString::number(s.StopBits));
    choose(comboParity, s.Parity);
    choose(comboFlow, s.FlowControl);
    choose(comboProtocol, s.Protocol);
    choose(comboConnection, s.ConnectionType);
    protocolChanged();
    connectionChanged();

    backgroundC_ = s.BackgroundC;
    defColorLIN_ = s.DefColorLIN;
    defColorCIR_ = s.DefColorCIR;
    showColor(labBackgroundC, backgroundC_);
    showColor(labDefColorLIN, defColorLIN_);
    showColor(labDefColorCIR, defColorCIR_);
    fontName_ = s.DIMFontName;
    fontSize_ = s.DIMFontSize;
    fontBold_ = s.DIMFontBold != 0;
    fontItalic_ = s.DIMFontItalic != 0;
    QFont f(fontName_);
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    Command3->setFont(f);
    logo_ = s.UserLogo;
    if (QFileInfo::exists(logo_))
        Image1->setPixmap(QPixmap(logo_));
    Label2->setText(logo_);

    List1->clear();
    List1->addItems(plotwerk::PrinterDevice::printerNames());
    const QString current =
        core::CurrentPrinterName.isEmpty() ? QPrinterInfo::defaultPrinterName() : core::CurrentPrinterName;
    const auto matches = List1->findItems(current, Qt::MatchExactly);
    if (!matches.isEmpty())
        List1->setCurrentItem(matches.front());
}

void frmPreferences::protocolChanged()
{
    const bool pivora = comboProtocol->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{labBaud, comboBaud, labBit, comboBit, labParity, comboParity,
                                                      labStopBit, comboStopBit, LabFlow, comboFlow})
        w->setVisible(pivora && comboConnection->currentIndex() == 1);
    if (pivora)
        comboConnection->setCurrentIndex(1);
    comboConnection->setEnabled(!pivora);
    chkScanHead->setVisible(!pivora);
    connectionChanged();
}

void frmPreferences::connectionChanged()
{
    const bool serial = comboConnection->currentIndex() == 1;
    const bool pivora = comboProtocol->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{labComPort, comboComPort})
        w->setVisible(serial);
    for (QWidget* w : std::initializer_list<QWidget*>{labBaud, comboBaud, labBit, comboBit, labParity, comboParity,
                                                      labStopBit, comboStopBit, LabFlow, comboFlow})
        w->setVisible(serial && pivora);
    for (QWidget* w : std::initializer_list<QWidget*>{labIPAddress, comboIPAddress, labHostPort, txtHostPort})
        w->setVisible(!serial);
}

void frmPreferences::showColor(QPushButton* field, qint32 value)
{
    field->setStyleSheet(QStringLiteral("background-color: %1").arg(plotwerk::colorFromValue(value).name()));
}

void frmPreferences::pickColor(QPushButton* field, qint32& value)
{
    const QColor chosen = QColorDialog::getColor(plotwerk::colorFromValue(value), this);
    if (!chosen.isValid())
        return;
    value = plotwerk::rgbValue(chosen.red(), chosen.green(), chosen.blue());
    showColor(field, value);
}

void frmPreferences::pickFont()
{
    QFont preset(core::AppSettings.DIMFontName);
    preset.setPointSizeF(core::AppSettings.DIMFontSize > 0 ? core::AppSettings.DIMFontSize : 8);
    preset.setBold(core::AppSettings.DIMFontBold != 0);
    preset.setItalic(core::AppSettings.DIMFontItalic != 0);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, preset, this);
    const QFont& use = ok ? f : preset;
    fontName_ = use.family();
    fontSize_ = use.pointSizeF();
    fontBold_ = use.bold();
    fontItalic_ = use.italic();
    Command3->setFont(use);
}

void frmPreferences::pickLogo()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QFileInfo(logo_).absolutePath(),
                                                      QStringLiteral("BMP Files (*.BMP *.bmp);;")
                                                          + document::FilterDescription(QStringLiteral("Tutti file"))
                                                          + QStringLiteral(" (*)"));
    if (path.isEmpty()) {
        logo_ = core::AppSettings.UserLogo;
    } else {
        logo_ = path;
        if (QFileInfo::exists(path))
            Image1->setPixmap(QPixmap(path));
    }
    Label2->setText(logo_);
}

bool frmPreferences::Gather(core::AppSettingsRecord& r, QString& problem, QWidget*& field) const
{
    r = core::AppSettings;
    if (comboLang->count() > 0)
        r.Language = comboLang->currentIndex() + 1;
    r.Decimals = comboDecimals->currentIndex() + 1;
    r.MacroRunIsVisible = chkMacroRunIsVisible->isChecked() ? 1 : 0;
    r.DegMinSec = chkDDMMSS->isChecked() ? 1 : 0;
    r.ShowScrollBars = chkShowScrollBars->isChecked() ? 1 : 0;
    r.MRDImportMode = comboMRDImportMode->currentIndex();
    r.DblClickFun = comboDblClickFun->currentIndex();
    r.ContextMenu = chkContextMenu->isChecked() ? 1 : 0;
    r.ZoomExtToVis = chkZoomExtToVis->isChecked() ? 1 : 0;
    r.AutoAdjDim = chkAutoAdjDim->isChecked() ? 1 : 0;
    r.HighLAllways = chkHighLAllways->isChecked() ? 1 : 0;
    r.ShowMinMaxDev = chkShowMinMaxDev->isChecked() ? 1 : 0;
    r.BackgroundC = backgroundC_;
    r.DefColorLIN = defColorLIN_;
    r.DefColorCIR = defColorCIR_;
    r.ColorSchema = ComboColorSchema->currentIndex();
    r.DIMFontName = fontName_;
    r.DIMFontSize = fontSize_;
    r.DIMFontBold = fontBold_ ? 1 : 0;
    r.DIMFontItalic = fontItalic_ ? 1 : 0;
    r.UserLogo = logo_;
    r.ScaleFree = chkScaleFree->isChecked() ? 1 : 0;
    r.RememberPrinter = chkRememberPrinter->isChecked() ? 1 : 0;
    r.DXFVariableArcDens = chkVariableArcDens->isChecked() ? 1 : 0;
    r.Protocol = comboProtocol->currentIndex();
    r.ConnectionType = comboConnection->currentIndex();
    r.IPAddress = comboIPAddress->currentText();
    r.HostPort = txtHostPort->text();
    r.ComPort = comboComPort->currentText();
    r.ScanHead = chkScanHead->isChecked() ? 1 : 0;
    r.Parity = comboParity->currentIndex();
    r.FlowControl = comboFlow->currentIndex();
    if (QListWidgetItem* printer = List1->currentItem())
        r.PrinterName = printer->text();

    const auto real = [&](QLineEdit* e, QLabel* label, double& out) {
        bool ok = false;
        const double v = numtext::ParseUserNumber(e->text(), &ok);
        if (!ok || !std::isfinite(v)) {
            problem = QStringLiteral("\"%1\" is not a number (%2).").arg(e->text(), label->text());
            field = e;
            return false;
        }
        out = std::abs(v);
        return true;
    };
    const auto whole = [&](QComboBox* c, QLabel* label, int& out) {
        bool ok = false;
        const int v = c->currentText().trimmed().toInt(&ok);
        if (!ok || v <= 0) {
            problem = QStringLiteral("\"%1\" is not a whole number (%2).").arg(c->currentText(), label->text());
            field = c;
            return false;
        }
        out = v;
        return true;
    };
    if (!(real(txtDXFLineDens, labDXFLineDens, r.DXFLineDens) && real(txtDXFArcDens, labDXFArcDens, r.DXFArcDens)
          && real(txtDXFArcRad, Label1, r.DXFArcRad) && whole(comboBaud, labBaud, r.Baud)
          && whole(comboBit, labBit, r.Bits) && whole(comboStopBit, labStopBit, r.StopBits)))
        return false;
    // A number the start would not take back (a density of 0, a font size of 2000) is refused here.
    const QString outside = modMain::FirstSettingOutsideRange(r, kSettingsSection);
    if (!outside.isEmpty()) {
        const struct {
            const char* key;
            QWidget* field;
            QString caption;
            QString text;
        } fields[] = {
            {"DXFLineDens", txtDXFLineDens, labDXFLineDens->text(), txtDXFLineDens->text()},
            {"DXFArcDens", txtDXFArcDens, labDXFArcDens->text(), txtDXFArcDens->text()},
            {"DXFArcRad", txtDXFArcRad, Label1->text(), txtDXFArcRad->text()},
            {"DIMFontSize", Command3, Command3->text(), numberText(r.DIMFontSize)},
            {"Baud", comboBaud, labBaud->text(), comboBaud->currentText()},
            {"Bits", comboBit, labBit->text(), comboBit->currentText()},
            {"StopBits", comboStopBit, labStopBit->text(), comboStopBit->currentText()},
        };
        for (const auto& f : fields) {
            if (outside != QLatin1String(f.key))
                continue;
            problem = QStringLiteral("\"%1\" lies outside %2 (%3).")
                          .arg(f.text, modMain::SettingRangeOf(outside)->text(), f.caption);
            field = f.field;
            return false;
        }
        // The other fields are lists and pickers, which offer only what may be kept.
        problem = QStringLiteral("The setting %1 lies outside %2.").arg(outside, modMain::SettingRangeOf(outside)->text());
        field = OKButton;
        return false;
    }
    // The controller fields of the protocol and connection chosen (a baud rate typed as 41687
    // would open no serial line).
    const measuring::ControllerSettingsCheck controller = measuring::CheckControllerSettings(r);
    if (controller.field == measuring::ControllerField::None)
        return true;
    problem = controller.problem;
    switch (controller.field) {
    case measuring::ControllerField::IPAddress: field = comboIPAddress; break;
    case measuring::ControllerField::HostPort: field = txtHostPort; break;
    case measuring::ControllerField::ComPort: field = comboComPort; break;
    case measuring::ControllerField::Baud: field = comboBaud; break;
    case measuring::ControllerField::Bits: field = comboBit; break;
    case measuring::ControllerField::StopBits: field = comboStopBit; break;
    case measuring::ControllerField::Parity: field = comboParity; break;
    default: field = comboFlow; break;
    }
    return false;
}

void frmPreferences::OKButton_Click()
{
    core::AppSettingsRecord r;
    QString problem;
    QWidget* field = nullptr;
    if (!Gather(r, problem, field)) {
        platform::MsgBox(problem, platform::vbExclamation);
        for (QWidget* f : {Frame1, Frame2, Frame3, Frame4, Frame5})
            if (f->isAncestorOf(field))
                TabStrip1->setCurrentWidget(f);
        field->setFocus();
        return;
    }
    const QString printer = List1->currentItem() ? List1->currentItem()->text() : QString();
    if (!Apply(main_, r, printer)) {
        platform::MsgBox(text("PREF0601", "The settings could not be saved; nothing was changed."),
                         platform::vbExclamation);
        return;
    }
    accept();
}

bool frmPreferences::Apply(frmMain& main, const core::AppSettingsRecord& values, const QString& printerName)
{
    if (!modMain::StoreSettings(values, kSettingsSection))
        return false;
    modMain::LoadSettings();
    const core::AppSettingsRecord& s = core::AppSettings;
    main.Draw2D1().SetDecimalsFormat(s.Decimals);
    main.Draw2D1().SetDegreeFormat(s.DegMinSec);
    main.Draw2D1().SetColorSchema(s.ColorSchema);
    main.StrLangMain();
    main.MainStatusUpdate();
    const bool bars = s.ShowScrollBars != 0;
    main.HS->setVisible(bars);
    main.VS->setVisible(bars);
    main.DrawP(false);
    if (!printerName.isEmpty())
        modOthers::SelectPrinterByName(printerName);
    return true;
}
