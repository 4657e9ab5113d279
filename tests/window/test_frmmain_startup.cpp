// Start-up: the entry's preparations, the loading of the window, the command line read once,
// the divider and closing.
#include "WindowTest.h"

#include "core/PartData.h"
#include "document/DocumentWriter.h"
#include "platform/paths/Paths.h"
#include "platform/settings/Settings.h"
#include "window/MainSurface.h"
#include "window/modMain.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QScrollBar>
#include <QTreeWidget>

class StartupTest : public WindowTest {
protected:
    // The services the command line hands its files to, logging their calls.
    void services()
    {
        w->Services.LoadTVX = [this](const QString& p) { calls << "TVX " + p; };
        w->Services.LoadCRV = [this](const QString& p) { calls << "CRV " + p; };
        w->Services.RunMacro = [this](clsMacro& m) {
            calls << QStringLiteral("MACRO %1 %2").arg(core::MacroRunningFlag).arg(m.CountCommands());
        };
    }
    QStringList calls;
};

TEST_F(StartupTest, PrepareStartAsksAboutTheSeparatorButNeverChangesTheUsersSettings)
{
    useLocale("de_DE");
    recorder->queueButton(platform::vbCancel);
    EXPECT_FALSE(modMain::PrepareStart({"/P1=x"}));
    EXPECT_TRUE(recorder->lastPrompt().startsWith("Your decimal point separator is not  \".\"."));
    recorder->queueButton(platform::vbNo);
    EXPECT_TRUE(modMain::PrepareStart({"/P1=x"}));
    EXPECT_EQ(QLocale().decimalPoint(), ","); // the run goes on with the user's separator
    EXPECT_EQ(core::CommandLineText, "/P1=x");
    recorder->queueButton(platform::vbYes);
    EXPECT_TRUE(modMain::PrepareStart({}));
    EXPECT_EQ(QLocale().decimalPoint(), "."); // this run only
    // with "." there is no question
    recorder->clear();
    EXPECT_TRUE(modMain::PrepareStart({}));
    EXPECT_TRUE(recorder->shown().isEmpty());
    // nor for an unattended macro run, which keeps the user's separator
    useLocale("de_DE");
    EXPECT_TRUE(modMain::PrepareStart({"/MACRO=/tmp/m.crm"}));
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(QLocale().decimalPoint(), ",");
}

TEST_F(StartupTest, PrepareStartDeletesTheLogAndReadsTheSettings)
{
    // The program's log lives in the user's state folder, never in the program folder.
    const QString log = userStateDir() + "log.log";
    QDir().mkpath(userStateDir());
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::SaveSetting("Quenby", "Settings", "Decimals", "4");
    EXPECT_TRUE(modMain::PrepareStart({}));
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(core::ProgramFolder, platform::programFolder());
    EXPECT_EQ(core::AppSettings.Decimals, 4);
    EXPECT_TRUE(core::ShowCurrentDevFlag);
    EXPECT_EQ(core::CurrentWorkPlane, "XY");
}

// A settings value not taken, or an exchange folder that cannot be used, opened a box before a
// /MACRO run began: nobody was there to click it. The start of such a run says them in the log
// (and on standard error); a start by the user still shows them.
TEST_F(StartupTest, AnUnattendedStartShowsNoBox)
{
    platform::SaveSetting("Quenby", "Settings", "Decimals", "0");
    const QByteArray exchange = qgetenv("ZOLVANE_TEMP");
    qputenv("ZOLVANE_TEMP", QFile::encodeName(writeFile("not-a-folder", "x")));
    const QString log = userStateDir() + "log.log";

    EXPECT_TRUE(modMain::PrepareStart({"/MACRO=" + workDir() + "/m.crm"}));
    EXPECT_TRUE(core::MacroUnattendedFlag);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(core::AppSettings.Decimals, 3);
    const QString written = QString::fromUtf8(readFile(log));
    EXPECT_TRUE(written.contains("Decimals = \"0\" (outside 1 to 5, default 3 used)")) << written.toStdString();
    EXPECT_TRUE(written.contains("Calculations that need the engine will fail.")) << written.toStdString();

    EXPECT_TRUE(modMain::PrepareStart({}));
    EXPECT_FALSE(core::MacroUnattendedFlag);
    EXPECT_EQ(recorder->shown().size(), 2) << "the user sees both";
    qputenv("ZOLVANE_TEMP", exchange);
}

