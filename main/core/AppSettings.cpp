#include "core/AppSettings.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "platform/settings/Settings.h"

#include <QStringList>

#include <limits>

namespace core {

AppSettingsRecord AppSettingsRecord::Defaults()
{
    AppSettingsRecord r;
    r.UserLogo = ProgramFolder + QStringLiteral("logo.bmp");
    return r;
}

} // namespace core

namespace modMain {
namespace {

using core::AppSettingsRecord;

const QString kApp = QStringLiteral("Quenby");

// How a key is read besides the plain conversion to its field's type.
enum class Rule {
    Plain,
    Language,     // repaired to "1" in the store when not a number
    ZeroIsEmpty,  // a stored "0" gives the default (colours)
    Expression,   // evaluated as an expression; "Error" gives the default silently
};

struct KeyDef {
    const char* section;
    const char* key;
    int AppSettingsRecord::*i = nullptr;
    double AppSettingsRecord::*d = nullptr;
    QString AppSettingsRecord::*s = nullptr;
    Rule rule = Rule::Plain;
    // The values the preferences dialog offers (whole-number keys); another value read takes
    // the default with the message of unreadable values.
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
};

constexpr const char* S = "Settings";
constexpr const char* R = "SCRCOMP";

// In the order of the store's documentation: "Settings" first, then "SCRCOMP".
const KeyDef kKeys[] = {
    {S, "Language", &AppSettingsRecord::Language, nullptr, nullptr, Rule::Language},
    {S, "ZoomExtToVis", &AppSettingsRecord::ZoomExtToVis},
    {S, "DXFLineDens", nullptr, &AppSettingsRecord::DXFLineDens},
    {S, "DXFVariableArcDens", &AppSettingsRecord::DXFVariableArcDens},
    {S, "DXFArcDens", nullptr, &AppSettingsRecord::DXFArcDens},
    {S, "DXFArcRad", nullptr, &AppSettingsRecord::DXFArcRad},
    {S, "MaxPointsPerElement", nullptr, &AppSettingsRecord::MaxPointsPerElement},
    {S, "ScaleFree", &AppSettingsRecord::ScaleFree},
    {S, "AutoAdjDim", &AppSettingsRecord::AutoAdjDim},
    {S, "ShowScrollBars", &AppSettingsRecord::ShowScrollBars},
    {S, "HighLAllways", &AppSettingsRecord::HighLAllways},
    {S, "ShowMinMaxDev", &AppSettingsRecord::ShowMinMaxDev},
    {S, "BackgroundC", &AppSettingsRecord::BackgroundC, nullptr, nullptr, Rule::ZeroIsEmpty},
    {S, "Decimals", &AppSettingsRecord::Decimals, nullptr, nullptr, Rule::Plain, core::kMinDecimals, core::kMaxDecimals},
    {S, "DegMinSec", &AppSettingsRecord::DegMinSec},
    {S, "DefColorCIR", &AppSettingsRecord::DefColorCIR, nullptr, nullptr, Rule::ZeroIsEmpty},
    {S, "DefColorLIN", &AppSettingsRecord::DefColorLIN, nullptr, nullptr, Rule::ZeroIsEmpty},
    {S, "ColorSchema", &AppSettingsRecord::ColorSchema},
    {S, "MRDImportMode", &AppSettingsRecord::MRDImportMode},
    {S, "DIMFontName", nullptr, nullptr, &AppSettingsRecord::DIMFontName},
    {S, "DIMFontSize", nullptr, &AppSettingsRecord::DIMFontSize},
    {S, "DIMFontBold", &AppSettingsRecord::DIMFontBold},
    {S, "DIMFontItalic", &AppSettingsRecord::DIMFontItalic},
    {S, "MacroRunIsVisible", &AppSettingsRecord::MacroRunIsVisible},
    {S, "UserLogo", nullptr, nullptr, &AppSettingsRecord::UserLogo},
    {S, "IPAddress", nullptr, nullptr, &AppSettingsRecord::IPAddress},
    {S, "HostPort", nullptr, nullptr, &AppSettingsRecord::HostPort},
    {S, "ComPort", nullptr, nullptr, &AppSettingsRecord::ComPort},
    {S, "ConnectionType", &AppSettingsRecord::ConnectionType},
    {S, "Protocol", &AppSettingsRecord::Protocol},
    {S, "ScanHead", &AppSettingsRecord::ScanHead},
    {S, "Baud", &AppSettingsRecord::Baud},
    {S, "Bits", &AppSettingsRecord::Bits},
    {S, "StopBits", &AppSettingsRecord::StopBits},
    {S, "Parity", &AppSettingsRecord::Parity},
    {S, "FlowControl", &AppSettingsRecord::FlowControl},
    {S, "PrinterName", nullptr, nullptr, &AppSettingsRecord::PrinterName},
    {S, "DblClickFun", &AppSettingsRecord::DblClickFun},
    {S, "RememberPrinter", &AppSettingsRecord::RememberPrinter},
    {S, "ContextMenu", &AppSettingsRecord::ContextMenu},
    {R, "IndexedHead", &AppSettingsRecord::IndexedHead},
    {R, "FindNoms", nullptr, &AppSettingsRecord::FindNoms, nullptr, Rule::Expression},
    {R, "FilterProfile", nullptr, &AppSettingsRecord::FilterProfile, nullptr, Rule::Expression},
    {R, "FilterLead", nullptr, &AppSettingsRecord::FilterLead, nullptr, Rule::Expression},
};

// Numbers in the store are in the user's format; "." is accepted as well.
bool toInt(const QString& text, int& out)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    qint32 i = 0;
    if (!ok || !numtext::RoundToInt32(v, &i))
        return false;
    out = i;
    return true;
}

bool toDouble(const QString& text, double& out)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    if (ok)
        out = v;
    return ok;
}

