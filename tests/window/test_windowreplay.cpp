// A short session recorded from the main window's commands, saved as a macro file, read back
// and replayed block by block through the same operations on the document it started from,
// gives the same document.
#include "WindowTest.h"

#include "window/WindowMacroReplay.h"
#include "window/frmAxisSetup.h"
#include "window/frmView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <vector>

class ReplayTest : public WindowTest {
protected:
    void start()
    {
        while (d().CountPSeq() > 0)
            d().DeletePseq(1);
        w->Views().Clear();
        core::ShowGrid = false;
        w->ActiveName().clear();
        d().InitPSeq();
        for (int k = 0; k < 30; ++k)
            d().LoadLine(k < 15 ? k : k + 20, 0, 0, 0, 1, 0, 0.001 * k, 0, 0);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SavePseq("G");
        addCurve("C1", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.01);
        addElement("CIR1", "CIR", 3, 4, 0, 10);
        addElement("P1", "PNT", 1, 2);
        w->ActiveName() = "C1";
        w->List_UpDate();
        w->DrawP(true);
    }
    // Everything of the document that a command can change.
    QStringList document()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            QString s = QStringLiteral("%1 %2 v%3 %4 %5 %6 %7 A%8 C%9 /")
                            .arg(e.PSeqName, e.EleType)
                            .arg(e.Visible)
                            .arg(e.x)
                            .arg(e.y)
                            .arg(e.z)
                            .arg(e.Rif)
                            .arg(e.a)
                            .arg(e.Color);
            for (const plotwerk::Point& p : e.points())
                s += QStringLiteral(" %1,%2,%3,%4").arg(p.x).arg(p.V).arg(p.w).arg(p.d);
            out << s;
        }
        for (int i = 1; i <= w->Views().Count(); ++i)
            out << "view " + w->Views().Item(i)->ID;
        out << QStringLiteral("grid %1").arg(core::ShowGrid);
        return out;
    }
};

TEST_F(ReplayTest, RecordedSessionReplaysToTheSameDocument)
{
    start();
    record();
    d().LoadPseqName("C1");
    recorder->queueInput("C2");
    w->RunEntry("mnuEditCopy");
    w->ActiveName() = "C2";
    recorder->queueInput("C3");
    w->RunEntry("mnuEditRename");
    d().LoadPseqName("C3");
    w->RunEntry("mnuCurveInvertVectors");
    w->RunEntry("mnuCurveInvertDevs");
    d().LoadPseqName("G");
    w->RunEntry("mnuCurveAutoSep");
    d().LoadPseqName("CIR1");
    QTimer::singleShot(0, [this] { w->Draw2D1_MouseUp1(1, 0, 30, 40); });
    w->RunEntry("mnuDimRad");
    frmView::CreateView(*w, "V1");
    w->RecordBlock("CreateView", {"V1"});
    w->RunEntry("mnuScreenAxis");
    w->AxisDialog()->chkShowGrid->setChecked(true);
    w->AxisDialog()->chkShowGrid_Click();
    w->AxisDialog()->close();
    w->ActiveName() = "P1";
    recorder->queueButton(platform::vbYes);
    w->RunEntry("mnuEditDelete");
    w->RunEntry("mnuScreenView");
    w->ViewDialog()->List1->setCurrentRow(0);
    w->ViewDialog()->cmdDelete_Click();
    w->ViewDialog()->close();
    core::MacroRecordingFlag = false;
    const QStringList after = document();
    ASSERT_TRUE(after.join('\n').contains("CIR1-R DIM"));

    // the macro as a file, read back
    const QString file = workDir() + "/session.crm";
    ASSERT_TRUE(w->MyMacro()->SaveToFile(file));
    clsMacro macro;
    ASSERT_TRUE(macro.LoadFromFile(file));

    start();
    ASSERT_NE(document(), after);
    core::MacroRunningFlag = true;
    std::vector<clsCommand> block;
    QStringList replayed;
    for (int i = 1; i <= macro.CountCommands(); ++i) {
        const clsCommand& c = macro.Command(i);
        if (c.CommandName.trimmed().isEmpty())
            continue;
        block.push_back(c);
        if (c.Arg1 != "End")
            continue;
        const engine::ReplayOutcome r = mainwindow::ReplayWindowBlock(*w, block);
        if (r != engine::ReplayOutcome::NotEngineBlock)
            replayed << block.front().CommandName;
        EXPECT_NE(r, engine::ReplayOutcome::Failed) << block.front().CommandName.toStdString();
        block.clear();
    }
    core::MacroRunningFlag = false;
    // the "View" block is the label click's release on the drawing
    EXPECT_EQ(replayed, (QStringList{"CopyObj", "Rename", "InvertNormals", "InvertDevs", "AutoSeparate", "View",
                                     "InsertDim", "CreateView", "AxisSetup", "Delete", "RemoveView"}));
    EXPECT_EQ(document(), after);
    EXPECT_FALSE(core::MacroAbortFlag);
}

TEST_F(ReplayTest, BlocksOnMissingElementsFailWithoutActingOnAnother)
{
    start();
    const QStringList before = document();
    core::MacroRunningFlag = true;
    for (const char* name : {"Delete", "InvertNormals", "CopyObj", "InsertDim", "AutoSeparate", "InvertSequence"}) {
        core::MacroAbortFlag = false;
        const std::vector<clsCommand> block{clsCommand::Line(name, {"Start", "nothing", "X1", "0", "0", "0"}),
                                            clsCommand::Line(name, {"End"})};
        EXPECT_EQ(mainwindow::ReplayWindowBlock(*w, block), engine::ReplayOutcome::Failed) << name;
        EXPECT_TRUE(core::MacroAbortFlag) << name;
    }
    // a rename onto a name in use is refused
    core::MacroAbortFlag = false;
    EXPECT_EQ(mainwindow::ReplayWindowBlock(
                  *w, {clsCommand::Line("Rename", {"Start", "C1", "P1"}), clsCommand::Line("Rename", {"End"})}),
              engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    core::MacroRunningFlag = false;
    EXPECT_EQ(document(), before);
    EXPECT_TRUE(recorder->shown().isEmpty()); // no box blocks an unattended run
    // a view of a name that is saved already: a note (an OK box without icon, which a run
    // answers and notes), the run goes on and no second view is saved
    frmView::CreateView(*w, "V");
    core::MacroAbortFlag = false;
    core::MacroRunningFlag = true;
    EXPECT_EQ(mainwindow::ReplayWindowBlock(
                  *w, {clsCommand::Line("CreateView", {"Start", "v"}), clsCommand::Line("CreateView", {"End"})}),
              engine::ReplayOutcome::Done);
    core::MacroRunningFlag = false;
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(w->Views().Count(), 1);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_EQ(recorder->shown().front().style, platform::vbOKOnly);
}

TEST_F(ReplayTest, RemoveViewOfAnOlderMacroByPosition)
{
    start();
    frmView::CreateView(*w, "A");
    frmView::CreateView(*w, "B");
    EXPECT_EQ(mainwindow::ReplayWindowBlock(
                  *w, {clsCommand::Line("RemoveView", {"Start", "1"}), clsCommand::Line("RemoveView", {"End"})}),
              engine::ReplayOutcome::Done);
    ASSERT_EQ(w->Views().Count(), 1);
    EXPECT_EQ(w->Views().Item(1)->ID, "B");
    EXPECT_EQ(mainwindow::ReplayWindowBlock(
                  *w, {clsCommand::Line("Print", {"Start", "A4Q"}), clsCommand::Line("Print", {"End"})}),
              engine::ReplayOutcome::NotEngineBlock);
}
