#pragma once
// Starts the engine program and waits for it to end. The program gets an argument list (no
// shell) and the private exchange folder in ZOLVANE_TEMP. The wait has no time limit: after a
// moment a wait box with Cancel shows, and window events go on (user input only through the
// box). Only when the process cannot be watched does the wait fall back to polling the end
// flag every 100 ms.
#include <QString>
#include <QStringList>

#include <functional>

namespace engine {

struct CurveRunOptions {
    QString program;            // empty: curveProgramPath()
    QStringList arguments;
    QString exchangeFolder;     // empty: the private exchange folder
    int waitBoxDelayMs = 600;   // a shorter run shows no box
    // Hears the share done while the input is written and the result read (CallEngine); false
    // stops the call. Empty: a progress box with Cancel shows when that takes long.
    std::function<bool(double)> progress;
};

struct CurveRunResult {
    enum Status { Ended, NotStarted, Crashed, Cancelled, NoEndFlag };
    Status status = NotStarted;
    int exitCode = -1;          // when Ended by the process; -1 when only the end flag was seen
    QString error;              // for the user, when not Ended

    bool ended() const { return status == Ended; }
};

CurveRunResult RunCurveAndWait(const CurveRunOptions& options = {});

// The fallback wait: polls for the end flag every 100 ms until it exists. With a known process
// id it waits as long as that process lives (NoEndFlag when it ends without one); without one
// it gives up after 300 polls ("Timeout waiting for Curve.exe result!"). Cancel in the wait box
// ends the wait and the process of that id, and returns once the process is gone, so that it
// cannot write over the files of a later run.
CurveRunResult WaitForEndFlag(const QString& endFlagPath, qint64 pid, int waitBoxDelayMs = 600);

} // namespace engine

namespace modMath {
// The engine run as the rest of the program names it.
inline engine::CurveRunResult RunCurveAndWait() { return engine::RunCurveAndWait(); }
} // namespace modMath
