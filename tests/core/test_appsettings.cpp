// The settings record: defaults on an empty store, stored values, repairs and unreadable values.
#include "ZolvaneTest.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"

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

TEST_F(AppSettingsTest, ColoursReadZeroAsMissingAndRotorNumbersFallBackSilently)
{
    store("Settings", "BackgroundC", QStringLiteral("0"));
    store("Settings", "DefColorCIR", QStringLiteral("255"));
    store("SCRCOMP", "FindNoms", QStringLiteral("2"));
    store("SCRCOMP", "FilterProfile", QStringLiteral("1+"));
    modMain::LoadSettings();
    EXPECT_EQ(AppSettings.BackgroundC, 16777215) << "a stored black background reads back white";
    EXPECT_EQ(AppSettings.DefColorCIR, 255);
    EXPECT_EQ(AppSettings.FindNoms, 2.0);
    EXPECT_EQ(AppSettings.FilterProfile, 1.0);
    EXPECT_TRUE(boxes.shown().isEmpty());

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

} // namespace
