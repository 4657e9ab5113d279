// Call-backs inserted into the part program: the command lines and script arguments, the two
// dialogs, and the simulated measuring software running them: Zolvane playing a macro, and the
// scan scripts writing files that are read back.
#include "MeasuringLinkTest.h"

#include "document/TravexReader.h"
#include "measuring/RecallCommands.h"
#include "measuring/frmMRDUtils.h"
#include "measuring/modMRD_exports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

TEST(RecallCommandText, CommandLinesAndArguments)
{
    struct Case {
        const char* what;
        const char* folder;
        const char* macro;
        const char* line;
    };
    const Case cases[] = {
        {"program alone", "/opt/z/", "", "/opt/z/Zolvane"},
        {"with a macro", "/opt/z/", "run1.crm", "/opt/z/Zolvane /macro=/opt/z/Macro/run1.crm"},
        {"blank in the folder", "/opt/my z/", "run1.crm", "\"/opt/my z/Zolvane\" \"/macro=/opt/my z/Macro/run1.crm\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modMRD::RecallCommandLine(c.folder, c.macro), c.line) << c.what;

    EXPECT_EQ(modMRD::RecallScriptArguments("/p/", "", {}), QStringList(8, "\"\""));
    const QStringList args = modMRD::RecallScriptArguments("/p/", "m.crm", {"Blade", "say \"hi\"", "", "", "", "", "7"});
    EXPECT_EQ(args.value(0), "\"/macro=/p/Macro/m.crm\"");
    EXPECT_EQ(args.value(1), "\"Blade\"");
    EXPECT_EQ(args.value(2), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(args.value(7), "\"7\"");

    EXPECT_EQ(modMRD::CleanFileNumber("a/b:c*?\\\"<>"), "a_b_c______");
    const modMRD::ScanScriptCall csv = modMRD::ScanScript("/p/", {"S1", "S3"}, "a/b:c", true, "XM,YM");
    EXPECT_EQ(csv.script, "/p/ScansToCsv.bas");
    EXPECT_EQ(csv.arguments, QStringList({"S1,S3", "/p/ScansToCSVa_b_c.csv", "XM,YM"}));
    const modMRD::ScanScriptCall tvx = modMRD::ScanScript("/p/", {"S1"}, "", false, "XM,YM");
    EXPECT_EQ(tvx.arguments, QStringList({"S1", "/p/ScansToTVX.dat", "XM,YM,ZM,I,J,K,T"}));
}

class MrdRecallTest : public MeasuringLinkTest {
protected:
    void SetUp() override
    {
        MeasuringLinkTest::SetUp();
        // A program folder with a blank: Zolvane, its scripts and a macro folder of our own.
        folder = workDir() + "/prog folder/";
        QDir().mkpath(folder + "Macro");
        ASSERT_TRUE(QFile::link(programFile("Zolvane"), folder + "Zolvane"));
        for (const char* script : {"RecallZL.bas", "ScansToCsv.bas", "ScansToTVX.bas"})
            ASSERT_TRUE(QFile::copy(programFile(script), folder + script)) << script;
        core::ProgramFolder = folder;
    }
    // Runs the part program from command `from` (counted from 0) to its end.
    void runProgram(int from = 0)
    {
        sim->run(*program, from, int(program->commands.size()) - 1);
        ASSERT_FALSE(program->lastRunFailed) << program->lastRunError.toStdString();
    }
    // S1, S2, S3: circles of radius 4 about the origin, 8 points each, scanned on a workpiece
    // whose surface lies 0.05 outside the nominal.
    void scanThreeCircles()
    {
        setModel(0.05);
        for (const char* name : {"S1", "S2", "S3"}) {
            addLinkCircle(name, 8, 4);
            d.LoadPseqName(name);
            modMRD::ExportCurveAsDefinedScan(name, true, 0);
        }
    }

    QString folder;
};

TEST_F(MrdRecallTest, InsertedCallBackPlaysTheMacro)
{
    const QString mark = workDir() + "/called.txt";
    writeFile("prog folder/Macro/run1.crm",
              ("ExecuteShellCommand,Start,sh -c 'echo called > " + mark + "',1,0\r\nExecuteShellCommand,End\r\n"
               "Exit,Start\r\nExit,End\r\n\r\n").toUtf8());
    struct Case {
        const char* what;
        int option;
    };
    for (const Case c : {Case{"external command", 0}, Case{"recall script", 1}}) {
        QFile::remove(mark);
        frmMRDUtils1 dlg;
        ASSERT_EQ(dlg.File1->count(), 1);
        dlg.Option1[c.option]->setChecked(true);
        dlg.Option1_Click();
        EXPECT_EQ(dlg.Frame2->isHidden(), c.option == 0);
        dlg.Check1->setChecked(true);
        EXPECT_FALSE(dlg.File1->isHidden());
        dlg.File1->setCurrentRow(0);
        ASSERT_TRUE(dlg.OKButton_Click()) << c.what;
        runProgram(int(program->commands.size()) - 1);  // the inserted command alone
        EXPECT_EQ(readFile(mark), "called\n") << c.what;
    }
    const auto external = commandsOfType(175).front();
    EXPECT_EQ(external->text(245), "\"" + folder + "Zolvane\" \"/macro=" + folder + "Macro/run1.crm\"");
    const auto script = commandsOfType(12346).front();
    EXPECT_EQ(script->text(152, 1), folder + "RecallZL.bas");
    EXPECT_EQ(script->text(134, 8), "\"\"") << "nothing chosen in the seventh list";
}

TEST_F(MrdRecallTest, ScanScriptsWriteTheMeasuredPoints)
{
    scanThreeCircles();
    frmMRDUtils2 dlg;
    EXPECT_TRUE(dlg.Combo1->isHidden()) << "Travex mode first";
    dlg.Option1[0]->setChecked(true);
    dlg.Option1_Click();
    EXPECT_FALSE(dlg.Combo1->isHidden());
    dlg.Combo1->setCurrentIndex(3);
    EXPECT_EQ(dlg.Combo1->currentText(), "XM,YM");
    for (const char* name : {"S1", "S3"})
        dlg.List1->findItems(name, Qt::MatchExactly).front()->setSelected(true);
    dlg.Text1->setText("a/b");
    ASSERT_TRUE(dlg.OKButton_Click());
    EXPECT_EQ(dlg.Text1->text(), "a_b");
    EXPECT_EQ(boxes.lastPrompt(), "Command inserted!");

    // Travex mode resets the format, and a second insertion writes the Travex file.
    dlg.Option1[1]->setChecked(true);
    dlg.Option1_Click();
    EXPECT_TRUE(dlg.Combo1->isHidden());
    EXPECT_EQ(dlg.Combo1->currentIndex(), 0);
    ASSERT_TRUE(dlg.OKButton_Click());
    runProgram();

    const QStringList rows = QString::fromUtf8(readFile(folder + "ScansToCSVa_b.csv")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 17);
    EXPECT_EQ(rows.front(), "SCAN,XM,YM");
    for (int k = 0; k < 16; ++k) {
        const QStringList f = rows[k + 1].split(',');
        ASSERT_EQ(f.size(), 3);
        EXPECT_EQ(f[0], k < 8 ? "S1" : "S3");
        const double a = 2 * M_PI * (k % 8) / 8;
        EXPECT_NEAR(f[1].toDouble(), 4.05 * std::cos(a), 1e-9) << k;
        EXPECT_NEAR(f[2].toDouble(), 4.05 * std::sin(a), 1e-9) << k;
    }

    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    QString error;
    ASSERT_TRUE(document::LoadTVX(folder + "ScansToTVXa_b.dat", &error)) << error.toStdString();
    EXPECT_EQ(names(), QStringList({"S1", "S3"}));
    const auto s3 = points("S3");
    ASSERT_EQ(s3.size(), 8u);
    EXPECT_NEAR(std::hypot(s3[5].x, s3[5].y), 4.05, 1e-9);
    EXPECT_NEAR(s3[5].d, 0.05, 1e-9);
}

TEST_F(MrdRecallTest, NoScansSaysSo)
{
    frmMRDUtils2 dlg;
    EXPECT_EQ(dlg.List1->count(), 0);
    EXPECT_EQ(boxes.lastPrompt(), "No scans found...");
}
