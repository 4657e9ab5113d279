// The program started with "/MACRO=" under a "," decimal locale: it asks nothing, no box holds
// it from its start to its end, a failure is named on standard error (and in the log) and ends
// the program with code 1, a run that succeeds and exits ends it with 0.
#include "MacroProcess.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

class MacroProcessTest : public ZolvaneTest {
protected:
    // Runs the program on the macro until it ends by itself; one that does not end within the
    // time-out (held by a box, say) is killed and fails the test. The exit code (-1 when it was
    // killed or crashed) and standard error.
    std::pair<int, QString> runProgram(const QString& macroFile)
    {
        QProcess p;
        StartMacroProcess(p, macroFile, workDir());
        const MacroProcessEnd end = FinishMacroProcess(p);
        return {end.code, end.err};
    }
    // The settings file of the program's next start.
    void settings(const QByteArray& ini) { writeFile("config/zolvane/Quenby.ini", ini); }
    QString log() const { return QString::fromUtf8(readFile(userStateDir() + "log.log")); }

    // A curve read from a point file, the "ExportCSV1" of its X column and Exit: the CSV shows
    // each X with the setting "Decimals" plus one decimals, in the user's format.
    QString exportMacro()
    {
        const QString points = writeFile("part.txt", "X;Y\r\n1.23456789;2\r\n3;4.5\r\n");
        return writeFile("export.crm", ("LoadXYOnly,Start," + points + ",1,0\r\nLoadXYOnly,End\r\n"
                                        "ExportCSV1,Start," + workDir() + "/out.csv,0,part,0\r\n"
                                        "  ExportCSV1,ColX,1,X\r\nExportCSV1,End\r\nExit,Start\r\nExit,End\r\n")
                                           .toUtf8());
    }
};

TEST_F(MacroProcessTest, ShellCommandThenExit)
{
    const QString m = writeFile("m.crm", "ExecuteShellCommand,Start,sh -c 'echo a b > f',1,0\r\nExecuteShellCommand,End\r\n"
                                         "Exit,Start\r\nExit,End\r\n\r\n");
    const auto [code, err] = runProgram(m);
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_EQ(readFile(workDir() + "/f"), "a b\n");
}

// A settings value not taken opened "Some settings could not be read ..." as a box before the
// macro ran: the run waited for a click forever, with nothing on standard error.
TEST_F(MacroProcessTest, SettingsNotTakenAreNamedOnStandardErrorAndTheRunGoesOn)
{
    const struct {
        const char* what;
        QByteArray ini;
        QStringList named;
    } rows[] = {
        {"no decimals", "[Settings]\nDecimals=0\n", {"Decimals = \"0\" (outside 1 to 5, default 3 used)"}},
        {"the largest whole number of decimals", "[Settings]\nDecimals=2147483647\n",
         {"Decimals = \"2147483647\" (outside 1 to 5, default 3 used)"}},
        {"numbers that are none", "[Settings]\nDecimals=nan\nDXFLineDens=nan\nDIMFontSize=nan\n",
         {"Decimals = \"nan\" (default 3 used)", "DXFLineDens = \"nan\" (default 2 used)",
          "DIMFontSize = \"nan\" (default 8 used)"}},
        {"a language the table does not hold", "[Settings]\nLanguage=9\n", {"Language = \"9\" (outside 1 to 2, default 1 used)"}},
    };
    const QString macro = exportMacro();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        settings(row.ini);
        QFile::remove(workDir() + "/out.csv");
        const auto [code, err] = runProgram(macro);
        EXPECT_EQ(code, 0) << err.toStdString();
        const QString csv = QString::fromUtf8(readFile(workDir() + "/out.csv"));
        EXPECT_TRUE(csv.contains("\n1,2346;") && csv.contains("\n3,0000;")) << csv.toStdString();
        EXPECT_TRUE(err.contains("Some settings could not be read and take their default values:")) << err.toStdString();
        for (const QString& named : row.named) {
            EXPECT_TRUE(err.contains(named)) << named.toStdString() << " in " << err.toStdString();
            EXPECT_TRUE(log().contains(named)) << log().toStdString();
        }
    }
}

