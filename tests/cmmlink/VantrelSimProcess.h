#pragma once
// Starts the controller simulator for a test and reads the port and terminal it serves.
#include "ZolvaneTest.h"

#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

class VantrelSimProcess {
public:
    explicit VantrelSimProcess(const QStringList& args)
    {
        proc_.setProgram(programFile(QStringLiteral("vantrelsim")));
        proc_.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args);
        proc_.start();
        if (!proc_.waitForStarted(5000)) return;
        while ((port_ == 0 || pty_.isEmpty()) && proc_.waitForReadyRead(5000)) {
            while (proc_.canReadLine()) {
                const QString line = QString::fromLatin1(proc_.readLine()).trimmed();
                if (line.startsWith(QLatin1String("TCP "))) port_ = line.mid(4).toInt();
                if (line.startsWith(QLatin1String("PTY "))) pty_ = line.mid(4);
            }
        }
    }
    ~VantrelSimProcess()
    {
        resume();
        proc_.write("quit\n");
        if (!proc_.waitForFinished(2000)) proc_.kill();
        proc_.waitForFinished(2000);
    }
    bool ready() const { return port_ > 0 && !pty_.isEmpty(); }
    int port() const { return port_; }
    QString pty() const { return pty_; }
    void say(const QByteArray& line) { proc_.write(line + "\n"); }
    // Stops the simulator as a hung controller would (the system still accepts connections for
    // it), and lets it go on.
    void freeze()
    {
        if (proc_.processId() > 0 && ::kill(pid_t(proc_.processId()), SIGSTOP) == 0) frozen_ = true;
    }
    void resume()
    {
        if (frozen_) ::kill(pid_t(proc_.processId()), SIGCONT);
        frozen_ = false;
    }

private:
    QProcess proc_;
    int port_ = 0;
    QString pty_;
    bool frozen_ = false;
};
