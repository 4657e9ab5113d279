#include "core/AppSettings.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "common/geometry/InputLimits.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "platform/settings/Settings.h"

#include <QStringList>

#include <cmath>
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
    Expression,   // evaluated as an expression (it may name macro variables)
};

// What a number may be (SettingRange): a check box, a list of n entries, a colour, or a span.
struct Span {
    double low;
    double high;
    bool lowExcluded;
};
constexpr Span kNoSpan{0, -1, false};   // a text key
constexpr Span kCheck{0, 1, false};
constexpr Span list(int entries) { return {0, static_cast<double>(entries - 1), false}; }
constexpr Span kColour{0, 16777215, false};
// Densities, sizes and lengths that must be above 0; the span of a length ends where the
// program's coordinates do.
constexpr Span above0(double high) { return {0, high, true}; }
constexpr double kLimit = static_cast<double>(geom::kDefaultMaxPointsPerElement);
constexpr double kLength = geom::kLargestCoordinate;

struct KeyDef {
    const char* section;
    const char* key;
    int AppSettingsRecord::*i = nullptr;
    double AppSettingsRecord::*d = nullptr;
    QString AppSettingsRecord::*s = nullptr;
    Rule rule = Rule::Plain;
    Span span = kNoSpan;
};

constexpr const char* S = "Settings";
constexpr const char* R = "SCRCOMP";
using A = AppSettingsRecord;

// In the order of the store's documentation: "Settings" first, then "SCRCOMP". The spans are
// those of the preferences (lists, check boxes, colour and font dialogs, typed densities), of
// the controller's serial line and of the rotor settings dialog.
const KeyDef kKeys[] = {
    {S, "Language", &A::Language, nullptr, nullptr, Rule::Language},
    {S, "ZoomExtToVis", &A::ZoomExtToVis, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "DXFLineDens", nullptr, &A::DXFLineDens, nullptr, Rule::Plain, above0(kLimit)},
    {S, "DXFVariableArcDens", &A::DXFVariableArcDens, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "DXFArcDens", nullptr, &A::DXFArcDens, nullptr, Rule::Plain, above0(kLimit)},
    {S, "DXFArcRad", nullptr, &A::DXFArcRad, nullptr, Rule::Plain, above0(kLength)},
    {S, "MaxPointsPerElement", nullptr, &A::MaxPointsPerElement, nullptr, Rule::Plain, {1, kLimit, false}},
    {S, "ScaleFree", &A::ScaleFree, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "AutoAdjDim", &A::AutoAdjDim, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "ShowScrollBars", &A::ShowScrollBars, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "HighLAllways", &A::HighLAllways, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "ShowMinMaxDev", &A::ShowMinMaxDev, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "BackgroundC", &A::BackgroundC, nullptr, nullptr, Rule::ZeroIsEmpty, kColour},
    {S, "Decimals", &A::Decimals, nullptr, nullptr, Rule::Plain, {core::kMinDecimals, core::kMaxDecimals, false}},
    {S, "DegMinSec", &A::DegMinSec, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "DefColorCIR", &A::DefColorCIR, nullptr, nullptr, Rule::ZeroIsEmpty, kColour},
    {S, "DefColorLIN", &A::DefColorLIN, nullptr, nullptr, Rule::ZeroIsEmpty, kColour},
    {S, "ColorSchema", &A::ColorSchema, nullptr, nullptr, Rule::Plain, list(4)},
    {S, "MRDImportMode", &A::MRDImportMode, nullptr, nullptr, Rule::Plain, list(3)},
    {S, "DIMFontName", nullptr, nullptr, &A::DIMFontName},
    {S, "DIMFontSize", nullptr, &A::DIMFontSize, nullptr, Rule::Plain, {1, core::kMaxDimFontSize, false}},
    {S, "DIMFontBold", &A::DIMFontBold, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "DIMFontItalic", &A::DIMFontItalic, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "MacroRunIsVisible", &A::MacroRunIsVisible, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "UserLogo", nullptr, nullptr, &A::UserLogo},
    {S, "IPAddress", nullptr, nullptr, &A::IPAddress},
    {S, "HostPort", nullptr, nullptr, &A::HostPort},
    {S, "ComPort", nullptr, nullptr, &A::ComPort},
    {S, "ConnectionType", &A::ConnectionType, nullptr, nullptr, Rule::Plain, list(2)},
    {S, "Protocol", &A::Protocol, nullptr, nullptr, Rule::Plain, list(2)},
    {S, "ScanHead", &A::ScanHead, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "Baud", &A::Baud, nullptr, nullptr, Rule::Plain, {110, 115200, false}},
    {S, "Bits", &A::Bits, nullptr, nullptr, Rule::Plain, {5, 8, false}},
    {S, "StopBits", &A::StopBits, nullptr, nullptr, Rule::Plain, {1, 2, false}},
    {S, "Parity", &A::Parity, nullptr, nullptr, Rule::Plain, list(2)},
    {S, "FlowControl", &A::FlowControl, nullptr, nullptr, Rule::Plain, list(4)},
    {S, "PrinterName", nullptr, nullptr, &A::PrinterName},
    {S, "DblClickFun", &A::DblClickFun, nullptr, nullptr, Rule::Plain, list(2)},
    {S, "RememberPrinter", &A::RememberPrinter, nullptr, nullptr, Rule::Plain, kCheck},
    {S, "ContextMenu", &A::ContextMenu, nullptr, nullptr, Rule::Plain, kCheck},
    {R, "IndexedHead", &A::IndexedHead, nullptr, nullptr, Rule::Plain, kCheck},
    {R, "FindNoms", nullptr, &A::FindNoms, nullptr, Rule::Expression, above0(kLength)},
    // 0: the rotor evaluations filter nothing.
    {R, "FilterProfile", nullptr, &A::FilterProfile, nullptr, Rule::Expression, {0, kLength, false}},
    {R, "FilterLead", nullptr, &A::FilterLead, nullptr, Rule::Expression, {0, kLength, false}},
};

