// The settings record: defaults on an empty store, stored values, repairs and unreadable values.
#include "ZolvaneTest.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"

#include <QFile>

using core::AppSettings;
using core::AppSettingsRecord;

namespace {

class AppSettingsTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = QStringLiteral("/opt/zolvane/");
        AppSettings = AppSettingsRecord();
        AppSettings.Baud = -1; // so a load that leaves a field alone shows
    }
    static void store(const char* section, const char* key, const QString& value)
    {
        ASSERT_TRUE(platform::SaveSetting(QStringLiteral("Quenby"), QLatin1String(section), QLatin1String(key), value));
    }
    static QString stored(const char* key)
    {
        return platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("Settings"), QLatin1String(key),
                                    QStringLiteral("<none>"));
    }
    platform::MsgBoxRecorder boxes;
};

TEST_F(AppSettingsTest, EmptyStoreGivesTheDefaults)
{
    modMain::LoadSettings();
    const AppSettingsRecord d = AppSettingsRecord::Defaults();
    EXPECT_TRUE(AppSettings == d);
    EXPECT_EQ(AppSettings.Language, 1);
    EXPECT_EQ(AppSettings.BackgroundC, 16777215);
    EXPECT_EQ(AppSettings.DXFArcDens, 5.0);
    EXPECT_EQ(AppSettings.DIMFontName, QStringLiteral("Arial"));
    EXPECT_EQ(AppSettings.HostPort, QStringLiteral("2001"));
    EXPECT_EQ(AppSettings.ComPort, QStringLiteral("COM1"));
    EXPECT_EQ(AppSettings.Baud, 9600);
    EXPECT_EQ(AppSettings.FlowControl, 1);
    EXPECT_EQ(AppSettings.PrinterName, QString());
    EXPECT_EQ(AppSettings.FindNoms, 0.33);
    EXPECT_EQ(AppSettings.FilterLead, 100.0);
    EXPECT_EQ(AppSettings.UserLogo, QStringLiteral("/opt/zolvane/logo.bmp"));
    EXPECT_EQ(core::HelpFile, QStringLiteral("/opt/zolvane/help/Zolvane_eng.html"));
    EXPECT_EQ(stored("Language"), QStringLiteral("1")) << "the one key written on a first start";
    EXPECT_EQ(stored("Baud"), QStringLiteral("<none>"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AppSettingsTest, LanguageChoosesTheHelpFileAndIsRepaired)
{
    struct Case {
        const char* text;
        int language;
        const char* help;
        const char* storedAfter;
    } cases[] = {
        {"3", 3, "Zolvane_ita.html", "3"},
        {"2", 2, "Zolvane_eng.html", "2"},
        {"abc", 1, "Zolvane_eng.html", "1"},
    };
    for (const Case& c : cases) {
        store("Settings", "Language", QLatin1String(c.text));
        modMain::LoadSettings();
        EXPECT_EQ(AppSettings.Language, c.language) << c.text;
        EXPECT_TRUE(core::HelpFile.endsWith(QStringLiteral("/help/") + QLatin1String(c.help))) << c.text;
        EXPECT_EQ(stored("Language"), QLatin1String(c.storedAfter)) << c.text;
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "a repaired language is no unreadable value";
}

// A rotor number that did not evaluate took its default without a word: it is named too.
TEST_F(AppSettingsTest, ColoursReadZeroAsMissingAndRotorNumbersAreExpressions)
{
    store("Settings", "BackgroundC", QStringLiteral("0"));
    store("Settings", "DefColorCIR", QStringLiteral("255"));
    store("SCRCOMP", "FindNoms", QStringLiteral("2"));
    store("SCRCOMP", "FilterProfile", QStringLiteral("1+"));
    store("SCRCOMP", "FilterLead", QStringLiteral("2 * 20"));
    modMain::LoadSettings();
    EXPECT_EQ(AppSettings.BackgroundC, 16777215) << "a stored black background reads back white";
    EXPECT_EQ(AppSettings.DefColorCIR, 255);
    EXPECT_EQ(AppSettings.FindNoms, 2.0);
    EXPECT_EQ(AppSettings.FilterProfile, 1.0);
    EXPECT_EQ(AppSettings.FilterLead, 40.0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("FilterProfile = \"1+\" (does not evaluate")))
        << boxes.lastPrompt().toStdString();
    boxes.clear();
    store("SCRCOMP", "FilterProfile", QStringLiteral("3"));

    store("Settings", "BackgroundC", QStringLiteral("255"));
    store("SCRCOMP", "FindNoms", QString());
    modMain::LoadSettings();
    EXPECT_EQ(AppSettings.BackgroundC, 255);
    EXPECT_EQ(AppSettings.FindNoms, 0.33);
}

TEST_F(AppSettingsTest, StoredRecordReadsBackUnderACommaLocale)
{
    useLocale(QStringLiteral("de_DE"));
    AppSettingsRecord r = AppSettingsRecord::Defaults();
    r.Language = 2;
    r.ZoomExtToVis = 1;
    r.DXFLineDens = 2.5;
    r.DXFArcDens = 0.125;
    r.BackgroundC = 8421504;
    r.Decimals = 5;
    r.DefColorLIN = 65280;
    r.DIMFontName = QStringLiteral("Liberation Sans");
    r.DIMFontSize = 10.5;
    r.UserLogo = QStringLiteral("/data/logo2.bmp");
    r.IPAddress = QStringLiteral("10.0.0.7");
    r.HostPort = QStringLiteral("3001");
    r.ComPort = QStringLiteral("/dev/ttyUSB0");
    r.Baud = 115200;
    r.PrinterName = QStringLiteral("PDFCreator");
    r.ContextMenu = 1;
    r.IndexedHead = 0;
    r.FindNoms = 2;
    r.FilterProfile = 3;
    r.FilterLead = 50;
    ASSERT_TRUE(modMain::StoreSettings(r));
    EXPECT_EQ(stored("DXFLineDens"), QStringLiteral("2,5")) << "numbers stay in the user's format in the store";

    modMain::LoadSettings();
    EXPECT_TRUE(AppSettings == r);
    EXPECT_EQ(AppSettings.Baud, 115200) << "no 16-bit limit";
    EXPECT_EQ(core::HelpFile, QStringLiteral("/opt/zolvane/help/Zolvane_eng.html"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AppSettingsTest, UnreadableValueFallsBackWithOneMessage)
{
    store("Settings", "Baud", QStringLiteral("fast"));
    store("Settings", "DXFArcDens", QStringLiteral("1x"));
    store("Settings", "Bits", QStringLiteral("7"));
    modMain::LoadSettings();
    EXPECT_EQ(AppSettings.Baud, 9600);
    EXPECT_EQ(AppSettings.DXFArcDens, 5.0);
    EXPECT_EQ(AppSettings.Bits, 7) << "the readable values are still taken";
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.lastPrompt();
    EXPECT_TRUE(text.contains(QStringLiteral("Baud = \"fast\" (default 9600 used)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DXFArcDens = \"1x\" (default 5 used)"))) << text.toStdString();
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("Settings"), QStringLiteral("Baud")),
              QStringLiteral("fast"))
        << "the store is left for the user to correct";
}

// "Decimals=2147483647" made every shown number allocate 4 GB and 100000000 took 92 s: a value
// outside the list of the preferences (1 to 5) takes the default, named in the one message.
TEST_F(AppSettingsTest, DecimalsOutsideTheDialogsListTakeTheDefaultWithTheMessage)
{
    const struct {
        const char* text;
        int decimals;
        const char* named;   // in the message; empty: no message
    } cases[] = {
        {"2147483647", 3, "Decimals = \"2147483647\" (outside 1 to 5, default 3 used)"},
        {"100000000", 3, "Decimals = \"100000000\" (outside 1 to 5, default 3 used)"},
        {"0", 3, "Decimals = \"0\" (outside 1 to 5, default 3 used)"},
        {"-2", 3, "Decimals = \"-2\" (outside 1 to 5, default 3 used)"},
        {"6", 3, "Decimals = \"6\" (outside 1 to 5, default 3 used)"},
        {"99999999999", 3, "Decimals = \"99999999999\" (default 3 used)"},
        {"1", 1, ""},
        {"5", 5, ""},
    };
    for (const auto& c : cases) {
        boxes.clear();
        store("Settings", "Decimals", QLatin1String(c.text));
        modMain::LoadSettings();
        EXPECT_EQ(AppSettings.Decimals, c.decimals) << c.text;
        if (*c.named == 0) {
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.text;
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1) << c.text;
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.named))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(stored("Decimals"), QLatin1String(c.text)) << "the store is left for the user to correct";
    }
}