QString defaultText(const KeyDef& k, const AppSettingsRecord& def)
{
    if (k.i)
        return QString::number(def.*k.i);
    if (k.d)
        return numtext::FileToUser(numtext::NumberText(def.*k.d));
    return def.*k.s;
}

} // namespace

void LoadSettings()
{
    const AppSettingsRecord def = AppSettingsRecord::Defaults();
    AppSettingsRecord r = def;
    QStringList unreadable;

    for (const KeyDef& k : kKeys) {
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        QString text = platform::GetSetting(kApp, section, key, QString());
        if (k.rule == Rule::ZeroIsEmpty && text == QLatin1String("0"))
            text.clear();

        if (k.rule == Rule::Language) {
            int lang = 1;
            if (text.isEmpty() || !toInt(text, lang)) {
                lang = 1;
                platform::SaveSetting(kApp, section, key, QStringLiteral("1"));
            }
            r.Language = lang;
            core::HelpFile = platform::joinPath(core::ProgramFolder,
                                                lang == 3 ? QStringLiteral("help/Zolvane_ita.html")
                                                          : QStringLiteral("help/Zolvane_eng.html"));
            continue;
        }
        if (text.isEmpty())
            continue; // the default stays
        if (k.rule == Rule::Expression) {
            const auto v = modOthers::EvaluateExpression(text);
            if (!(v == QStringLiteral("Error")))
                r.*k.d = v.toDouble();
            continue;
        }
        bool ok = true;
        if (k.i) {
            int v = 0;
            ok = toInt(text, v);
            if (ok && (v < k.low || v > k.high)) {
                unreadable << QStringLiteral("%1 = \"%2\" (outside %3 to %4, default %5 used)")
                                  .arg(key, text)
                                  .arg(k.low)
                                  .arg(k.high)
                                  .arg(defaultText(k, def));
                continue;
            }
            if (ok)
                r.*k.i = v;
        } else if (k.d) {
            ok = toDouble(text, r.*k.d);
        } else {
            r.*k.s = text;
        }
        if (!ok)
            unreadable << QStringLiteral("%1 = \"%2\" (default %3 used)").arg(key, text, defaultText(k, def));
    }

    core::AppSettings = r;
    if (!unreadable.isEmpty() && !core::MacroRunningFlag) {
        // In the user's language once the main window has its table; read before it, in English.
        core::MainWindowLink* main = core::mainWindow();
        QString text = main ? main->GetText(QStringLiteral("SETERR01")) : QString();
        if (text.isEmpty())
            text = QStringLiteral("Some settings could not be read and take their default values:");
        platform::MsgBox(text + QStringLiteral("\r\n\r\n") + unreadable.join(QStringLiteral("\r\n")),
                         platform::vbExclamation);
    }
}

bool StoreSettings(const core::AppSettingsRecord& settings, const QString& section)
{
    bool ok = true;
    for (const KeyDef& k : kKeys) {
        if (!section.isEmpty() && section.compare(QLatin1String(k.section), Qt::CaseInsensitive) != 0)
            continue;
        QString text;
        if (k.i)
            text = QString::number(settings.*k.i);
        else if (k.d && k.rule == Rule::Expression)
            text = numtext::NumberText(settings.*k.d);   // expressions read "." in every locale
        else if (k.d)
            text = numtext::FileToUser(numtext::NumberText(settings.*k.d));
        else
            text = settings.*k.s;
        ok = platform::SaveSetting(kApp, QLatin1String(k.section), QLatin1String(k.key), text) && ok;
    }
    return ok;
}

} // namespace modMain
