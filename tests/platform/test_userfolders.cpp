// The user's folders under a temporary XDG home and the shipped ones in a read-only program
// folder: listing both, the user's copy winning, writing only the user's, logs in the state
// folder.
#include "ZolvaneTest.h"

#include "platform/paths/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using platform::UserFolders;

namespace {

class UserFoldersTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        program = workDir() + "/program/";
        writeFile("program/Macro/shipped.crm", "shipped");
        writeFile("program/Macro/Both.crm", "program copy");
        writeFile("program/Macro/notes.txt", "not a macro");
        // The program folder as installed: nobody writes into it.
        for (const QString& f : {program + "Macro", program})
            ::chmod(QFile::encodeName(f).constData(), 0555);
    }
    void TearDown() override
    {
        for (const QString& f : {program, program + "Macro"})
            ::chmod(QFile::encodeName(f).constData(), 0755);
        ZolvaneTest::TearDown();
    }
    QString program;
};

} // namespace

TEST_F(UserFoldersTest, TheDataFolderFollowsTheXdgVariables)
{
    EXPECT_EQ(platform::dataFolderPath(), workDir() + "/data/Zolvane/");
    EXPECT_EQ(platform::stateFolderPath(), workDir() + "/state/Zolvane/");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(platform::dataFolderPath(), QDir::homePath() + "/.local/share/Zolvane/");
    qputenv("XDG_DATA_HOME", data);
}

TEST_F(UserFoldersTest, TheUsersFilesBesideTheShippedOnesAndOnlyTheUsersAreWritten)
{
    const UserFolders files(program);
    EXPECT_EQ(files.names("Macro", {"*.crm"}), (QStringList{"Both.crm", "shipped.crm"}));
    EXPECT_EQ(files.find("Macro", "Both.crm"), program + "Macro/Both.crm");
    EXPECT_TRUE(files.isShipped(files.find("Macro", "Both.crm")));

    // A save goes to the data folder, which is made on demand; the program folder stays.
    QString error;
    const QString mine = files.writable("Macro", &error);
    ASSERT_EQ(mine, userDataDir() + "Macro/") << error.toStdString();
    writeFile("data/Zolvane/Macro/Both.crm", "my copy");
    writeFile("data/Zolvane/Macro/mine.crm", "mine");
    const std::vector<platform::UserFile> listed = files.list("Macro", {"*.crm"});
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].name, "Both.crm");
    EXPECT_FALSE(listed[0].shipped) << "the user's copy wins by name";
    EXPECT_EQ(readFile(listed[0].path), "my copy");
    EXPECT_EQ(listed[1].name, "mine.crm");
    EXPECT_TRUE(listed[2].shipped);
    EXPECT_EQ(files.find("Macro", "both.CRM"), mine + "Both.crm") << "letter case aside, the user's first";
    EXPECT_EQ(files.find("Macro", "new.crm"), mine + "new.crm") << "a new file goes to the user's folder";
    EXPECT_FALSE(files.isShipped(mine + "Both.crm"));

    EXPECT_EQ(QDir(program + "Macro").entryList(QDir::Files).size(), 3);
    EXPECT_EQ(readFile(program + "Macro/Both.crm"), "program copy");
}

TEST_F(UserFoldersTest, AWorkingFolderTakesCopiesOfWhatTheUserKeptInTheProgramFolderOnce)
{
    writeFile("old/SCRCOMP/R1", "rotor");
    writeFile("old/SCRCOMP/Results_R1.crv", "results");
    const UserFolders files(workDir() + "/old");
    QStringList copied;
    const QString folder = files.adopt("SCRCOMP", &copied);
    EXPECT_EQ(folder, userDataDir() + "SCRCOMP/");
    EXPECT_EQ(copied, (QStringList{"R1", "Results_R1.crv"}));
    EXPECT_EQ(readFile(folder + "Results_R1.crv"), "results");
    EXPECT_EQ(readFile(workDir() + "/old/SCRCOMP/R1"), "rotor") << "the originals stay";

    // Once the user's folder exists nothing is copied again: a deleted rotor stays deleted.
    QFile::remove(folder + "R1");
    copied.clear();
    files.adopt("SCRCOMP", &copied);
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_FALSE(QFile::exists(folder + "R1"));
}

TEST_F(UserFoldersTest, LogsGoToTheStateFolderOrElseThePrivateFolder)
{
    EXPECT_EQ(platform::logFolder(), userStateDir());
    EXPECT_TRUE(QFileInfo(userStateDir()).isDir());
    // A state folder that cannot be made: the private folder takes the logs.
    QDir(workDir() + "/state").removeRecursively();
    writeFile("state", "a file where the folder should be");
    EXPECT_EQ(platform::logFolder(), exchangeDir());
}
