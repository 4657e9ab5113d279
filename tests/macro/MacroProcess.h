#pragma once
// The program run on a macro from the command line ("/MACRO="), headless, as a script starts
// it: it must end by itself. Several may run at once, each with folders of its own.
//
//     QProcess p;
//     StartMacroProcess(p, macroFile, workDir(), MacroProcessEnvironment(workDir() + "/run1"));
//     const MacroProcessEnd end = FinishMacroProcess(p);   // end.code, end.err
#include "ZolvaneTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// The environment of a run under the "," decimal locale; with `ownFolders`, its home (where a
// page printed outside a PDF file of the macro goes), settings, data, log and exchange folders
// below that folder (made here) instead of the test's.
inline QProcessEnvironment MacroProcessEnvironment(const QString& ownFolders = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LANG", "de_DE.UTF-8");
    env.insert("LC_ALL", "de_DE.UTF-8");
    if (!ownFolders.isEmpty()) {
        const QString exchange = ownFolders + "/exchange";
        QDir().mkpath(exchange);
        QFile::setPermissions(exchange, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("ZOLVANE_TEMP", exchange);
        env.insert("XDG_CONFIG_HOME", ownFolders + "/config");
        env.insert("XDG_DATA_HOME", ownFolders + "/data");
        env.insert("XDG_STATE_HOME", ownFolders + "/state");
        QDir().mkpath(ownFolders + "/home");
        env.insert("HOME", ownFolders + "/home");
    }
    return env;
}

inline void StartMacroProcess(QProcess& p, const QString& macroFile, const QString& workDir,
                              const QProcessEnvironment& env = MacroProcessEnvironment())
{
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(programFile("Zolvane"), {"/MACRO=" + macroFile});
    EXPECT_TRUE(p.waitForStarted());
}

// The exit code (-1 when it crashed or was killed) and standard error. A run that does not end
// within the time-out (held by a box, say) is killed and fails the test.
struct MacroProcessEnd {
    int code = -1;
    QString err;
};
inline MacroProcessEnd FinishMacroProcess(QProcess& p, int timeoutMs = 60000)
{
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the program did not end by itself";
    }
    MacroProcessEnd end;
    end.err = QString::fromLocal8Bit(p.readAllStandardError());
    end.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return end;
}