// Every numeric setting with the values its dialog offers (lists, check boxes, colours, the font
// dialog's sizes), or for a typed number the span the program works with (densities and sizes
// above 0, the point limit within the program's own 10^8, lengths within 1e150). Values at both
// edges are taken; values past them, non-finite ones included, take the default and are named in
// the one message. DIMFontSize 1e30 once framed a dimension label past the printed view and -5
// printed a black blob; MaxPointsPerElement 1e12 lifted the point limit.
TEST_F(AppSettingsTest, EveryNumberOutsideItsRangeTakesTheDefaultAndIsNamed)
{
    using Field = double (*)(const AppSettingsRecord&);
#define FIELD(name) [](const AppSettingsRecord& r) { return double(r.name); }
    const struct Row {
        const char* section;
        const char* key;
        Field field;
        const char* lowEdge;
        const char* highEdge;
        const char* below;     // the value just under the range
        const char* above;     // a value far past it
    } rows[] = {
        {"Settings", "ZoomExtToVis", FIELD(ZoomExtToVis), "0", "1", "-1", "2"},
        {"Settings", "DXFLineDens", FIELD(DXFLineDens), "0.001", "100000000", "-5", "nan"},
        {"Settings", "DXFVariableArcDens", FIELD(DXFVariableArcDens), "0", "1", "-1", "7"},
        {"Settings", "DXFArcDens", FIELD(DXFArcDens), "0.001", "100000000", "0", "100000001"},
        {"Settings", "DXFArcRad", FIELD(DXFArcRad), "0.001", "1e150", "0", "1e151"},
        {"Settings", "MaxPointsPerElement", FIELD(MaxPointsPerElement), "1", "100000000", "-1", "1e12"},
        {"Settings", "ScaleFree", FIELD(ScaleFree), "0", "1", "-1", "2"},
        {"Settings", "AutoAdjDim", FIELD(AutoAdjDim), "0", "1", "-1", "2"},
        {"Settings", "ShowScrollBars", FIELD(ShowScrollBars), "0", "1", "-1", "2"},
        {"Settings", "HighLAllways", FIELD(HighLAllways), "0", "1", "-1", "2"},
        {"Settings", "ShowMinMaxDev", FIELD(ShowMinMaxDev), "0", "1", "-1", "2"},
        {"Settings", "BackgroundC", FIELD(BackgroundC), "1", "16777215", "-1", "16777216"},
        {"Settings", "Decimals", FIELD(Decimals), "1", "5", "0", "2147483647"},
        {"Settings", "DegMinSec", FIELD(DegMinSec), "0", "1", "-1", "2"},
        {"Settings", "DefColorCIR", FIELD(DefColorCIR), "1", "16777215", "-1", "16777216"},
        {"Settings", "DefColorLIN", FIELD(DefColorLIN), "1", "16777215", "-1", "16777216"},
        {"Settings", "ColorSchema", FIELD(ColorSchema), "0", "3", "-1", "4"},
        {"Settings", "MRDImportMode", FIELD(MRDImportMode), "0", "2", "-1", "3"},
        {"Settings", "DIMFontSize", FIELD(DIMFontSize), "1", "512", "-5", "1e30"},
        {"Settings", "DIMFontBold", FIELD(DIMFontBold), "0", "1", "-1", "2"},
        {"Settings", "DIMFontItalic", FIELD(DIMFontItalic), "0", "1", "-1", "2"},
        {"Settings", "MacroRunIsVisible", FIELD(MacroRunIsVisible), "0", "1", "-1", "2"},
        {"Settings", "ConnectionType", FIELD(ConnectionType), "0", "1", "-1", "2"},
        {"Settings", "Protocol", FIELD(Protocol), "0", "1", "-1", "2"},
        {"Settings", "ScanHead", FIELD(ScanHead), "0", "1", "-1", "2"},
        {"Settings", "Baud", FIELD(Baud), "110", "115200", "109", "2147483647"},
        {"Settings", "Bits", FIELD(Bits), "5", "8", "4", "9"},
        {"Settings", "StopBits", FIELD(StopBits), "1", "2", "0", "3"},
        {"Settings", "Parity", FIELD(Parity), "0", "1", "-1", "2"},
        {"Settings", "FlowControl", FIELD(FlowControl), "0", "3", "-1", "4"},
        {"Settings", "DblClickFun", FIELD(DblClickFun), "0", "1", "-1", "2"},
        {"Settings", "RememberPrinter", FIELD(RememberPrinter), "0", "1", "-1", "2"},
        {"Settings", "ContextMenu", FIELD(ContextMenu), "0", "1", "-1", "2"},
        {"SCRCOMP", "IndexedHead", FIELD(IndexedHead), "0", "1", "-1", "2"},
        {"SCRCOMP", "FindNoms", FIELD(FindNoms), "0.001", "1e150", "0", "1e300*1e300"},
        {"SCRCOMP", "FilterProfile", FIELD(FilterProfile), "0", "1e150", "-1", "1e151"},
        {"SCRCOMP", "FilterLead", FIELD(FilterLead), "0", "1e150", "-5", "1e300*1e300"},
    };
#undef FIELD
    const AppSettingsRecord defaults = AppSettingsRecord::Defaults();
    const auto storeAll = [&](const char* Row::*column) {
        for (const Row& r : rows)
            store(r.section, r.key, QLatin1String(r.*column));
    };
    const auto number = [](const char* text) {
        const QString t = QLatin1String(text);
        return t.contains(QLatin1Char('*')) ? t.section(QLatin1Char('*'), 0, 0).toDouble() * t.section(QLatin1Char('*'), 1).toDouble()
                                            : t.toDouble();
    };

    for (const char* Row::*edge : {&Row::lowEdge, &Row::highEdge}) {
        boxes.clear();
        storeAll(edge);
        modMain::LoadSettings();
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
        for (const Row& r : rows)
            EXPECT_EQ(r.field(AppSettings), number(r.*edge)) << r.key << " = " << r.*edge;
    }
    for (const char* Row::*outside : {&Row::below, &Row::above}) {
        boxes.clear();
        storeAll(outside);
        modMain::LoadSettings();
        ASSERT_EQ(boxes.shown().size(), 1) << "one message for all";
        const QString text = boxes.lastPrompt();
        for (const Row& r : rows) {
            EXPECT_EQ(r.field(AppSettings), r.field(defaults)) << r.key << " = " << r.*outside;
            const QString named = QStringLiteral("%1 = \"%2\" (").arg(QLatin1String(r.key), QLatin1String(r.*outside));
            EXPECT_TRUE(text.contains(named)) << named.toStdString() << " in " << text.toStdString();
        }
    }
}

