// New, Open, Save, Save as and the recent-files list, answered through the message-box and
// file-dialog recorders.
#include "DocumentTestHost.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentWriter.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>

using namespace document;
using platform::MsgBoxRecorder;

namespace {

class DocumentCommandsTest : public DocumentTest {
protected:
    // A document file holding one element `name`.
    QString documentWith(const QString& file, const QString& name)
    {
        const QString path = workDir() + "/" + file;
        writeFile(file, "$GENERAL\r\nPartName=" + file.toUtf8() + "\r\n$END GENERAL\r\n$POINT SETTINGS\r\nName="
                            + name.toUtf8() + "\r\n$START POINTS\r\n1, 2, 3, 0, 0, 1, 0, 0, 0\r\n$END POINTS\r\n");
        return path;
    }
    void addView(const QString& id)
    {
        SavedView v;
        v.ID = id;
        host.views.ReplaceView(v);
    }
    QStringList recorded()
    {
        QStringList out;
        if (main.macro)
            for (int i = 1; i <= main.macro->CountCommands(); ++i) {
                const clsCommand& c = main.macro->Command(i);
                out << c.CommandName + "|" + c.Arg1 + "|" + c.Arg2 + "|" + c.Arg3;
            }
        return out;
    }
};

} // namespace

TEST_F(DocumentCommandsTest, OpenAnsweredYesThenCancelledLeavesTheDocument)
{
    addCurve("Mine", 2);
    addView("V");
    MsgBoxRecorder boxes;
    boxes.queueButton(platform::vbYes);
    FileDialogRecorder dialogs;
    dialogs.queueCancel();
    mnuFileOpen_Click();
    EXPECT_EQ(names(), QStringList{"Mine"});
    EXPECT_EQ(host.views.ViewCount(), 1);
    EXPECT_EQ(boxes.shown().size(), 1);   // the question only
    EXPECT_FALSE(core::MacroAbortFlag);
}

TEST_F(DocumentCommandsTest, OpenOfAnUnreadableFileSaysSoAndLeavesTheDocument)
{
    addCurve("Mine", 2);
    MsgBoxRecorder boxes;
    boxes.queueButton(platform::vbYes);
    FileDialogRecorder dialogs;
    dialogs.queuePath(writeFile("bad.crv", "$GENERAL\r\nYAmp=x\r\n$END GENERAL\r\n"));
    mnuFileOpen_Click();
    EXPECT_EQ(names(), QStringList{"Mine"});
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.lastPrompt().contains("\n\n(")) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(host.savedFName.isEmpty());
}

TEST_F(DocumentCommandsTest, OpenWithYesReplacesAndAMergedFileBecomesTheDocumentPath)
{
    const QString first = documentWith("first.crv", "A");
    const QString second = documentWith("second.crv", "B");
    addCurve("Old", 1);
    addView("V");
    core::MacroRecordingFlag = true;
    MsgBoxRecorder boxes;
    FileDialogRecorder dialogs;
    boxes.queueButton(platform::vbYes);
    dialogs.queuePath(first);
    mnuFileOpen_Click();
    EXPECT_EQ(names(), QStringList{"A"});
    EXPECT_EQ(host.views.ViewCount(), 0);
    EXPECT_EQ(host.savedFName, first);
    EXPECT_EQ(core::PartData.PartName, "first.crv");
    EXPECT_EQ(main.listUpdates, 1);

    boxes.queueButton(platform::vbNo);
    dialogs.queuePath(second);
    mnuFileOpen_Click();
    EXPECT_EQ(names(), (QStringList{"A", "B"}));
    EXPECT_EQ(core::PartData.PartName, "first.crv");   // a merge keeps the part data
    EXPECT_EQ(host.savedFName, second);                 // the opened file names the document
    EXPECT_EQ(host.captions.last(), second);

    mnuFileSave_Click();                                // writes the merged document to second
    EXPECT_TRUE(readFile(second).contains("Name=A"));
    EXPECT_FALSE(readFile(first).contains("Name=B"));
    EXPECT_EQ(recorded(), (QStringList{"LoadCRV|Start|" + first + "|1", "LoadCRV|End||",
                                       "LoadCRV|Start|" + second + "|0", "LoadCRV|End||",
                                       "SaveCRV|Start|" + second + "|", "SaveCRV|End||"}));
    EXPECT_EQ(host.statuses.last(), "Saved!");
    EXPECT_EQ(recentFiles().Entries(), (QStringList{second, first}));
    EXPECT_EQ(host.recentShown, recentFiles().Entries());
}

