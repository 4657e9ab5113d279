// The commands that steer a run: variables asked for or read from a file, the shell, Exit.
#include "MacroTest.h"

#include "document/CommonDialog.h"
#include "macro/ControlCommands.h"
#include "macro/frmInputVar.h"
#include "macro/frmLoadVars.h"
#include "macro/frmShell.h"
#include "macro/frmWaitMacro.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

class ControlTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        macro::RegisterReplay(macro::ControlCommandNames(), macro::ReplayControlBlock);
        macro::RegisterReplay({"GenerateLine"}, [this](const std::vector<clsCommand>&) {
            ++lines;
            return engine::ReplayOutcome::Done;
        });
    }
    int lines = 0;
};

TEST_F(ControlTest, AssignMacroVarAsksUntilItGetsANumber)
{
    for (const char* locale : {"C", "de_DE"}) {
        SCOPED_TRACE(locale);
        useLocale(locale);
        recorder->clear();
        w->MacroVar2() = 7;
        recorder->queueInput("x");
        recorder->queueButton(platform::vbOK); // the "not a number" box
        recorder->queueInput("2.5");
        const macro::RunReport r = play("AssignMacroVar,Start,2,Diameter?,1.5\nAssignMacroVar,End\n", false);
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(w->MacroVar2(), 2.5);
        ASSERT_EQ(recorder->shown().size(), 3);
        const platform::MsgBoxRequest& ask = recorder->shown()[0];
        EXPECT_TRUE(ask.isInput);
        EXPECT_EQ(ask.prompt, "Diameter?");
        EXPECT_EQ(ask.title, "Variable 2");
        EXPECT_EQ(ask.defaultText, QString(locale) == "C" ? "1.5" : "1,5");
        EXPECT_EQ(recorder->shown()[1].prompt, w->GetText("G35").isEmpty() ? "Please insert a valid number!"
                                                                            : w->GetText("G35"));
    }
    useLocale("de_DE");
    recorder->clear();
    recorder->queueInput("3,25");
    play("AssignMacroVar,Start,2,Diameter?\nAssignMacroVar,End\n", false);
    EXPECT_EQ(recorder->shown()[0].defaultText, "2,5") << "no default: the variable's value";
    EXPECT_EQ(w->MacroVar2(), 3.25);
}

TEST_F(ControlTest, AssignMacroVarEdges)
{
    // Variable 6 is asked for and stored nowhere.
    recorder->queueInput("4");
    play("AssignMacroVar,Start,6,Six?\nAssignMacroVar,End\n", false);
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(w->MacroVar(k), 0.0);

    // Cancel stops the run before the next command.
    recorder->queueInput("", false);
    macro::RunReport r = play("AssignMacroVar,Start,1,One?\nAssignMacroVar,End\nGenerateLine,Start\nGenerateLine,End\n", false);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(lines, 0);

    // With nobody to answer (a run from the command line) the proposed value is taken and noted.
    recorder->clear();
    r = play("AssignMacroVar,Start,2,Diameter?,1.5\nAssignMacroVar,End\n");
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(w->MacroVar2(), 1.5);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_TRUE(r.notes.join(' ').contains("Diameter?")) << r.notes.join(' ').toStdString();

    // A variable number that is no number fails its line.
    r = play("GenerateLine,Start\nGenerateLine,End\nAssignMacroVar,Start,two,?\nAssignMacroVar,End\n");
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.line, 3);
    EXPECT_TRUE(r.reason.contains("two"));
}

TEST_F(ControlTest, LoadVarsFromTheProgramFolderOrAChosenFile)
{
    QFile f(core::ProgramFolder + "vars.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1.5,2,3,4,5,6,7,8,9,10\r\n");
    f.close();
    play("LoadVars,Start,vars.txt,0\nLoadVars,End\n");
    EXPECT_EQ(w->MacroVar1(), 1.5);
    EXPECT_EQ(w->MacroVar9(), 9.0);
    EXPECT_EQ(w->MacroVar0(), 10.0);

    const QString other = writeFile("other.txt", "42\n");
    document::FileDialogRecorder files;
    files.queuePath(other);
    play("LoadVars,Start,vars.txt,1\nLoadVars,End\n", false);
    EXPECT_EQ(w->MacroVar1(), 42.0);
    ASSERT_EQ(files.asked().size(), 1);
    EXPECT_EQ(files.asked()[0].initDir + "/", core::ProgramFolder);

    files.queueCancel();
    const macro::RunReport r = play("LoadVars,Start,vars.txt,1\nLoadVars,End\nGenerateLine,Start\nGenerateLine,End\n", false);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(lines, 0);
}

