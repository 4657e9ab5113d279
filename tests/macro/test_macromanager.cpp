// The macro manager: a session recorded from the main window's commands, saved, loaded and
// played gives the same document; the names and lines it keeps and refuses.
#include "MacroTest.h"

#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentState.h"
#include "macro/frmMacro.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

class ManagerTest : public ProgramCommandsTest {
protected:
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

    // The manager with the macro file `name` (written into the program's macro folder) loaded.
    frmMacro& loaded(const QString& name, const QByteArray& text)
    {
        writeFile("program/Macro/" + name, text);
        frmMacro& m = manager();
        m.Toggles[4]->click(); // Open
        m.RefreshFiles();
        selectFile(m, name);
        m.Command3_Click();    // Load
        return m;
    }

    // The document saved as doc.crv, then changed by a curve added since: the title ends " *".
    QString openChangedDocument()
    {
        startDocument();
        const QString doc = workDir() + "/doc.crv";
        document::FileDialogRecorder files;
        files.queuePath(doc);
        w->RunEntry("mnuFileSaveAs");
        addCurve("IMP", {{0, 0, 0}, {5, 5, 0}});
        w->RefreshChangedMark();
        EXPECT_TRUE(w->windowTitle().endsWith(" - " + doc + " *")) << w->windowTitle().toStdString();
        return doc;
    }

    // A second document, other.crv, holding the curve OTHER.
    QString otherDocument()
    {
        const QString path = workDir() + "/other.crv";
        writeFile("other.crv", "$GENERAL\r\n$END GENERAL\r\n$POINT SETTINGS\r\nName=OTHER\r\nEleType=CRV\r\n"
                               "$START POINTS\r\n1, 2, 3, 0, 0, 1, 0, 0, 0\r\n$END POINTS\r\n");
        return path;
    }

    // The manager recording a copy of C1 named `copy`: one recorded command.
    frmMacro& recordingACopy(const QString& copy)
    {
        frmMacro& m = manager();
        m.Toggles[1]->click(); // Record
        d().LoadPseqName("C1");
        recorder->queueInput(copy);
        w->RunEntry("mnuEditCopy");
        return m;
    }

