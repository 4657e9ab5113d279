#pragma once
// Runs a program of the program folder as a user would start it on a machine without a display
// (no DISPLAY or WAYLAND_DISPLAY, the xcb platform: a program that made a window here would
// abort) and keeps what it printed; checks the answers of a command-line program to a table of
// command lines.
#include "ZolvaneTest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <initializer_list>

// The process will start without a display.
inline void StartWithoutDisplay(QProcess& p)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
}

struct ToolRun {
    bool finished = false;  // ended by itself (not crashed, not still running) within the wait
    int exitCode = -1;
    QString out, err;
};

inline ToolRun RunToolWithoutDisplay(const QString& name, const QStringList& arguments, int waitMs = 5000)
{
    QProcess p;
    StartWithoutDisplay(p);
    p.start(programFile(name), arguments);
    ToolRun run;
    run.finished = p.waitForStarted(5000) && p.waitForFinished(waitMs) && p.exitStatus() == QProcess::NormalExit;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.exitCode = p.exitCode();
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

// One command line and the answer it must get: the exit code and, on the stream that code goes
// with (standard output for 0, else standard error), `says` beside the usage. Help may name
// `says` anywhere in its usage; a refusal begins with it.
struct ToolLineCase {
    const char* what;
    QStringList arguments;
    int exitCode;
    QString says;
};

// Runs the program without a display on each line of the table; every answer carries the usage
// ("Usage: <program> [options]") and leaves the other stream empty.
inline void ExpectToolAnswers(const QString& program, std::initializer_list<ToolLineCase> lines)
{
    const QString usage = QStringLiteral("Usage: %1 [options]").arg(program);
    for (const ToolLineCase& line : lines) {
        SCOPED_TRACE(line.what);
        const ToolRun run = RunToolWithoutDisplay(program, line.arguments);
        if (!run.finished) {
            ADD_FAILURE() << "it did not end by itself; printed: " << run.out.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, line.exitCode);
        const QString& said = line.exitCode == 0 ? run.out : run.err;
        const QString& quiet = line.exitCode == 0 ? run.err : run.out;
        EXPECT_TRUE(line.exitCode == 0 ? said.contains(line.says) : said.startsWith(line.says)) << said.toStdString();
        EXPECT_TRUE(said.contains(usage)) << said.toStdString();
        EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    }
}