// A missing variable file or a field that is no number stops the run at the LoadVars line, names
// the file and changes no variable; by hand the dialog tells it, records nothing and stays open.
TEST_F(ControlTest, AVariableFileThatDoesNotReadStopsTheRun)
{
    w->MacroVar1() = 7;
    const QString bad = writeFile("bad.txt", "1.5,2,three\n");
    for (const QString& file : {bad, workDir() + "/absent.txt"}) {
        recorder->clear();
        const macro::RunReport r =
            play(("GenerateLine,Start\nGenerateLine,End\nLoadVars,Start," + file + ",0\nLoadVars,End\n"
                  "GenerateLine,Start\nGenerateLine,End\n").toUtf8());
        EXPECT_TRUE(r.failed) << file.toStdString();
        EXPECT_EQ(r.line, 3);
        EXPECT_TRUE(r.reason.contains(file)) << r.reason.toStdString();
        EXPECT_EQ(w->MacroVar1(), 7.0);
        EXPECT_TRUE(recorder->shown().isEmpty()) << "no box waits in a run";
    }
    EXPECT_EQ(lines, 2) << "only the lines before";

    core::MacroRunningFlag = false;
    record();
    frmLoadVars dialog;
    dialog.labFileName->setText(bad);
    dialog.OKButton_Click();
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->shown()[0].prompt.contains(QLatin1String("field 3: \"three\" is not a number")));
    EXPECT_EQ(w->MacroVar1(), 7.0);
    EXPECT_TRUE(recorded().isEmpty()) << "nothing recorded";
    core::MacroRecordingFlag = false;
}

TEST_F(ControlTest, ShellCommands)
{
    // The whole line goes to the shell as written, waited for.
    const QString out = workDir() + "/out.txt";
    macro::RunReport r = play(QStringLiteral("ExecuteShellCommand,Start,echo 'a b' > \"%1\",1,0\nExecuteShellCommand,End\n")
                                  .arg(out)
                                  .toUtf8());
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(readFile(out), "a b\n");

    // A program that does not exist fails its line.
    r = play("ExecuteShellCommand,Start,no-such-program-zl --x,1,0\nExecuteShellCommand,End\n");
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.line, 1);

    // Stop is served while waiting: the program is ended and the next block is not played.
    const auto stop = stopOnceShowing("ExecuteShellCommand");
    r = play("ExecuteShellCommand,Start,sleep 600,1,0\nExecuteShellCommand,End\nGenerateLine,Start\nGenerateLine,End\n");
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(lines, 0);
}

TEST_F(ControlTest, ExitFinishesThePdfAndEndsTheProgram)
{
    int exitCode = -1;
    macro::SetExitFunction([&exitCode](int code) { exitCode = code; });
    QStringList finished;
    macro::SetPdfFinisher([&finished](const QString& file, int jobs) {
        finished << QStringLiteral("%1 %2").arg(file).arg(jobs);
        return QString();
    });
    auto m = macroOf("GenerateLine,Start\nGenerateLine,End\nExit,Start\nExit,End\nGenerateLine,Start\nGenerateLine,End\n");
    m->PDFFileName = "/tmp/report.pdf";
    m->PrintJobCount = 2;
    const macro::RunReport r = play(*m);
    macro::SetPdfFinisher({});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(finished, QStringList({"/tmp/report.pdf 2"}));
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_TRUE(recorder->shown().isEmpty()) << "no exit question";
}

TEST_F(ControlTest, DialogsRecordTheirBlocks)
{
    useLocale("de_DE");
    record();
    frmInputVar input;
    input.optVarNum[2]->click();
    input.txtVal->setText("2,5");
    input.txtDef->setText("1,25");
    input.txtMessage->setText("Bore, left");
    input.OKButton_Click();
    EXPECT_EQ(w->MacroVar3(), 2.5) << "the value is stored at once";

    frmShell shell;
    shell.Text1->setText("cp a.txt b.txt");
    shell.Check1->click(); // Wait: Hide is off and disabled
    EXPECT_FALSE(shell.Check2->isEnabled());
    shell.OKButton_Click();
    frmShell comma;
    comma.Text1->setText("echo a,b");
    comma.OKButton_Click();
    EXPECT_TRUE(recorder->lastPrompt().contains("comma"));

    EXPECT_EQ(recorded(), QStringList({"AssignMacroVar,Start,3,Bore  left,1.25", "AssignMacroVar,End",
                                       "ExecuteShellCommand,Start,cp a.txt b.txt,1,0", "ExecuteShellCommand,End"}));
}