TEST_F(DocumentCommandsTest, SaveAsGivesABareNameTheDocumentExtension)
{
    addCurve("A", 1);
    FileDialogRecorder dialogs;
    const struct {
        const char *typed, *saved;
    } cases[] = {
        {"session1", "session1.crv"},   // which the Open dialog then shows
        {"session2.crv", "session2.crv"},
        {"session3.v2", "session3.v2"}, // a name with an extension keeps it
    };
    for (const auto& c : cases) {
        dialogs.queuePath(workDir() + '/' + c.typed);
        mnuFileSaveAs_Click();
        EXPECT_EQ(host.savedFName, workDir() + '/' + c.saved) << c.typed;
        EXPECT_TRUE(QFile::exists(workDir() + '/' + c.saved)) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(workDir() + "/session1"));
}

TEST_F(DocumentCommandsTest, SaveAsExpandsThePartDataButRecordsThePathAsChosen)
{
    addCurve("A", 1);
    core::PartData.PartName = "P7";
    core::MacroRecordingFlag = true;
    FileDialogRecorder dialogs;
    dialogs.queuePath(workDir() + "/$W1$.crv");
    mnuFileSave_Click();   // no path yet: asks like Save as
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(dialogs.asked()[0].save);
    EXPECT_EQ(host.savedFName, workDir() + "/P7.crv");
    EXPECT_TRUE(QFile::exists(workDir() + "/P7.crv"));
    EXPECT_EQ(host.captions.last(), workDir() + "/P7.crv");
    EXPECT_EQ(recentFiles().Entries(), QStringList{workDir() + "/P7.crv"});
    EXPECT_EQ(recorded().first(), "SaveCRV|Start|" + workDir() + "/$W1$.crv|");

    mnuFileSave_Click();   // now without a dialog
    EXPECT_EQ(dialogs.asked().size(), 1);
    dialogs.queueCancel();
    EXPECT_FALSE(SaveDocumentDialog(true));
}

TEST_F(DocumentCommandsTest, AFailedSaveSaysSoAndKeepsThePath)
{
    addCurve("A", 1);
    store().LoadPseqName("A");
    store().SetStringProp("Rif", "two\nlines");
    host.savedFName = workDir() + "/keep.crv";
    MsgBoxRecorder boxes;
    mnuFileSave_Click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].style & platform::vbCritical, platform::vbCritical);
    EXPECT_FALSE(QFile::exists(workDir() + "/keep.crv"));
    EXPECT_TRUE(host.statuses.isEmpty());
    EXPECT_TRUE(recentFiles().Entries().isEmpty());
}

