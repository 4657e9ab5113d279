#pragma once
// Base fixture of every test: its own settings, data and state folders and its own private
// exchange folder,
// so tests run in parallel and never touch the user's files.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

class ZolvaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Folder of this test's own files (settings and exchange folders live below it).
    QString workDir() const;
    // The private exchange folder (ZOLVANE_TEMP) of this test, with a trailing "/".
    QString exchangeDir() const { return exchange_; }
    // The settings folder of this test.
    QString configDir() const { return config_; }
    // The user's data folder (XDG_DATA_HOME/Zolvane/) and log folder (XDG_STATE_HOME/Zolvane/)
    // of this test, with a trailing "/"; nothing is created.
    QString userDataDir() const { return workDir() + QStringLiteral("/data/Zolvane/"); }
    QString userStateDir() const { return workDir() + QStringLiteral("/state/Zolvane/"); }

    // Runs the rest of the test under the locale `name` (such as "de_DE"); undone at the end.
    void useLocale(const QString& name);

    // Writes a text file below workDir() and returns its path.
    QString writeFile(const QString& relativePath, const QByteArray& content) const;
    static QByteArray readFile(const QString& path);
    // A regular file that opens but cannot be read, for every user, root included: the memory
    // of this very process, whose first page is never mapped (reading it fails with EIO).
    static QString unreadableFile() { return QStringLiteral("/proc/self/mem"); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString exchange_, config_;
};

// Path of a fixture file below tests/data.
QString testData(const QString& relativePath);
// Path of a file in the program folder (build/bin).
QString programFile(const QString& name);
