// The program started with "/MACRO=" under a "," decimal locale: it asks nothing, plays the
// macro, and a failure is named by its line on standard error.
#include "ZolvaneTest.h"

#include <QProcess>
#include <QProcessEnvironment>

class MacroProcessTest : public ZolvaneTest {
protected:
    // Runs the program on the macro until it ends by itself, or (waitFor given) until its
    // standard error shows that text, when it is closed. The exit code (-1 when it was closed
    // or crashed) and standard error.
    std::pair<int, QString> runProgram(const QString& macroFile, const QString& waitFor = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LANG", "de_DE.UTF-8");
        env.insert("LC_ALL", "de_DE.UTF-8");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workDir());
        p.start(programFile("Zolvane"), {"/MACRO=" + macroFile});
        EXPECT_TRUE(p.waitForStarted());
        QString err;
        p.setReadChannel(QProcess::StandardError);
        if (!waitFor.isEmpty()) {
            while (!err.contains(waitFor) && p.waitForReadyRead(120000))
                err += QString::fromLocal8Bit(p.readAllStandardError());
            p.kill();
            p.waitForFinished();
            return {-1, err + QString::fromLocal8Bit(p.readAllStandardError())};
        }
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the program did not end by itself";
        }
        err = QString::fromLocal8Bit(p.readAllStandardError());
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, err};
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

TEST_F(MacroProcessTest, FailureNamesItsLineOnStandardError)
{
    const QString vars = writeFile("vars.txt", "1.5,2\r\n");
    const QString m = writeFile("bad.crm", ("LoadVars,Start," + vars + ",0\r\nLoadVars,End\r\n"
                                            "Rename,Start,NOSUCH,OTHER\r\nRename,End\r\nExit,Start\r\nExit,End\r\n").toUtf8());
    const auto [code, err] = runProgram(m, "Macro stopped at line");
    Q_UNUSED(code);
    EXPECT_TRUE(err.contains("Macro stopped at line 3, command Rename")) << err.toStdString();
}

// A variable file that is missing or holds a field that is no number once let the run go on
// with the old values to its Exit and exit code 0: the run stops at the LoadVars line.
TEST_F(MacroProcessTest, AVariableFileThatDoesNotReadStopsTheRunAtItsLine)
{
    const QString bad = writeFile("bad.txt", "1.5,abc\r\n");
    for (const QString& file : {workDir() + "/absent.txt", bad}) {
        const QString m = writeFile("vars.crm", ("GenerateLine,Start\r\nGenerateLine,End\r\nLoadVars,Start," + file +
                                                 ",0\r\nLoadVars,End\r\nExit,Start\r\nExit,End\r\n").toUtf8());
        const auto [code, err] = runProgram(m, "Macro stopped at line");
        Q_UNUSED(code);
        EXPECT_TRUE(err.contains("Macro stopped at line 3, command LoadVars")) << err.toStdString();
        EXPECT_TRUE(err.contains(file)) << err.toStdString();
    }
}