// A New answered No was recorded all the same: a replay then emptied the document the user kept.
TEST_F(DocumentCommandsTest, NewIsRecordedOnlyWhenItEmptiesTheDocument)
{
    addCurve("A", 1);
    addView("V");
    core::PartData.Note = "n";
    core::CurrentWorkPlane = "YZ";
    core::YAmp = 4;
    host.savedFName = "/x.crv";
    core::MacroRecordingFlag = true;
    MsgBoxRecorder boxes;
    boxes.queueButton(platform::vbNo);
    mnuFileNew_Click();
    EXPECT_EQ(names(), QStringList{"A"});
    EXPECT_TRUE(recorded().isEmpty());
    EXPECT_EQ(boxes.shown()[0].style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    boxes.queueButton(platform::vbYes);
    mnuFileNew_Click();
    EXPECT_EQ(store().CountPSeq(), 0);
    EXPECT_EQ(recorded(), (QStringList{"New|Start||", "New|End||"}));
    addCurve("A", 1);
    addView("V");
    core::PartData.Note = "n";
    core::CurrentWorkPlane = "YZ";
    core::YAmp = 4;
    host.savedFName = "/x.crv";

    CreateNew(false);
    EXPECT_EQ(store().CountPSeq(), 0);
    EXPECT_EQ(host.views.ViewCount(), 0);
    EXPECT_TRUE(core::PartData.Note.isEmpty());
    EXPECT_EQ(core::CurrentWorkPlane, "XY");
    EXPECT_EQ(host.planesShown.last(), "XY");
    EXPECT_EQ(core::YAmp, 1);
    EXPECT_TRUE(host.savedFName.isEmpty());
    EXPECT_EQ(host.panelsCleared, 2); // the New answered Yes, then this one
    EXPECT_EQ(main.drawCalls.last(), false);
}

TEST_F(DocumentCommandsTest, FileOpenCrvWithRemoveOldKeepsTheViewsAndReportsAMissingFile)
{
    const QString doc = documentWith("d.crv", "A");
    addCurve("Old", 1);
    addView("Mine");
    ASSERT_TRUE(FileOpenCRV(doc, true));
    EXPECT_EQ(names(), QStringList{"A"});
    EXPECT_EQ(host.views.ViewCount(), 1);
    EXPECT_EQ(core::PartData.PartName, "d.crv");

    MsgBoxRecorder boxes;
    EXPECT_FALSE(FileOpenCRV(workDir() + "/gone.crv", true));
    EXPECT_EQ(names(), QStringList{"A"});
    EXPECT_TRUE(boxes.lastPrompt().contains("\n(")) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(recentFiles().Entries().first(), workDir() + "/gone.crv");
}

TEST_F(DocumentCommandsTest, RecentEntryOpensIntoAnEmptyDocumentAndBecomesItsPath)
{
    const QString doc = documentWith("r.crv", "R");
    recentFiles().AddToMRU(doc);
    core::PartData.PartName = "kept";
    mnuMRU_Click(0);
    EXPECT_EQ(names(), QStringList{"R"});
    EXPECT_EQ(core::PartData.PartName, "kept");   // an entry into an empty store keeps it
    EXPECT_EQ(host.savedFName, doc);
}

TEST_F(DocumentCommandsTest, RecentEntryAnsweredYesStartsFromNoViewsAndAGoneFileLeavesTheDocument)
{
    const QString doc = documentWith("r.crv", "R");
    const QString gone = workDir() + "/gone.crv";
    recentFiles().AddToMRU(gone);
    recentFiles().AddToMRU(doc);
    addCurve("Old", 1);
    addView("V");
    core::MacroRecordingFlag = true;
    MsgBoxRecorder boxes;
    boxes.queueButton(platform::vbYes);
    mnuMRU_Click(0);
    EXPECT_EQ(names(), QStringList{"R"});
    EXPECT_EQ(host.views.ViewCount(), 0);
    EXPECT_EQ(core::PartData.PartName, "r.crv");
    EXPECT_EQ(host.savedFName, doc);
    EXPECT_EQ(recorded().first(), "LoadCRV|Start|" + doc + "|1");

    addView("W");
    boxes.queueButton(platform::vbYes);
    boxes.queueButton(platform::vbNo);   // the view added since the open is not saved
    mnuMRU_Click(1);
    EXPECT_EQ(names(), QStringList{"R"});
    EXPECT_EQ(host.views.ViewCount(), 1);
    EXPECT_EQ(host.savedFName, doc);
    EXPECT_EQ(recentFiles().Entries().first(), gone);
    EXPECT_TRUE(boxes.lastPrompt().contains("\n(")) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(core::MacroAbortFlag);
}

TEST(RecentFiles, KeepsFourWithoutDuplicatesAndSurvivesARestart)
{
    RecentFiles list;
    for (const char* p : {"/a", "/b", "/c", "/d", "/e"})
        list.AddToMRU(p);
    EXPECT_EQ(list.Entries(), (QStringList{"/e", "/d", "/c", "/b"}));
    list.AddToMRU("/c");
    EXPECT_EQ(list.Entries(), (QStringList{"/c", "/e", "/d", "/b"}));
    list.AddToMRU("/C");   // another file on this system
    EXPECT_EQ(list.Entries(), (QStringList{"/C", "/c", "/e", "/d"}));
}

TEST_F(DocumentTest, RecentFilesComeBackInTheSameOrder)
{
    for (const char* p : {"/a", "/b", "/c"})
        recentFiles().AddToMRU(p);
    SaveMRU();
    recentFiles().Clear();
    LoadMRU();
    EXPECT_EQ(recentFiles().Entries(), (QStringList{"/c", "/b", "/a"}));
    EXPECT_EQ(host.recentShown, recentFiles().Entries());
}