// A run stopped by a failure left the program open (a script waited for ever), and a run whose
// PDF could not be written at its end exited with 0. A PDF that could not be opened at all said
// only "Can't initialize PDFCreator.".
TEST_F(MacroProcessTest, ARunThatFailsEndsWithCodeOneAndItsReason)
{
    const QString points = writeFile("part.txt", "X;Y\r\n0;0\r\n10;5\r\n");
    const QByteArray load = "LoadXYOnly,Start," + points.toUtf8() + ",1,0\r\nLoadXYOnly,End\r\n";
    const QByteArray exit = "Exit,Start\r\nExit,End\r\n";
    const auto pdfTo = [](const QString& file) {
        return "PrinterSettings,Start,PDF," + file.toUtf8() + ",0,0,1\r\nPrinterSettings,End\r\n";
    };
    writeFile("plain", "a file where a folder is wanted");
    const struct {
        const char* what;
        QByteArray macro;
        QStringList said;
    } rows[] = {
        {"a step that failed", load + "Rename,Start,NOSUCH,OTHER\r\nRename,End\r\n" + exit,
         {"Macro stopped at line 3, command Rename"}},
        {"an export that was not written",
         load + "ExportCSV1,Start," + workDir().toUtf8() + "/plain/out.csv,0,part,0\r\n  ExportCSV1,ColX,1,X\r\n"
                "ExportCSV1,End\r\n" + exit,
         {"Macro stopped at line 3, command ExportCSV1"}},
        {"a PDF whose folder became a file before the end",
         pdfTo(workDir() + "/out/r.pdf") + load + "Print,Start,A4Q_1\r\nPrint,End\r\n"
             "ExecuteShellCommand,Start,sh -c 'rm -r out && echo x > out',1,0\r\nExecuteShellCommand,End\r\n" + exit,
         {"The PDF file of the macro run was not written:", workDir() + "/out/r.pdf"}},
        {"a PDF that cannot be opened", pdfTo(workDir() + "/plain/sub/r.pdf") + load + exit,
         {"Macro stopped at line 1, command PrinterSettings", "Can't initialize PDFCreator.",
          "The PDF file " + workDir() + "/plain/sub/r.pdf cannot be written: " + workDir() + "/plain is a file, not a folder"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [code, err] = runProgram(writeFile("failing.crm", row.macro));
        EXPECT_EQ(code, 1) << err.toStdString();
        for (const QString& said : row.said) {
            EXPECT_TRUE(err.contains(said)) << said.toStdString() << " in " << err.toStdString();
            EXPECT_TRUE(log().contains(said)) << log().toStdString();
        }
    }
}

// A macro that is missing or cannot be read played nothing and left the window waiting.
TEST_F(MacroProcessTest, AMacroThatIsMissingEndsTheProgramWithCodeOne)
{
    const QString missing = workDir() + "/none.crm";
    const auto [code, err] = runProgram(missing);
    EXPECT_EQ(code, 1) << err.toStdString();
    EXPECT_TRUE(err.contains("The macro \"" + missing + "\" does not exist; nothing was played.")) << err.toStdString();
}

// A Travex file of the line that is missing was passed over, and the macro then ran on nothing
// and could end with 0; "--help" opened a window. The usage needs no display.
TEST_F(MacroProcessTest, ATravexFileThatIsMissingEndsTheRunAndHelpPrintsTheUsage)
{
    const QString m = writeFile("exit.crm", "Exit,Start\r\nExit,End\r\n\r\n");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir());
    const QString tvx = workDir() + "/none.tvx";
    p.start(programFile("Zolvane"), {"/TVX=" + tvx, "/MACRO=" + m});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString said = "The Travex point file \"" + tvx + "\" does not exist; nothing was read.";
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains(said));
    EXPECT_TRUE(log().contains(said)) << log().toStdString();

    for (const char* ask : {"--help", "-h"}) {
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            bare.remove(display);
        p.setProcessEnvironment(bare);
        p.start(programFile("Zolvane"), {ask});
        ASSERT_TRUE(p.waitForFinished(60000)) << ask;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ask;
        EXPECT_EQ(p.exitCode(), 0) << ask;
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith("Usage: Zolvane")) << out.toStdString();
        EXPECT_TRUE(out.contains("/MACRO=")) << out.toStdString();
    }
}