TEST_F(StartupTest, FormLoadAppliesTheDrawingDefaultsAndTheStoredDivider)
{
    core::AppSettings.Decimals = 4;
    core::AppSettings.ShowScrollBars = 1;
    core::CurrentWorkPlane = "ZX";
    platform::SaveSetting("Quenby", "Settings", "DivisorPosition", "999999");
    frmMain other;
    other.Form_Load(false);
    other.show();
    EXPECT_TRUE(other.Timer1->isActive());
    other.Timer1->stop();
    EXPECT_EQ(other.Draw2D1().numberFormat(), "#####0.0000");
    EXPECT_TRUE(other.HS->isVisibleTo(&other));
    EXPECT_TRUE(other.MenuEntry("mnuScreenWPlaneZX")->isChecked());
    EXPECT_TRUE(other.ToolbarButton(1, 12)->isChecked());
    EXPECT_FALSE(other.frameProperties->isVisibleTo(&other));
    // too large a divider is applied as half the width and stored as such
    const double stored = platform::GetSetting("Quenby", "Settings", "DivisorPosition").toDouble();
    EXPECT_LT(stored, 999999);
    EXPECT_GE(stored, 2400);
    // a stored text that is no number leaves the design layout
    platform::SaveSetting("Quenby", "Settings", "DivisorPosition", "wide");
    frmMain third;
    third.Form_Load(false);
    third.Timer1->stop();
    EXPECT_EQ(platform::GetSetting("Quenby", "Settings", "DivisorPosition"), "wide");
}

TEST_F(StartupTest, DividerMovesOnlyFromItsStrip)
{
    auto* surface = w->findChild<mainwindow::MainSurface*>("MainSurface");
    ASSERT_NE(surface, nullptr);
    const double tpp = surface->twipsPerPixel;
    const int drawLeft = d().geometry().left();
    const auto pressAt = [&](double twipsLeftOfDrawing) {
        return QPoint(static_cast<int>(drawLeft - twipsLeftOfDrawing / tpp), 300);
    };
    QTest::mousePress(surface, Qt::LeftButton, {}, pressAt(10));
    EXPECT_TRUE(surface->highlight().isEmpty());
    QTest::mouseRelease(surface, Qt::LeftButton, {}, pressAt(10));
    EXPECT_EQ(d().geometry().left(), drawLeft);
    QTest::mousePress(surface, Qt::LeftButton, {}, pressAt(50));
    EXPECT_FALSE(surface->highlight().isEmpty());
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(drawLeft + 100, 300));
    EXPECT_TRUE(surface->highlight().isEmpty());
    EXPECT_GT(d().geometry().left(), drawLeft + 50);
    EXPECT_FALSE(platform::GetSetting("Quenby", "Settings", "DivisorPosition").isEmpty());
    // the tree follows the divider
    EXPECT_LT(w->TreeView1->geometry().right(), d().geometry().left());
}

TEST_F(StartupTest, CommandLineKeysReachTheirServices)
{
    services();
    const QString tvx = writeFile("Parts/Blade A.tvx", "x");
    const QString macro = writeFile("Macro/Check.crm", "Exit,Start\r\nExit,End\r\n");
    core::CommandLineText = QStringLiteral("\"/TVX=%1\" /P1=Part Name /p2=Dwg-7 /P7=Header /MACRO=%2").arg(tvx, macro);
    w->Timer1_Timer();
    EXPECT_EQ(calls, (QStringList{"TVX " + tvx, "MACRO 1 2"}));
    EXPECT_EQ(core::PartData.PartName, "Part Name");
    EXPECT_EQ(core::PartData.Drawing, "Dwg-7");
    EXPECT_EQ(core::PartData.Header, "Header");
    EXPECT_FALSE(core::MacroRunningFlag);
    ASSERT_TRUE(w->MyMacro());
    EXPECT_EQ(w->MyMacro()->CountCommands(), 2);
}

