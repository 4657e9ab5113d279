#include "ZolvaneTest.h"

#include "platform/paths/Paths.h"
#include "platform/paths/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

class PathsTest : public ZolvaneTest {};

TEST_F(PathsTest, ExchangeFolderFollowsTheRule)
{
    EXPECT_EQ(exchangeFolder(), exchangeDir());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(exchangeDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    qunsetenv("ZOLVANE_TEMP");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(workDir() + "/run"));
    EXPECT_EQ(exchangeFolderPath(), workDir() + "/run/zolvane");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(exchangeFolderPath(), QString("/tmp/zolvane-%1").arg(::getuid()));
}

TEST_F(PathsTest, RefusesLinkOpenModeAndForeignOwner)
{
    QString error;
    const QString real = workDir() + "/real";
    ASSERT_FALSE(ensurePrivateFolder(real, &error).isEmpty()) << error.toStdString();

    const QString link = workDir() + "/link";
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_TRUE(ensurePrivateFolder(link, &error).isEmpty());
    EXPECT_TRUE(error.contains("symbolic link"));

    const QString open = workDir() + "/open";
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    EXPECT_TRUE(ensurePrivateFolder(open, &error).isEmpty());
    EXPECT_TRUE(error.contains("other users"));

    const QString file = writeFile("plain", "x");
    EXPECT_TRUE(ensurePrivateFolder(file, &error).isEmpty());

    if (::geteuid() == 0) {
        const QString foreign = workDir() + "/foreign";
        ASSERT_FALSE(ensurePrivateFolder(foreign).isEmpty());
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        EXPECT_TRUE(ensurePrivateFolder(foreign, &error).isEmpty());
        EXPECT_TRUE(error.contains("another user"));
    }
}

TEST_F(PathsTest, SeparatorsAndProgramFolder)
{
    EXPECT_EQ(joinPath("/a/b", "c\\d.txt"), "/a/b/c/d.txt");
    EXPECT_EQ(joinPath("/a/b/", "/c"), "/a/b/c");
    EXPECT_EQ(normalizeSeparators("Macro\\sub\\x.crm"), "Macro/sub/x.crm");
    EXPECT_TRUE(programFolder().endsWith('/'));
    EXPECT_TRUE(QDir(programFolder()).exists());
}

TEST_F(PathsTest, EngineRuleWithoutQtAgreesWithTheQtLayer)
{
    // The engine finds the folder without Qt: the same cleaning as Qt's, the same verdicts.
    for (const char* text : {"/a//b/./c/", "/a/b/../../..", "rel/./x/../y", "../up/./z", "/", "//x//", "a/..", "./"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QString::fromStdString(cleanPathText(text)), QDir::cleanPath(QString::fromUtf8(text)));
    }
    qputenv("ZOLVANE_TEMP", QFile::encodeName(workDir() + "//x/../priv/"));
    EXPECT_EQ(QString::fromStdString(privateFolderRulePath()), exchangeFolderPath());
    EXPECT_EQ(exchangeFolderPath(), workDir() + "/priv");

    const QString real = workDir() + "/real";
    ASSERT_FALSE(ensurePrivateFolder(real).isEmpty());
    const QString open = workDir() + "/open";
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    for (const QString& path : {real, open, workDir() + "/missing", QStringLiteral("relative/folder")}) {
        SCOPED_TRACE(path.toStdString());
        std::string plainError;
        QString qtError;
        const std::string plain = checkedExistingPrivateFolder(QFile::encodeName(path).toStdString(), &plainError);
        EXPECT_EQ(QString::fromStdString(plain), existingPrivateFolder(path, &qtError));
        EXPECT_EQ(QString::fromStdString(plainError), plain.empty() ? qtError : QString());
    }
    EXPECT_EQ(QString::fromStdString(executableFolder()), programFolder());
}
