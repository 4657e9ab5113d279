// Whether the document differs from its file, and the question New and Open ask before a
// changed document is replaced.
#include "DocumentTestHost.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentState.h"
#include "document/DocumentWriter.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>

#include <functional>

using namespace document;
using platform::MsgBoxRecorder;

namespace {

class DocumentStateTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        addCurve("C1", 5);
        MarkDocumentClean();
    }
    QString documentFile(const QString& name)
    {
        return writeFile(name, "$GENERAL\r\nPartName=P\r\n$END GENERAL\r\n$POINT SETTINGS\r\nName=F1\r\n"
                               "$START POINTS\r\n1, 2, 3, 0, 0, 1, 0, 0, 0\r\n$END POINTS\r\n");
    }
    int questions(const MsgBoxRecorder& boxes) const
    {
        int n = 0;
        for (const platform::MsgBoxRequest& r : boxes.shown())
            n += r.prompt.startsWith("Save changes to ") ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DocumentStateTest, EveryChangeOfTheWorkIsSeenAndAViewChangeIsNot)
{
    struct Row {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    const Row rows[] = {
        {"a point moved through the store", [this]() {
             store().LoadPseqName("C1");
             store().SetValueOfLine(3, "y", 7.5);
         }, true},
        {"a colour set on the element object", [this]() {
             store().LoadPseqName("C1");
             store().GetPSeq()->Color = 255;
         }, true},
        {"an element added", [this]() { addCurve("C2", 2); }, true},
        {"an element deleted", [this]() { store().DeletePseqName("C1"); }, true},
        {"a saved view", [this]() {
             SavedView v;
             v.ID = "V";
             host.views.ReplaceView(v);
         }, true},
        {"the part data", []() { core::PartData.Note = "checked"; }, true},
        {"the axes", []() { core::YAmp = 3; }, true},
        {"zoom and pan", [this]() {
             host.scale = 4;
             host.movX = 12;
         }, false},
        {"points read for writing and left as they were", [this]() {
             store().LoadPseqName("C1");
             auto& points = store().GetPSeq()->points();
             points[0].x = points[0].x;
         }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::ResetProgramValues();
        CreateNew(false);
        addCurve("C1", 5);
        MarkDocumentClean();
        EXPECT_FALSE(IsDocumentChanged());
        r.change();
        EXPECT_EQ(IsDocumentChanged(), r.changes);
    }
}

TEST_F(DocumentStateTest, NewAsksOnceAndCancelChangesNothing)
{
    addCurve("C2", 3);
    core::PartData.Note = "mine";
    const QStringList before = names();
    MsgBoxRecorder boxes;
    boxes.queueButton(platform::vbCancel);
    mnuFileNew_Click();
    ASSERT_EQ(boxes.shown().size(), 1) << "the save question replaces the emptying question";
    EXPECT_EQ(boxes.shown()[0].prompt, "Save changes to Untitled?");
    EXPECT_EQ(boxes.shown()[0].style & 7, platform::vbYesNoCancel);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(core::PartData.Note, "mine");
    EXPECT_TRUE(IsDocumentChanged());

    // No: emptied without saving, and the new document is unchanged.
    boxes.clear();
    boxes.queueButton(platform::vbNo);
    mnuFileNew_Click();
    EXPECT_EQ(questions(boxes), 1);
    EXPECT_EQ(store().CountPSeq(), 0);
    EXPECT_FALSE(IsDocumentChanged());
}

TEST_F(DocumentStateTest, YesSavesFirstAndACancelledSaveKeepsTheDocument)
{
    addCurve("C2", 3);
    MsgBoxRecorder boxes;
    FileDialogRecorder files;
    boxes.queueButton(platform::vbYes);
    files.queueCancel();   // Save as of a new document, cancelled
    mnuFileNew_Click();
    EXPECT_EQ(names(), (QStringList{"C1", "C2"}));
    EXPECT_TRUE(IsDocumentChanged());

    const QString path = workDir() + "/kept.crv";
    boxes.queueButton(platform::vbYes);
    files.queuePath(path);
    mnuFileNew_Click();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(readFile(path).contains("Name=C2"));
    EXPECT_EQ(store().CountPSeq(), 0);
    EXPECT_FALSE(IsDocumentChanged());
}

TEST_F(DocumentStateTest, OpenAsksOnlyWhenTheDocumentIsReplaced)
{
    const QString other = documentFile("other.crv");
    addCurve("C2", 3);
    MsgBoxRecorder boxes;
    FileDialogRecorder files;
    // Remove the elements: Yes, then Cancel the save question: nothing changes, no file dialog.
    boxes.queueButton(platform::vbYes);
    boxes.queueButton(platform::vbCancel);
    mnuFileOpen_Click();
    EXPECT_EQ(questions(boxes), 1);
    EXPECT_TRUE(files.asked().isEmpty());
    EXPECT_EQ(names(), (QStringList{"C1", "C2"}));

    // A merge replaces nothing: no save question; the merged document stays changed.
    boxes.clear();
    boxes.queueButton(platform::vbNo);
    files.queuePath(other);
    mnuFileOpen_Click();
    EXPECT_EQ(questions(boxes), 0);
    EXPECT_EQ(names(), (QStringList{"C1", "C2", "F1"}));
    EXPECT_TRUE(IsDocumentChanged());

    // Replaced after No to the save question: the opened document equals its file.
    boxes.clear();
    boxes.queueButton(platform::vbYes);
    boxes.queueButton(platform::vbNo);
    files.queuePath(other);
    mnuFileOpen_Click();
    EXPECT_EQ(questions(boxes), 1);
    EXPECT_EQ(names(), QStringList{"F1"});
    EXPECT_FALSE(IsDocumentChanged());
    EXPECT_EQ(DocumentDisplayName(), "other.crv");
}

// Only a run started with /MACRO passes over the question; a run the operator started asks.
TEST_F(DocumentStateTest, AnUnattendedRunNeverAsksARunOfTheOperatorDoes)
{
    addCurve("C2", 3);
    MsgBoxRecorder boxes;
    core::MacroRunningFlag = true;
    core::MacroUnattendedFlag = true;
    EXPECT_TRUE(MayDiscardDocument());
    EXPECT_TRUE(boxes.shown().isEmpty());
    core::MacroUnattendedFlag = false;
    boxes.queueButton(platform::vbCancel);
    EXPECT_FALSE(MayDiscardDocument());
    EXPECT_EQ(questions(boxes), 1);
    core::MacroRunningFlag = false;
}