// The macro of "/MACRO=" is played unattended: one that is missing or cannot be read left the
// window waiting (or a box, nobody to click it), and a Travex file of the line that is missing
// or that its reader refuses was passed over without a word, the macro then working on nothing.
// Each is said in the log (and on standard error), plays nothing and ends the program with 1.
TEST_F(StartupTest, AFileOfAnUnattendedLineThatCannotBeReadEndsTheProgramWithItsReason)
{
    const QString macro = writeFile("Macro/Check.crm", "Exit,Start\r\nExit,End\r\n");
    QList<int> ended;
    const struct {
        const char* what;
        QString line;
        QString said;
        bool realReaders;
    } rows[] = {
        {"a Travex file the reader cannot read", "/TVX=" + unreadableFile() + " /MACRO=" + macro, unreadableFile(), true},
        {"a Travex file that is missing", "/TVX=" + workDir() + "/none.tvx /MACRO=" + macro,
         "The Travex point file \"" + workDir() + "/none.tvx\" does not exist; nothing was read.", false},
        {"a macro that is missing", "/MACRO=" + workDir() + "/none.crm",
         "The macro \"" + workDir() + "/none.crm\" does not exist; nothing was played.", false},
        {"a macro that cannot be read", "/MACRO=" + unreadableFile(),
         "The macro \"" + unreadableFile() + "\" could not be read.", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        calls.clear();
        if (!row.realReaders)
            services();
        w->Services.RunMacro = [this](clsMacro&) { calls << "MACRO"; };
        w->Services.EndProgram = [&ended](int code) { ended << code; };
        ended.clear();
        recorder->clear();
        QFile::remove(userStateDir() + "log.log");
        core::CommandLineText = row.line;
        core::MacroUnattendedFlag = true;   // as the start of a /MACRO run sets it
        w->Timer1_Timer();
        EXPECT_FALSE(calls.contains("MACRO")) << "nothing played";
        EXPECT_TRUE(recorder->shown().isEmpty()) << "no box waits: " << recorder->lastPrompt().toStdString();
        EXPECT_EQ(ended, QList<int>{1});
        EXPECT_TRUE(QString::fromUtf8(readFile(userStateDir() + "log.log")).contains(row.said))
            << readFile(userStateDir() + "log.log").toStdString();
        EXPECT_FALSE(core::MacroRunningFlag);
        EXPECT_FALSE(core::MacroUnattendedFlag);
        EXPECT_FALSE(core::MacroAbortFlag);
    }
}

// By hand, a document or Travex file of the line that is missing (a typing error, "--help"
// given to a build that knows no such key) opened the empty window without a word.
TEST_F(StartupTest, AFileOfTheLineThatIsMissingIsToldInABox)
{
    services();
    const struct {
        QString line;
        QString said;
    } rows[] = {
        {workDir() + "/Docs/none.crv", "The document \"" + workDir() + "/Docs/none.crv\" does not exist; nothing was opened."},
        {"--help", "The document \"--help\" does not exist; nothing was opened."},
        {"/TVX=" + workDir() + "/none.tvx", "The Travex point file \"" + workDir() + "/none.tvx\" does not exist; nothing was read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line.toStdString());
        recorder->clear();
        core::CommandLineText = row.line;
        w->Timer1_Timer();
        EXPECT_TRUE(calls.isEmpty());
        ASSERT_EQ(recorder->shown().size(), 1);
        EXPECT_EQ(recorder->lastPrompt(), row.said);
        EXPECT_TRUE(names().isEmpty());
    }
}

TEST_F(StartupTest, ADocumentPathAloneIsOpenedWithoutBecomingTheSavedName)
{
    services();
    const QString doc = writeFile("Docs/Part A.CRV", "x");
    core::CommandLineText = "\"" + doc + "\"";
    w->Timer1_Timer();
    EXPECT_EQ(calls, QStringList{"CRV " + doc});
    EXPECT_EQ(w->SavedFName(), QString());
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(StartupTest, AFileWithoutItsServiceIsReportedNotIgnored)
{
    w->Services.LoadCRV = nullptr;
    const QString doc = writeFile("Docs/Part.CRV", "x");
    core::CommandLineText = doc;
    w->Timer1_Timer();
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->lastPrompt().contains("not available"));
    EXPECT_TRUE(recorder->lastPrompt().contains(doc));
}

TEST_F(StartupTest, TheDocumentReadersAreWiredToTheCommandLine)
{
    addCurve("C1", {{0, 0, 0}, {1, 1, 0}});
    const QString doc = workDir() + "/Part.CRV";
    QString error;
    ASSERT_TRUE(document::FileSave(doc, &error)) << error.toStdString();
    d().DeletePseqName("C1");
    core::CommandLineText = doc;
    w->Timer1_Timer();
    EXPECT_EQ(names(), QStringList{"C1"});
    EXPECT_EQ(w->SavedFName(), QString());

    // a file the reader refuses is told, and start-up goes on
    core::CommandLineText = writeFile("Docs/Broken.CRV", "$GENERAL\r\nWPlane=XY\r\n");
    w->Timer1_Timer();
    EXPECT_TRUE(recorder->lastPrompt().startsWith(w->GetText("MERRM06")));
    EXPECT_EQ(names(), QStringList{"C1"});
}

TEST_F(StartupTest, ClosingAsksUnlessAMacroRuns)
{
    platform::SaveSetting("Quenby", "MRUFiles", "0", "/a.CRV");
    w->LoadMRU();
    platform::DeleteSetting("Quenby", "MRUFiles");
    recorder->queueButton(platform::vbNo);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(recorder->lastPrompt(), "Do you really want to exit?");
    EXPECT_EQ(platform::GetSetting("Quenby", "MRUFiles", "0"), QString());
    recorder->queueButton(platform::vbYes);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(platform::GetSetting("Quenby", "MRUFiles", "0"), "/a.CRV");
    // during a replay nothing is asked
    w->show();
    recorder->clear();
    core::MacroRunningFlag = true;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(recorder->shown().isEmpty());
}
