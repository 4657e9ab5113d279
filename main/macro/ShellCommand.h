#pragma once
// Running the user's command line, the job of "ExecuteShellCommand": the whole line goes to
// the system shell as written (quotes, redirections and arguments as the user typed them).
// Waiting keeps the window events going, has no time limit, and ends when `stop` says so.
#include <QString>

#include <functional>

namespace macro {

struct ShellResult {
    bool started = false;   // the shell ran the line (a missing program counts as not started)
    bool finished = false;  // waited for and ended by itself
    bool stopped = false;   // the wait was ended by `stop`; the program was ended
    int exitCode = 0;
    QString error;          // why it did not start
};

// wait false: started detached, the result says only whether the shell could be started.
ShellResult RunShellLine(const QString& line, bool wait, const std::function<bool()>& stop = {});

} // namespace macro
