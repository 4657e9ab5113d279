// The rotor folder is the user's; rotor files an earlier version kept in the program folder are
// copied in when that folder is first made, the user is told, and the originals stay.
#include "RotorFolderTest.h"

#include "platform/msgbox/MsgBox.h"
#include "rotor/RotorFolder.h"

#include <QFile>

TEST_F(RotorFolderTest, RotorsLeftInTheProgramFolderAreKeptAndTold)
{
    QDir(folder()).removeRecursively();
    writeFile("SCRCOMP/R1", "rotor");
    writeFile("SCRCOMP/Results_R1.crv", "results");
    platform::MsgBoxRecorder boxes;
    EXPECT_EQ(rotor::RotorFolder(), folder());
    EXPECT_EQ(rotor::ListRotorFiles(folder()), QStringList{"R1"});
    EXPECT_EQ(readFile(folder() + "Results_R1.crv"), "results");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(folder())) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(readFile(workDir() + "/SCRCOMP/R1"), "rotor") << "the originals stay";

    // Later starts find the user's folder and say nothing.
    boxes.clear();
    EXPECT_EQ(rotor::RotorFolder(), folder());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(RotorFolderTest, TheShippedPlaceholderIsNoRotorFile)
{
    const struct {
        const char* what;
        QStringList shipped;
        QString told;  // empty: nothing is said
    } rows[] = {
        {"the placeholder alone", {".keep"}, QString()},
        {"the placeholder beside a rotor", {".keep", "R1"}, "(R1)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDir(folder()).removeRecursively();
        QDir(workDir() + "/SCRCOMP").removeRecursively();
        for (const QString& name : row.shipped)
            writeFile("SCRCOMP/" + name, name == ".keep" ? QByteArray() : QByteArray("rotor"));
        platform::MsgBoxRecorder boxes;
        EXPECT_EQ(rotor::RotorFolder(), folder());
        EXPECT_FALSE(QFile::exists(folder() + ".keep"));
        if (row.told.isEmpty()) {
            EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
        } else {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.lastPrompt().contains(row.told)) << boxes.lastPrompt().toStdString();
            EXPECT_FALSE(boxes.lastPrompt().contains(".keep")) << boxes.lastPrompt().toStdString();
        }
    }
}