const KeyDef* findKey(const QString& key)
{
    for (const KeyDef& k : kKeys)
        if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// The languages of the program's table; 0 when it cannot be read.
int languageCount()
{
    platform::LexLang table;
    return table.CountLanguages(core::ProgramFolder + QStringLiteral("c1.csv"));
}

// The range of a key; the language table is read only for "Language".
std::optional<SettingRange> rangeOf(const KeyDef& k)
{
    if (k.rule == Rule::Language) {
        const int languages = languageCount();
        return SettingRange{1, languages > 0 ? double(languages) : double(std::numeric_limits<int>::max()), false};
    }
    if (k.span.high < k.span.low)
        return std::nullopt;
    return SettingRange{k.span.low, k.span.high, k.span.lowExcluded};
}

double numberOf(const KeyDef& k, const AppSettingsRecord& r) { return k.i ? double(r.*k.i) : r.*k.d; }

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

// The message of the values not taken: a box for the user, standard error and the log when
// nobody is there or a macro plays.
void tellNotTaken(const QStringList& notTaken)
{
    core::MainWindowLink* main = core::mainWindow();
    QString text = main ? main->GetText(QStringLiteral("SETERR01")) : QString();
    if (text.isEmpty())
        text = QStringLiteral("Some settings could not be read and take their default values:");
    if (core::NobodyToClick()) {
        core::TellWithoutBox(text + QLatin1Char(' ') + notTaken.join(QStringLiteral("; ")));
        return;
    }
    platform::MsgBox(text + QStringLiteral("\r\n\r\n") + notTaken.join(QStringLiteral("\r\n")), platform::vbExclamation);
}

} // namespace

bool SettingRange::contains(double v) const
{
    if (!std::isfinite(v) || v > high)
        return false;
    return lowExcluded ? v > low : v >= low;
}

QString SettingRange::text() const
{
    const auto n = [](double v) { return numtext::FileToUser(numtext::NumberText(v)); };
    return lowExcluded ? QStringLiteral("%1 (excluded) to %2").arg(n(low), n(high))
                       : QStringLiteral("%1 to %2").arg(n(low), n(high));
}

std::optional<SettingRange> SettingRangeOf(const QString& key)
{
    const KeyDef* k = findKey(key);
    if (!k)
        return std::nullopt;
    return rangeOf(*k);
}

QString FirstSettingOutsideRange(const core::AppSettingsRecord& settings, const QString& section)
{
    for (const KeyDef& k : kKeys) {
        if (!section.isEmpty() && section.compare(QLatin1String(k.section), Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<SettingRange> range = rangeOf(k);
        if (range && !range->contains(numberOf(k, settings)))
            return QLatin1String(k.key);
    }
    return QString();
}

void LoadSettings()
{
    const AppSettingsRecord def = AppSettingsRecord::Defaults();
    AppSettingsRecord r = def;
    QStringList notTaken;

    for (const KeyDef& k : kKeys) {
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        QString text = platform::GetSetting(kApp, section, key, QString());
        if (k.rule == Rule::ZeroIsEmpty && text == QLatin1String("0"))
            text.clear();
        const std::optional<SettingRange> range = rangeOf(k);
        const auto outside = [&] {
            notTaken << QStringLiteral("%1 = \"%2\" (outside %3, default %4 used)")
                            .arg(key, text, range->text(), defaultText(k, def));
        };

        if (k.rule == Rule::Language) {
            int lang = 1;
            if (text.isEmpty() || !toInt(text, lang)) {
                lang = 1;
                platform::SaveSetting(kApp, section, key, QStringLiteral("1"));
            } else if (!range->contains(lang)) {
                // A language the table does not hold: the store keeps it for a later table.
                outside();
                lang = 1;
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
            if (v.isError()) {
                const QString why = v.reason().isEmpty() ? QString() : QStringLiteral(": ") + v.reason();
                notTaken << QStringLiteral("%1 = \"%2\" (does not evaluate%3, default %4 used)")
                                .arg(key, text, why, defaultText(k, def));
                continue;
            }
            if (range->contains(v.toDouble()))
                r.*k.d = v.toDouble();
            else
                outside();
            continue;
        }
        if (k.s) {
            r.*k.s = text;
            continue;
        }
        int whole = 0;
        double number = 0;
        const bool read = k.i ? toInt(text, whole) : toDouble(text, number);
        if (!read) {
            notTaken << QStringLiteral("%1 = \"%2\" (default %3 used)").arg(key, text, defaultText(k, def));
            continue;
        }
        if (range && !range->contains(k.i ? double(whole) : number)) {
            outside();
            continue;
        }
        if (k.i)
            r.*k.i = whole;
        else
            r.*k.d = number;
    }

    core::AppSettings = r;
    if (!notTaken.isEmpty())
        tellNotTaken(notTaken);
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