    int saveQuestions() const
    {
        int n = 0;
        for (const platform::MsgBoxRequest& r : recorder->shown())
            n += r.prompt.startsWith("Save changes to ") ? 1 : 0;
        return n;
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
        reopened.SaveMacro(false); // refused, then asked again: no answer
        ASSERT_GE(recorder->shown().size(), 2);
        EXPECT_TRUE(recorder->shown()[1].prompt.contains("cannot be a macro name"));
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

TEST_F(ManagerTest, ARecordingDroppedAtStopIsGone)
{
    startDocument();
    frmMacro& m = manager();
    m.Toggles[1]->click();   // Record
    d().LoadPseqName("C1");
    recorder->queueInput("C2");
    w->RunEntry("mnuEditCopy");
    recorder->clear();
    recorder->queueInput("", false);
    recorder->queueButton(platform::vbYes);
    m.Toggles[2]->click();   // Stop Record, the name cancelled, the recording dropped
    EXPECT_EQ(recorder->lastPrompt(), "Drop the recorded macro without saving it?");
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

// A macro played by hand emptied a changed document without a question: the manager set the
// running flag first, and the document question said yes to every run.
TEST_F(ManagerTest, AnOperatorsRunThatWouldReplaceAChangedDocumentAsksOnceAndCancelPlaysNothing)
{
    const QByteArray other = otherDocument().toUtf8();
    int exits = 0;
    macro::SetExitFunction([&exits](int) { ++exits; });
    struct Row {
        const char* what;
        QByteArray text;
        bool asks;
    };
    const Row rows[] = {
        {"New", "New,Start\r\nNew,End\r\n", true},
        {"a document opened in place of this one", "LoadCRV,Start," + other + ",1\r\nLoadCRV,End\r\n", true},
        {"Exit after a copy", "CopyObj,Start,C1,C9\r\nCopyObj,End\r\nExit,Start\r\nExit,End\r\n", true},
        {"a document merged into this one", "LoadCRV,Start," + other + ",0\r\nLoadCRV,End\r\n", false},
        {"a copy", "CopyObj,Start,C1,C9\r\nCopyObj,End\r\n", false},
        {"New after the end of the macro", "CopyObj,Start,C1,C9\r\nCopyObj,End\r\n\r\nNew,Start\r\nNew,End\r\n", false},
    };
    int k = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        openChangedDocument();
        const QStringList before = documentText();
        const QString title = w->windowTitle();
        frmMacro& m = loaded(QStringLiteral("m%1.crm").arg(++k), row.text);
        ASSERT_TRUE(m.Toggles[3]->isEnabled());
        recorder->clear();
        recorder->queueButton(platform::vbCancel);
        m.Toggles[3]->click(); // Run
        EXPECT_FALSE(core::MacroRunningFlag);
        if (!row.asks) {
            EXPECT_EQ(saveQuestions(), 0);
            EXPECT_NE(documentText(), before) << "played";
            continue;
        }
        ASSERT_EQ(saveQuestions(), 1);
        EXPECT_EQ(recorder->shown().size(), 1);
        EXPECT_EQ(recorder->lastPrompt(), "Save changes to doc.crv?");
        EXPECT_EQ(documentText(), before) << "Cancel plays nothing";
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_EQ(exits, 0);
        EXPECT_TRUE(m.isVisible()) << "nothing ran: the manager stays";
        EXPECT_TRUE(m.Toggles[3]->isEnabled()) << "and the macro can be run again";
        m.close();
    }
}

TEST_F(ManagerTest, NoPlaysOverTheChangesYesSavesThemFirstAndTheCommandLineNeverAsks)
{
    // Two lines that replace the document: one question for the run.
    const QByteArray text = "New,Start\r\nNew,End\r\nLoadCRV,Start," + otherDocument().toUtf8() + ",1\r\nLoadCRV,End\r\n";
    QString doc = openChangedDocument();
    frmMacro& m = loaded("replace.crm", text);
    recorder->clear();
    recorder->queueButton(platform::vbNo);
    m.Toggles[3]->click();
    EXPECT_EQ(saveQuestions(), 1);
    EXPECT_EQ(names(), QStringList{"OTHER"});
    EXPECT_FALSE(readFile(doc).contains("Name=IMP")) << "No: the file keeps its content";

    doc = openChangedDocument();
    frmMacro& again = loaded("replace.crm", text);
    recorder->clear();
    recorder->queueButton(platform::vbYes);
    again.Toggles[3]->click();
    EXPECT_EQ(saveQuestions(), 1);
    EXPECT_TRUE(readFile(doc).contains("Name=IMP")) << "Yes: saved before the run";
    EXPECT_EQ(names(), QStringList{"OTHER"});

    // Started with /MACRO nobody is there to answer: the run replaces the document.
    openChangedDocument();
    recorder->clear();
    core::CommandLineText = "/MACRO=" + core::ProgramFolder + "Macro/replace.crm";
    w->Timer1_Timer();
    EXPECT_EQ(saveQuestions(), 0);
    EXPECT_EQ(names(), QStringList{"OTHER"});
}

// A macro played by hand that opened another document in place of this one kept this one's
// path: the title named n.crv over the other document's elements and Save wrote them over
// n.crv, its own element PN1 lost. The file a load reads becomes the path, replacing or merged.
TEST_F(ManagerTest, TheDocumentAMacroLoadsBecomesThePathAndSaveNeverWritesOverTheFormerFile)
{
    struct Row {
        const char* what;
        const char* flag;
        QStringList after;   // the elements once played, in store order
        bool changed;        // the document differs from the file loaded
    };
    const Row rows[] = {
        {"opened in place of the document (the save question answered Yes)", "1", {"OTHER"}, false},
        {"merged into the saved document", "0", {"C1", "CIR1", "PN1", "OTHER"}, true},
    };
    int k = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString other = otherDocument();
        const QString n = workDir() + "/n.crv";
        QFile::remove(n);
        document::CreateNew(false);
        startDocument();
        addElement("PN1", "PNT", 7, 8);
        document::FileDialogRecorder files;
        const bool replaces = QLatin1String(row.flag) == QLatin1String("1");
        if (replaces) {
            files.queuePath(n); // the run's save question: Yes, then the name
        } else {
            files.queuePath(n);
            w->RunEntry("mnuFileSaveAs");
        }
        frmMacro& m = loaded(QStringLiteral("load%1.crm").arg(++k),
                             "LoadCRV,Start," + other.toUtf8() + "," + row.flag + "\r\nLoadCRV,End\r\n");
        recorder->clear();
        recorder->queueButton(platform::vbYes);
        m.Toggles[3]->click(); // Run
        EXPECT_EQ(saveQuestions(), replaces ? 1 : 0);
        const QByteArray saved = readFile(n);
        ASSERT_TRUE(saved.contains("Name=PN1")) << "the document was saved as n.crv before the run";
        EXPECT_EQ(names(), row.after);
        w->RefreshChangedMark();
        const QString title = frmMain::StartCaption() + " - " + other;
        EXPECT_EQ(w->SavedFName().toStdString(), other.toStdString());
        EXPECT_EQ(w->windowTitle().toStdString(), (title + (row.changed ? " *" : "")).toStdString());

        w->RunEntry("mnuFileSave");
        EXPECT_EQ(files.asked().size(), 1) << "Save writes the loaded file without asking";
        EXPECT_EQ(readFile(n).toStdString(), saved.toStdString()) << "n.crv keeps its own elements";
        for (const QString& name : row.after)
            EXPECT_TRUE(readFile(other).contains("Name=" + name.toUtf8())) << name.toStdString();
        EXPECT_EQ(w->windowTitle().toStdString(), title.toStdString());
    }
}

// A refused name at Stop Record dropped the recording while the title still counted it.
TEST_F(ManagerTest, StopRecordAsksAgainAfterARefusedNameAndOnlyCancelDropsTheRecording)
{
    startDocument();
    frmMacro& m = recordingACopy("C2");
    ASSERT_EQ(m.windowTitle(), "Macro (1)");
    recorder->clear();
    recorder->queueInput("../esc");
    recorder->queueButton(platform::vbOK); // the warning
    recorder->queueInput("kept");
    m.Toggles[2]->click(); // Stop Record
    int asked = 0;
    for (const platform::MsgBoxRequest& r : recorder->shown())
        asked += r.isInput ? 1 : 0;
    EXPECT_EQ(asked, 2) << "the name is asked again";
    EXPECT_TRUE(recorder->shown()[1].prompt.contains("cannot be a macro name"));
    EXPECT_TRUE(readFile(userDataDir() + "Macro/kept.crm").startsWith("CopyObj,Start,C1,C2\r\n"));
    EXPECT_FALSE(QFile::exists(userDataDir() + "esc.crm"));

    // Refused, then cancelled and dropped: the recording is gone and nothing counts it any more.
    frmMacro& again = recordingACopy("C3");
    recorder->queueInput("../esc");
    recorder->queueButton(platform::vbOK);
    recorder->queueInput("", false);
    recorder->queueButton(platform::vbYes);
    again.Toggles[2]->click();
    EXPECT_FALSE(w->MyMacro());
    EXPECT_EQ(again.windowTitle(), "Macro");
    EXPECT_EQ(again.Tree->topLevelItemCount(), 0);
    EXPECT_EQ(QDir(userDataDir() + "Macro").entryList(QDir::Files), QStringList{"kept.crm"});
}

// Stop Record dropped the recording without a question when the name was left empty or
// cancelled. An empty name asks again; Cancel asks whether to drop the recording, No asking for
// the name again. F10 keeps the recording in memory, so its Cancel and empty name ask nothing.
TEST_F(ManagerTest, StopRecordAsksAgainForAnEmptyNameAndCancelAsksBeforeDroppingTheRecording)
{
    startDocument();
    frmMacro& m = recordingACopy("C2");
    recorder->clear();
    recorder->queueInput("");                // OK on an empty name
    recorder->queueInput("", false);         // Cancel
    recorder->queueButton(platform::vbNo);   // not dropped: the name again
    recorder->queueInput("  ");              // blanks are no name either
    recorder->queueInput("kept");
    m.Toggles[2]->click(); // Stop Record
    QStringList asked;
    for (const platform::MsgBoxRequest& r : recorder->shown())
        asked << (r.isInput ? QStringLiteral("name") : r.prompt);
    EXPECT_EQ(asked, (QStringList{"name", "name", "Drop the recorded macro without saving it?", "name", "name",
                                  "Saved " + userDataDir() + "Macro/kept.crm"}));
    EXPECT_TRUE(readFile(userDataDir() + "Macro/kept.crm").startsWith("CopyObj,Start,C1,C2\r\n"));
    EXPECT_FALSE(w->MyMacro());
    EXPECT_FALSE(m.isVisible());

    // F10 in the tree: Cancel closes the manager and the recording stays in memory.
    frmMacro& f10 = recordingACopy("C3");
    recorder->clear();
    recorder->queueInput("", false);
    f10.TreeView1_KeyDown(Qt::Key_F10);
    EXPECT_EQ(recorder->shown().size(), 1);
    ASSERT_TRUE(w->MyMacro());
    EXPECT_EQ(w->MyMacro()->CountCommands1(), 1);
    EXPECT_EQ(QDir(userDataDir() + "Macro").entryList(QDir::Files), QStringList{"kept.crm"});
    core::MacroRecordingFlag = false;
}

// The manager docked with its collapsed width at the screen's right edge, so expanded it
// reached past the edge and "Rename" was cut off.
TEST_F(ManagerTest, TheManagerOpensWholeAtTheTopRightOfTheMainWindowsScreen)
{
    frmMacro& m = manager();
    const QRect room = w->screen()->availableGeometry();
    for (const char* state : {"collapsed", "expanded"}) {
        SCOPED_TRACE(state);
        if (QLatin1String(state) == QLatin1String("expanded"))
            m.Toggles[4]->click(); // Open shows the file panel
        QCoreApplication::processEvents();
        const QRect placed = m.frameGeometry();
        EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                           << placed.height() << " on " << room.width() << "x" << room.height();
        EXPECT_EQ(placed.top(), room.top());
        EXPECT_EQ(placed.right(), room.right());
    }
    const QRect rename(m.Command5->mapToGlobal(QPoint(0, 0)), m.Command5->size());
    EXPECT_TRUE(m.Command5->isVisible());
    EXPECT_TRUE(room.contains(rename));
}

// File > Exit while recording, the macro's name then cancelled: the program and the recording
// went on, but the manager showed Stop Record disabled and no count, and the macro saved later
// held the cancelled Exit in its middle, so its replay ended there. A New or an Open the user
// cancels is no step of the macro either.
TEST_F(ManagerTest, ACancelledCommandIsNotRecordedAndStopRecordStaysAtHand)
{
    startDocument();
    frmMacro& m = recordingACopy("C2");
    recorder->queueInput(QString(), false);   // Exit: the name of the macro cancelled
    w->RunEntry("mnuFileExit");
    EXPECT_TRUE(core::MacroRecordingFlag);
    EXPECT_TRUE(m.isVisible()) << "the recording stays in view";
    EXPECT_TRUE(m.Toggles[2]->isEnabled()) << "Stop Record";
    EXPECT_EQ(m.windowTitle(), "Macro (1)");
    EXPECT_EQ(m.Tree->topLevelItem(0)->childCount(), 1);
    ASSERT_TRUE(w->MyMacro());
    EXPECT_FALSE(w->MyMacro()->CmdBufr.contains("Exit")) << w->MyMacro()->CmdBufr.toStdString();

    recorder->queueButton(platform::vbCancel);   // New: the question cancelled
    w->RunEntry("mnuFileNew");
    EXPECT_EQ(d().CountPSeq(), 3);
    document::FileDialogRecorder files;
    files.queuePath(workDir() + "/missing.crv");
    recorder->queueButton(platform::vbNo);    // Open: keep the elements (merge)
    w->RunEntry("mnuFileOpen");               // the file cannot be read
    EXPECT_EQ(w->MyMacro()->CountCommands1(), 1) << w->MyMacro()->CmdBufr.toStdString();

    // The manager closed during the recording and opened again shows the recording.
    m.close();
    frmMacro& reopened = manager();
    EXPECT_TRUE(reopened.Toggles[2]->isEnabled());
    EXPECT_TRUE(reopened.Toggles[0]->isEnabled()) << "Pause";
    EXPECT_EQ(reopened.windowTitle(), "Macro (1)");

    d().LoadPseqName("C1");
    recorder->queueInput("C3");
    w->RunEntry("mnuEditCopy");
    recorder->queueInput("kept");
    reopened.Toggles[2]->click();             // Stop Record: saved
    const QByteArray saved = readFile(userDataDir() + "Macro/kept.crm");
    EXPECT_EQ(saved, "CopyObj,Start,C1,C2\r\nCopyObj,End\r\nCopyObj,Start,C1,C3\r\nCopyObj,End\r\n\r\n");
}
