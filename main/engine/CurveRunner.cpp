#include "engine/CurveRunner.h"

#include "core/MainWindowLink.h"
#include "platform/progress/ProgressBox.h"
#include "engine/ExchangePaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <functional>
#include <signal.h>

namespace engine {
namespace {

constexpr int kSliceMs = 50;
constexpr int kPollMs = 100;
constexpr int kPollLimit = 300;

// The wait box: shown once a run takes longer than a moment; while it shows the user reaches
// nothing but its Cancel button.
class WaitBox : public platform::ProgressBox {
public:
    explicit WaitBox(int delayMs) : platform::ProgressBox(waitText(), QStringLiteral("curve"), delayMs) {}

private:
    static QString waitText()
    {
        QString text;
        if (core::MainWindowLink* main = core::mainWindow())
            text = main->GetText(QStringLiteral("WAI01"));
        return text.isEmpty() ? QStringLiteral("Calculating, please wait...") : text;
    }
};

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // An ended process that nobody has reaped yet (state "Z" after the name in parentheses)
    // runs no more and writes nothing.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.read(4096);
        const qsizetype close = text.lastIndexOf(')');
        if (close >= 0 && close + 2 < text.size() && text[close + 2] == 'Z')
            return false;
    }
    return true;
}

// Ends the process `pid` that this program started and waits until it is gone, so that it
// cannot write into the exchange files of a later run. False when it outlives the wait.
bool endProcess(qint64 pid)
{
    if (!processAlive(pid))
        return true;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QElapsedTimer clock;
    clock.start();
    while (processAlive(pid)) {
        if (clock.elapsed() > 10000)
            return false;
        QThread::msleep(5);
    }
    return true;
}

CurveRunResult failure(CurveRunResult::Status status, const QString& text)
{
    CurveRunResult r;
    r.status = status;
    r.error = text;
    return r;
}

CurveRunResult cancelled()
{
    return failure(CurveRunResult::Cancelled, QStringLiteral("The calculation was cancelled."));
}

// The fallback wait; `stop` ends the watched process on Cancel and tells whether it is gone.
CurveRunResult waitForEndFlag(const QString& endFlagPath, qint64 pid, int waitBoxDelayMs,
                              const std::function<bool()>& stop)
{
    WaitBox box(waitBoxDelayMs);
    for (int polls = 0;; ++polls) {
        if (QFile::exists(endFlagPath)) {
            CurveRunResult r;
            r.status = CurveRunResult::Ended;
            return r;
        }
        const bool watched = pid > 0;
        if (watched && !processAlive(pid)) {
            if (QFile::exists(endFlagPath))
                continue;
            return failure(CurveRunResult::NoEndFlag, QStringLiteral("The engine program ended without an end flag."));
        }
        if (!watched && polls >= kPollLimit)
            return failure(CurveRunResult::NoEndFlag, QStringLiteral("Timeout waiting for Curve.exe result!"));
        QElapsedTimer slept;
        slept.start();
        while (slept.elapsed() < kPollMs) {
            if (box.pump()) {
                if (watched && !stop())
                    return failure(CurveRunResult::Cancelled,
                                   QStringLiteral("The calculation was cancelled, but the engine program (process %1) "
                                                  "could not be ended.").arg(pid));
                return cancelled();
            }
            QThread::msleep(10);
        }
    }
}

} // namespace

CurveRunResult WaitForEndFlag(const QString& endFlagPath, qint64 pid, int waitBoxDelayMs)
{
    return waitForEndFlag(endFlagPath, pid, waitBoxDelayMs, [pid] { return endProcess(pid); });
}

CurveRunResult RunCurveAndWait(const CurveRunOptions& options)
{
    const QString program = options.program.isEmpty() ? curveProgramPath() : options.program;
    ExchangePaths paths;
    paths.folder = options.exchangeFolder;
    if (paths.folder.isEmpty()) {
        QString why;
        if (!exchangePaths(paths, &why))
            return failure(CurveRunResult::NotStarted, why);
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(options.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The engine takes no relative folder: it would stand for another one in the engine's eyes.
    env.insert(QStringLiteral("ZOLVANE_TEMP"), QDir(paths.folder).absolutePath());
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice()); // the engine reports into its log
    process.start();
    if (!process.waitForStarted(-1)) {
        // Not startable this way: a detached start, watched through its end flag.
        const QString firstError = process.errorString();
        qint64 pid = 0;
        QFile::remove(paths.endFile());
        QProcess detached;
        detached.setProgram(program);
        detached.setArguments(options.arguments);
        detached.setProcessEnvironment(env);
        if (!detached.startDetached(&pid))
            return failure(CurveRunResult::NotStarted,
                           QStringLiteral("The engine program %1 cannot be started: %2").arg(program, firstError));
        return WaitForEndFlag(paths.endFile(), pid, options.waitBoxDelayMs);
    }

    WaitBox box(options.waitBoxDelayMs);
    while (!process.waitForFinished(kSliceMs)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (process.error() != QProcess::Timedout && process.error() != QProcess::UnknownError) {
            // The process runs but cannot be watched any more: wait for its end flag instead.
            return waitForEndFlag(paths.endFile(), process.processId(), options.waitBoxDelayMs, [&process] {
                process.kill();
                return process.waitForFinished(10000) || process.state() == QProcess::NotRunning;
            });
        }
        if (box.pump()) {
            process.kill();
            process.waitForFinished(-1);
            return cancelled();
        }
    }
    if (process.exitStatus() == QProcess::CrashExit)
        return failure(CurveRunResult::Crashed, QStringLiteral("The engine program stopped abnormally (%1).").arg(process.errorString()));
    CurveRunResult r;
    r.status = CurveRunResult::Ended;
    r.exitCode = process.exitCode();
    return r;
}

} // namespace engine
