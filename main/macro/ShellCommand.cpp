#include "macro/ShellCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

namespace macro {
namespace {

const QString kShell = QStringLiteral("/bin/sh");

// The shell's codes for a program it could not find or not execute.
bool notStartedCode(int code) { return code == 126 || code == 127; }

} // namespace

ShellResult RunShellLine(const QString& line, bool wait, const std::function<bool()>& stop)
{
    ShellResult r;
    if (line.trimmed().isEmpty()) {
        r.error = QStringLiteral("the command line is empty");
        return r;
    }
    const QStringList args{QStringLiteral("-c"), line};
    if (!wait) {
        r.started = QProcess::startDetached(kShell, args);
        if (!r.started)
            r.error = QStringLiteral("the shell could not be started");
        return r;
    }

    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    // Its own process group, so that a Stop ends what the line started, not only the shell.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(kShell, args);
    if (!p.waitForStarted(-1)) {
        r.error = p.errorString();
        return r;
    }
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop && stop())
            loop.quit();
    });
    poll.start(50);
    if (p.state() != QProcess::NotRunning)
        loop.exec();
    poll.stop();

    if (p.state() != QProcess::NotRunning) {
        r.started = r.stopped = true;
        const auto group = static_cast<pid_t>(-p.processId());
        ::kill(group, SIGTERM);
        if (!p.waitForFinished(2000)) {
            ::kill(group, SIGKILL);
            p.waitForFinished(2000);
        }
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.started = !notStartedCode(r.exitCode);
    r.finished = r.started;
    if (!r.started)
        r.error = QStringLiteral("the program could not be started (code %1)").arg(r.exitCode);
    return r;
}

} // namespace macro
