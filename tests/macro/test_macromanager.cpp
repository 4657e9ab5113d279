// The macro manager: a session recorded from the main window's commands, saved, loaded and
// played gives the same document; the names and lines it keeps and refuses.
#include "MacroTest.h"

#include "macro/frmMacro.h"
#include "window/WindowMacroReplay.h"

#include <QCheckBox>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

class ManagerTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        macro::RegisterReplay({"CopyObj", "Rename", "InsertDim", "Delete"}, [this](const std::vector<clsCommand>& b) {
            return mainwindow::ReplayWindowBlock(*w, b);
        });
    }

    void startDocument()
    {
        while (d().CountPSeq() > 0)
            d().DeletePseq(1);
        addCurve("C1", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.01);
        addElement("CIR1", "CIR", 3, 4, 0, 10);
        w->ActiveName() = "C1";
        w->List_UpDate();
    }

    // Names, types and positions of the elements, with their points.
    QStringList documentText()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            QString s = QStringLiteral("%1 %2 %3 %4 %5").arg(e.PSeqName, e.EleType).arg(e.x).arg(e.y).arg(e.a);
            for (const plotwerk::Point& p : e.points())
                s += QStringLiteral(" %1,%2,%3").arg(p.x).arg(p.y).arg(p.w);
            out << s;
        }
        return out;
    }

    frmMacro& manager()
    {
        frmMacro& m = macro::MacroManager(*w);
        if (!m.isVisible())
            m.Form_Load();
        m.show();
        return m;
    }

    void selectFile(frmMacro& m, const QString& name)
    {
        const auto items = m.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        m.File1->setCurrentItem(items.front());
    }
};

TEST_F(ManagerTest, RecordSaveLoadAndPlayGiveTheSameDocument)
{
    startDocument();
    frmMacro& m = manager();
    m.Toggles[1]->click(); // Record
    ASSERT_TRUE(core::MacroRecordingFlag);
    w->ActiveName() = "C1";
    recorder->queueInput("C5");
    w->RunEntry("mnuEditRename");
    d().LoadPseqName("C5");
    recorder->queueInput("C6");
    w->RunEntry("mnuEditCopy");
    d().LoadPseqName("CIR1");
    QTimer::singleShot(0, [this] { w->Draw2D1_MouseUp1(1, 0, 30, 40); });
    w->RunEntry("mnuDimRad");
    EXPECT_EQ(m.Tree->topLevelItem(0)->childCount(), 3) << "each finished command shows in the tree";

    recorder->queueInput("session");
    m.Toggles[2]->click(); // Stop Record: save and close
    const QString file = userDataDir() + "Macro/session.crm";
    ASSERT_TRUE(QFile::exists(file)) << "saved in the user's folder";
    EXPECT_TRUE(QDir(core::ProgramFolder + "Macro").entryList(QDir::Files).isEmpty()) << "the program folder is not written";
    EXPECT_TRUE(readFile(file).endsWith("End\r\n\r\n")) << "the file ends with an empty line";
    EXPECT_FALSE(core::MacroRecordingFlag) << "the macro is released: recording ends";
    EXPECT_FALSE(w->MyMacro());
    EXPECT_FALSE(m.isVisible());
    const QStringList after = documentText();
    ASSERT_TRUE(after.join('\n').contains("CIR1-R DIM"));
    ASSERT_TRUE(after.join('\n').contains("C6 CRV"));

    startDocument();
    ASSERT_NE(documentText(), after);
    frmMacro& again = manager();
    again.Toggles[4]->click(); // Open
    selectFile(again, "session.crm");
    again.Command3_Click();    // Load
    EXPECT_TRUE(again.windowTitle().endsWith(" - session (3)")) << again.windowTitle().toStdString();
    ASSERT_TRUE(again.Toggles[3]->isEnabled());
    again.Toggles[3]->click(); // Run
    EXPECT_EQ(documentText(), after);
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_FALSE(again.isVisible()) << "Close on macro executed";
}

