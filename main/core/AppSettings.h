#pragma once
// The settings record of the main program: one field per key of the settings store
// (application "Quenby", sections "Settings" and "SCRCOMP"). Every window reads the record;
// modMain::LoadSettings refills it at start-up and after OK in the settings dialogs.
#include <QString>
#include <QtGlobal>

#include <optional>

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
// The largest dimension font size the font dialog takes.
inline constexpr double kMaxDimFontSize = 512;

inline AppSettingsRecord AppSettings;

// The help file of the program, chosen by the language.
inline QString HelpFile;

} // namespace core

namespace modMain {

// The values a numeric setting may take: what its dialog offers (a list, a check box 0 or 1,
// colours 0 to 0xFFFFFF), or for a typed number the span the program works with (densities and
// sizes above 0, the point limit within the program's own of 10^8). Non-finite numbers never lie
// in a range.
struct SettingRange {
    double low = 0;
    double high = 0;
    bool lowExcluded = false;   // "above low" instead of "from low"

    bool contains(double v) const;
    // "1 to 5", "0 (excluded) to 100000000".
    QString text() const;
};

// The range of a numeric key of either section (letter case ignored); nothing for a text key
// or an unknown one. "Language" runs from 1 to the number of languages of the program's table
// "c1.csv" (to any number when the table cannot be read).
std::optional<SettingRange> SettingRangeOf(const QString& key);

// The first key of the record, in store order, whose number lies outside its range; with a
// section name only that section's keys. Empty when every number lies in its range.
QString FirstSettingOutsideRange(const core::AppSettingsRecord& settings, const QString& section = QString());

// Fills every field of core::AppSettings from the store, a default in place of a missing value,
// and sets core::HelpFile. A stored value that cannot be read as its type, or a number outside
// its range (SettingRangeOf), gives the default; one message names every such key with its
// text. The message is a box for the user; in an unattended run (core::MacroUnattendedFlag) or
// while a macro plays it goes to standard error and the log instead (core::TellWithoutBox). It
// never stops the program. The rotor numbers are expressions: one that does not evaluate is named
// with the reason.
void LoadSettings();

// Writes every field of the record to the store, numbers in the user's number format, as the
// settings dialogs store them; with a section name only the keys of that section (the rotor
// numbers of "SCRCOMP" are expressions that a dialog of the other section must not replace by
// their values). False when the store cannot be written.
bool StoreSettings(const core::AppSettingsRecord& settings, const QString& section = QString());

} // namespace modMain