// A variable file that is missing or holds a field that is no number once let the run go on
// with the old values to its Exit and exit code 0: the run stops at the LoadVars line.
TEST_F(MacroProcessTest, AVariableFileThatDoesNotReadStopsTheRunAtItsLine)
{
    const QString bad = writeFile("bad.txt", "1.5,abc\r\n");
    for (const QString& file : {workDir() + "/absent.txt", bad}) {
        const QString m = writeFile("vars.crm", ("GenerateLine,Start\r\nGenerateLine,End\r\nLoadVars,Start," + file +
                                                 ",0\r\nLoadVars,End\r\nExit,Start\r\nExit,End\r\n").toUtf8());
        const auto [code, err] = runProgram(m);
        EXPECT_EQ(code, 1) << err.toStdString();
        EXPECT_TRUE(err.contains("Macro stopped at line 3, command LoadVars")) << err.toStdString();
        EXPECT_TRUE(err.contains(file)) << err.toStdString();
    }
}

// The prompts a macro means for the operator (a message, a variable asked for, the part data
// to edit, a variable file to choose) held a run from the command line: with nobody to answer,
// each takes what the macro gives, is noted on standard error and the run goes on.
TEST_F(MacroProcessTest, PromptsOfTheMacroTakeWhatItGivesWithNobodyToAnswer)
{
    const QString vars = writeFile("vars.txt", "7.5\r\n");
    const QString m = writeFile(
        "prompts.crm",
        ("ShowMessage,Start,Turn the part\r\nShowMessage,End\r\n"
         "AssignMacroVar,Start,1,Diameter?,2.5\r\nAssignMacroVar,End\r\n"
         "PartData,Start,Shaft,DR-7,O1,PN2,Ann,Note,Header\r\nPartData,End,1\r\n"
         "InsertText,Start,MacroVar1*2,1.5,0,0,0,1,Hello,T1\r\nInsertText,End\r\n"
         "LoadVars,Start," + vars + ",1\r\nLoadVars,End\r\n"
         "InsertText,Start,MacroVar1,1.5,0,0,0,1,Hello,T2\r\nInsertText,End\r\n"
         "SaveCRV,Start," + workDir() + "/out.crv\r\nSaveCRV,End\r\nExit,Start\r\nExit,End\r\n")
            .toUtf8());
    const auto [code, err] = runProgram(m);
    EXPECT_EQ(code, 0) << err.toStdString();
    const QString crv = QString::fromUtf8(readFile(workDir() + "/out.crv"));
    EXPECT_TRUE(crv.contains("PartName=Shaft")) << crv.toStdString();
    EXPECT_TRUE(crv.contains("Name=T1\r\nEleType=TXT\r\n")) << crv.toStdString();
    const auto xOf = [&crv](const QString& name) {
        const int at = crv.indexOf("Name=" + name + "\r\n");
        const int x = crv.indexOf("\r\nX=", at);
        return at < 0 || x < 0 ? QString() : crv.mid(x + 4, crv.indexOf("\r\n", x + 4) - x - 4);
    };
    EXPECT_EQ(xOf("T1"), "5") << "the proposed 2.5, twice";
    EXPECT_EQ(xOf("T2"), "7.5") << "the recorded variable file";
    for (const char* said : {"Turn the part", "Diameter?", "PartData", "LoadVars"})
        EXPECT_TRUE(err.contains(said)) << said << " in " << err.toStdString();
}