TEST_F(ManagerTest, UnsavedLinesStayAndBadNamesAreRefused)
{
    startDocument();
    frmMacro& m = manager();
    m.Toggles[1]->click();
    d().LoadPseqName("C1");
    recorder->queueInput("C2");
    w->RunEntry("mnuEditCopy");
    m.close();
    frmMacro& reopened = manager();
    ASSERT_TRUE(w->MyMacro());
    EXPECT_EQ(w->MyMacro()->CountCommands1(), 1);
    EXPECT_EQ(reopened.Tree->topLevelItem(0)->childCount(), 1);

    for (const char* bad : {"../outside", "sub/name", "back\\slash"}) {
        SCOPED_TRACE(bad);
        recorder->clear();
        recorder->queueInput(bad);
        reopened.SaveMacro(false);
        EXPECT_TRUE(recorder->lastPrompt().contains("cannot be a macro name"));
        EXPECT_TRUE(w->MyMacro()) << "nothing saved, the macro stays";
    }
    EXPECT_TRUE(QDir(core::ProgramFolder + "Macro").entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(core::ProgramFolder + "outside.crm"));
}

TEST_F(ManagerTest, DeletingACommandInTheTree)
{
    writeFile("program/Macro/three.crm", "CopyObj,Start,C1,A\r\nCopyObj,End\r\nCopyObj,Start,C1,B\r\nCopyObj,End\r\n"
                                         "CopyObj,Start,C1,C\r\nCopyObj,End\r\n\r\n");
    startDocument();
    frmMacro& m = manager();
    m.RefreshFiles();
    selectFile(m, "three.crm");
    m.Command3_Click();
    QTreeWidgetItem* root = m.Tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    m.Tree->setCurrentItem(root->child(0));
    recorder->queueButton(platform::vbYes);
    m.TreeView1_KeyDown(Qt::Key_Delete);
    EXPECT_EQ(m.Tree->topLevelItem(0)->childCount(), 2);
    m.Check3->setChecked(false);
    m.Toggles[3]->click();
    QStringList names;
    for (int i = 1; i <= d().CountPSeq(); ++i)
        names << d().PeekPseq(i)->PSeqName;
    EXPECT_EQ(names, QStringList({"C1", "CIR1", "B", "C"}));
}

TEST_F(ManagerTest, MacrosLeftInTheProgramFolderStayReadableAndAreNeverWritten)
{
    // A macro an earlier version saved in the program folder, which is read-only now.
    const QByteArray old = "CopyObj,Start,C1,KEPT\r\nCopyObj,End\r\n\r\n";
    writeFile("program/Macro/old.crm", old);
    ::chmod(QFile::encodeName(core::ProgramFolder + "Macro").constData(), 0555);
    startDocument();
    frmMacro& m = manager();
    m.RefreshFiles();
    selectFile(m, "old.crm");
    m.Command3_Click();
    ASSERT_EQ(m.Tree->topLevelItem(0)->childCount(), 1);
    recorder->clear();
    m.Command2_Click();   // Delete: a file of the program folder is refused
    EXPECT_TRUE(recorder->lastPrompt().contains("came with the program")) << recorder->lastPrompt().toStdString();
    EXPECT_EQ(readFile(core::ProgramFolder + "Macro/old.crm"), old);

    // Saved under its own name it goes to the user's folder and wins from then on.
    recorder->queueInput("old");
    recorder->queueButton(platform::vbYes);   // it exists: replace
    m.SaveMacro(false);
    EXPECT_TRUE(QFile::exists(userDataDir() + "Macro/old.crm"));
    EXPECT_EQ(readFile(core::ProgramFolder + "Macro/old.crm"), old);
    m.RefreshFiles();
    EXPECT_EQ(m.File1->count(), 1);
    ::chmod(QFile::encodeName(core::ProgramFolder + "Macro").constData(), 0755);
}

TEST_F(ManagerTest, ARecordingNotSavedAtStopIsGone)
{
    startDocument();
    frmMacro& m = manager();
    m.Toggles[1]->click();   // Record
    d().LoadPseqName("C1");
    recorder->queueInput("C2");
    w->RunEntry("mnuEditCopy");
    recorder->queueInput("", false);
    m.Toggles[2]->click();   // Stop Record, the name cancelled
    EXPECT_FALSE(w->MyMacro()) << "the recording is dropped";
    EXPECT_TRUE(QDir(userDataDir() + "Macro").entryList(QDir::Files).isEmpty());

    frmMacro& again = manager();
    again.Toggles[1]->click();   // Record again: it starts empty
    ASSERT_TRUE(w->MyMacro());
    EXPECT_EQ(w->MyMacro()->CountCommands(), 0);
    const int shown = again.Tree->topLevelItemCount() == 0 ? 0 : again.Tree->topLevelItem(0)->childCount();
    EXPECT_EQ(shown, 0) << "no command of the dropped recording is shown";
    core::MacroRecordingFlag = false;
}
