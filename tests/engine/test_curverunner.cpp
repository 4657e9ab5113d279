// Starting the engine program and waiting for it: argument list, private folder, wait box with
// Cancel, and the fallback wait on the end flag.
#include "EngineTest.h"

#include "engine/CurveRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#include <signal.h>

namespace {

class CurveRunnerTest : public EngineTest {
protected:
    void writeRun()
    {
        QFile par(paths().parameterFile());
        ASSERT_TRUE(par.open(QIODevice::WriteOnly));
        par.write("function=2\r\nplane=XY\r\ninvertsequence=Y\r\n");
        par.close();
        QFile inp(paths().inputFile());
        ASSERT_TRUE(inp.open(QIODevice::WriteOnly));
        inp.write("$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n1, 0, 0\r\n2, 0, 0\r\n$END\r\n");
    }
};

TEST_F(CurveRunnerTest, TheEngineRunsInThePrivateFolderAndIsWaitedFor)
{
    writeRun();
    const engine::CurveRunResult r = engine::RunCurveAndWait();
    ASSERT_TRUE(r.ended()) << r.error.toStdString();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(readFile(paths().endFile()).startsWith("OK\r\n"));
    EXPECT_TRUE(readFile(paths().outputFile()).contains("2.000000,0.000000,0.000000"));
    EXPECT_TRUE(QFile::exists(userStateDir() + QStringLiteral("Log.log"))) << "the engine logs into the state folder";
    EXPECT_FALSE(QFile::exists(core::ProgramFolder + QStringLiteral("Log.log"))) << "never into the program folder";
}

TEST_F(CurveRunnerTest, AProgramThatCannotStartIsReported)
{
    engine::CurveRunOptions options;
    options.program = workDir() + QStringLiteral("/bin/no-such-program");
    const engine::CurveRunResult r = engine::RunCurveAndWait(options);
    EXPECT_EQ(r.status, engine::CurveRunResult::NotStarted);
    EXPECT_TRUE(r.error.contains(options.program)) << r.error.toStdString();
}

TEST_F(CurveRunnerTest, ALongRunShowsTheWaitBoxAndCancelEndsIt)
{
    engine::CurveRunOptions options;
    options.program = QStringLiteral("/bin/sleep");
    options.arguments = {QStringLiteral("20")};
    options.waitBoxDelayMs = 0;
    bool sawBox = false;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                sawBox = true;
                box->cancel();
            }
        }
    });
    cancel.start(200);
    QElapsedTimer clock;
    clock.start();
    const engine::CurveRunResult r = engine::RunCurveAndWait(options);
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(r.status, engine::CurveRunResult::Cancelled);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(CurveRunnerTest, CancelInTheFallbackWaitEndsTheDetachedRun)
{
    QProcess detached;
    detached.setProgram(QStringLiteral("/bin/sleep"));
    detached.setArguments({QStringLiteral("30")});
    qint64 pid = 0;
    ASSERT_TRUE(detached.startDetached(&pid));
    // Running: a process entry that is not a zombie ("Z" after the name in parentheses).
    auto running = [pid] {
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(')');
        return close >= 0 && close + 2 < stat.size() && stat[close + 2] != 'Z';
    };
    ASSERT_TRUE(running());
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible())
                box->cancel();
    });
    cancel.start(200);
    const engine::CurveRunResult r = engine::WaitForEndFlag(paths().endFile(), pid, 0);
    EXPECT_EQ(r.status, engine::CurveRunResult::Cancelled);
    EXPECT_FALSE(running()) << "the wait returned with the engine still running";
    if (running())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

TEST_F(CurveRunnerTest, TheFallbackWaitsForTheEndFlagOfADetachedRun)
{
    writeRun();
    QProcess detached;
    detached.setProgram(core::ProgramFolder + QStringLiteral("curve"));
    qint64 pid = 0;
    ASSERT_TRUE(detached.startDetached(&pid));
    const engine::CurveRunResult r = engine::WaitForEndFlag(paths().endFile(), pid);
    ASSERT_TRUE(r.ended()) << r.error.toStdString();
    EXPECT_TRUE(readFile(paths().endFile()).startsWith("OK"));

    // A process that ends without writing the flag is not waited for any longer.
    QFile::remove(paths().endFile());
    QProcess quick;
    quick.setProgram(QStringLiteral("/bin/true"));
    ASSERT_TRUE(quick.startDetached(&pid));
    const engine::CurveRunResult none = engine::WaitForEndFlag(paths().endFile(), pid);
    EXPECT_EQ(none.status, engine::CurveRunResult::NoEndFlag);
}

} // namespace