// A language the program's table does not hold is named and the first one is used; the store
// keeps it (a later table may hold it).
TEST_F(AppSettingsTest, ALanguageBeyondTheTableIsNamed)
{
    core::ProgramFolder = workDir() + QStringLiteral("/program/");
    writeFile(QStringLiteral("program/c1.csv"), "KEY;English;Italiano\r\nG04;OK;OK\r\n");
    const struct {
        const char* text;
        int language;
        bool named;
    } cases[] = {{"2", 2, false}, {"3", 1, true}, {"0", 1, true}, {"-4", 1, true}};
    for (const auto& c : cases) {
        boxes.clear();
        store("Settings", "Language", QLatin1String(c.text));
        modMain::LoadSettings();
        EXPECT_EQ(AppSettings.Language, c.language) << c.text;
        EXPECT_EQ(boxes.shown().size(), c.named ? 1 : 0) << c.text;
        if (c.named) {
            EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("Language = \"%1\" (outside 1 to 2").arg(QLatin1String(c.text))))
                << boxes.lastPrompt().toStdString();
        }
        EXPECT_EQ(stored("Language"), QLatin1String(c.text));
    }
}

// At the start of a /MACRO run, and while a macro plays, nobody is there to click the message
// away: it goes to standard error and the log, and no box waits.
TEST_F(AppSettingsTest, TheMessageOfAnUnattendedStartGoesToTheLog)
{
    store("Settings", "Decimals", QStringLiteral("2147483647"));
    store("Settings", "DIMFontSize", QStringLiteral("nan"));
    const QString log = core::RunLogFile();
    for (bool* flag : {&core::MacroUnattendedFlag, &core::MacroRunningFlag}) {
        QFile::remove(log);
        *flag = true;
        modMain::LoadSettings();
        *flag = false;
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(AppSettings.Decimals, 3);
        EXPECT_EQ(AppSettings.DIMFontSize, 8.0);
        const QString written = QString::fromUtf8(readFile(log));
        EXPECT_TRUE(written.contains(QStringLiteral("Some settings could not be read and take their default values:")))
            << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("Decimals = \"2147483647\" (outside 1 to 5, default 3 used)")))
            << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("DIMFontSize = \"nan\" (default 8 used)"))) << written.toStdString();
    }
}

} // namespace
