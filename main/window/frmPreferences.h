#pragma once
// The preferences dialog: the settings of section "Settings" on five tabs (general, drawing,
// printing, DXF import, measuring-machine controller). OK checks every typed number, stores
// the settings, reads them back and lets the main window apply them; Cancel writes nothing.
#include "core/AppSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class frmMain;

class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(frmMain& main);

    // Stores the settings of section "Settings", reads all settings back, lets the main window
    // apply them (captions and background, status bar, scroll bars, number, angle and colour
    // formats of the drawing) and makes the named printer current (an empty name keeps it).
    // False when the store could not be written; nothing is applied then.
    static bool Apply(frmMain& main, const core::AppSettingsRecord& values, const QString& printerName);

    // The settings as the controls show them; false with the reason and the field when a
    // typed value cannot be read as its type.
    bool Gather(core::AppSettingsRecord& out, QString& problem, QWidget*& field) const;

    // Shows the tab of the frame ("Frame1" to "Frame5").
    void ActivateFrame(const QString& FrameName);

    QTabWidget* TabStrip1 = nullptr;
    QWidget *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    // Tab 1
    QLabel* labLang = nullptr;
    QComboBox* comboLang = nullptr;
    QLabel* labDecimals = nullptr;
    QComboBox* comboDecimals = nullptr;
    QCheckBox* chkMacroRunIsVisible = nullptr;
    QCheckBox* chkDDMMSS = nullptr;
    QCheckBox* chkShowScrollBars = nullptr;
    QLabel* labMRDImportMode = nullptr;
    QComboBox* comboMRDImportMode = nullptr;
    QLabel* labDblClickFun = nullptr;
    QComboBox* comboDblClickFun = nullptr;
    QCheckBox* chkContextMenu = nullptr;
    // Tab 2
    QCheckBox* chkZoomExtToVis = nullptr;
    QCheckBox* chkAutoAdjDim = nullptr;
    QCheckBox* chkHighLAllways = nullptr;
    QCheckBox* chkShowMinMaxDev = nullptr;
    QLabel* labBackgroundC1 = nullptr;
    QPushButton* labBackgroundC = nullptr;
    QLabel* labDefColorLIN1 = nullptr;
    QPushButton* labDefColorLIN = nullptr;
    QLabel* labDefColorCIR1 = nullptr;
    QPushButton* labDefColorCIR = nullptr;
    QLabel* labColorSchema = nullptr;
    QComboBox* ComboColorSchema = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    // Tab 3
    QCheckBox* chkScaleFree = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QCheckBox* chkRememberPrinter = nullptr;
    // Tab 4
    QLabel* labDXFLineDens = nullptr;
    QLineEdit* txtDXFLineDens = nullptr;
    QLabel* labDXFArcDens = nullptr;
    QLineEdit* txtDXFArcDens = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtDXFArcRad = nullptr;
    QCheckBox* chkVariableArcDens = nullptr;
    QPushButton* Command1 = nullptr;
    // Tab 5
    QLabel* labProtocol = nullptr;
    QComboBox* comboProtocol = nullptr;
    QLabel* labConnection = nullptr;
    QComboBox* comboConnection = nullptr;
    QLabel* labIPAddress = nullptr;
    QComboBox* comboIPAddress = nullptr;
    QLabel* labHostPort = nullptr;
    QLineEdit* txtHostPort = nullptr;
    QLabel* labComPort = nullptr;
    QComboBox* comboComPort = nullptr;
    QCheckBox* chkScanHead = nullptr;
    QLabel* labBaud = nullptr;
    QComboBox* comboBaud = nullptr;
    QLabel* labBit = nullptr;
    QComboBox* comboBit = nullptr;
    QLabel* labStopBit = nullptr;
    QComboBox* comboStopBit = nullptr;
    QLabel* labParity = nullptr;
    QComboBox* comboParity = nullptr;
    QLabel* LabFlow = nullptr;
    QComboBox* comboFlow = nullptr;

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    // The caption of a key from the main window's language table, or the design caption.
    QString text(const char* key, const char* caption) const;
    void buildGeneral();
    void buildDrawing();
    void buildPrinting();
    void buildDxf();
    void buildController();
    void loadValues();
    void protocolChanged();
    void connectionChanged();
    void pickColor(QPushButton* field, qint32& value);
    void showColor(QPushButton* field, qint32 value);
    void pickFont();
    void pickLogo();
    void OKButton_Click();

    frmMain& main_;
    // Working values changed through the pickers, written on OK.
    qint32 backgroundC_ = 0, defColorLIN_ = 0, defColorCIR_ = 0;
    QString fontName_;
    double fontSize_ = 8;
    bool fontBold_ = false, fontItalic_ = false;
    QString logo_;
};
