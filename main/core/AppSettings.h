#pragma once
// The settings record of the main program: one field per key of the settings store
// (application "Quenby", sections "Settings" and "SCRCOMP"). Every window reads the record;
// modMain::LoadSettings refills it at start-up and after OK in the settings dialogs.
#include <QString>
#include <QtGlobal>

namespace core {

struct AppSettingsRecord {
    // Section "Settings"
    int Language = 1;
    int ZoomExtToVis = 0;
    double DXFLineDens = 2;
    int DXFVariableArcDens = 0;
    double DXFArcDens = 5;
    double DXFArcRad = 1;
    int ScaleFree = 1;
    int AutoAdjDim = 1;
    int ShowScrollBars = 0;
    int HighLAllways = 0;
    int ShowMinMaxDev = 0;
    qint32 BackgroundC = 16777215;   // white
    int Decimals = 3;                // kMinDecimals to kMaxDecimals
    int DegMinSec = 1;
    qint32 DefColorCIR = 0;
    qint32 DefColorLIN = 0;
    int ColorSchema = 0;
    int MRDImportMode = 0;
    QString DIMFontName = QStringLiteral("Arial");
    double DIMFontSize = 8;
    int DIMFontBold = 1;
    int DIMFontItalic = 0;
    int MacroRunIsVisible = 1;
    QString UserLogo;                // default: ProgramFolder followed by "logo.bmp"
    QString IPAddress = QStringLiteral("192.168.0.1");
    QString HostPort = QStringLiteral("2001");
    QString ComPort = QStringLiteral("COM1");
    int ConnectionType = 0;          // 0 TCP, 1 serial line
    int Protocol = 0;
    int ScanHead = 1;
    int Baud = 9600;
    int Bits = 8;
    int StopBits = 1;
    int Parity = 0;
    int FlowControl = 1;
    QString PrinterName;
    int DblClickFun = 0;
    int RememberPrinter = 1;
    int ContextMenu = 0;
    // Limit on the points an import or generator makes for one element; larger counts are
    // refused before anything is built.
    double MaxPointsPerElement = 1e8;

    // Section "SCRCOMP" (rotors)
    int IndexedHead = 1;
    double FindNoms = 0.33;
    double FilterProfile = 1;
    double FilterLead = 100;

    // Every default, UserLogo included (it depends on ProgramFolder).
    static AppSettingsRecord Defaults();

    bool operator==(const AppSettingsRecord&) const = default;
};

// The numbers of decimals the preferences offer; a stored value outside them reads as 3.
inline constexpr int kMinDecimals = 1;
inline constexpr int kMaxDecimals = 5;

inline AppSettingsRecord AppSettings;

// The help file of the program, chosen by the language.
inline QString HelpFile;

} // namespace core

namespace modMain {

// Fills every field of core::AppSettings from the store, a default in place of a missing value,
// and sets core::HelpFile. A stored value that cannot be read as its type, or a number outside
// the values its dialog offers ("Decimals" 1 to 5), gives the default and one message naming the
// keys; it never stops the program.
void LoadSettings();

// Writes every field of the record to the store, numbers in the user's number format, as the
// settings dialogs store them; with a section name only the keys of that section (the rotor
// numbers of "SCRCOMP" are expressions that a dialog of the other section must not replace by
// their values). False when the store cannot be written.
bool StoreSettings(const core::AppSettingsRecord& settings, const QString& section = QString());

} // namespace modMain
