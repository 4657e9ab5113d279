// Copy, delete, rename (prompt and tree label), the inversions of vectors, deviations and line
// direction, and the point order reversed by the engine, from their menu entries.
#include "WindowTest.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>

class ElementOpsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        d().InitPSeq();
        for (int k = 1; k <= 5; ++k)
            d().LoadLine(k, 10 * k, 0, 0, 1, 0, 0.001 * k, 0.02, -0.02);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SetBoolProp("ShowVectors", true);
        d().SetDoubleProp("Amp", 50);
        d().SetStringProp("Rif", "SRC");
        d().SetLongProp("Color", 255);
        d().SavePseq("C1");
        addElement("P1", "PNT", 1, 2);
        addElement("L1", "LIN", 0, 0);
        w->ActiveName() = "C1";
        w->List_UpDate();
    }
    QTreeWidgetItem* node(const QString& name)
    {
        const auto found = w->TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // A private copy of the engine program, so its log stays in this test's folder.
    void useEngine()
    {
        const QString bin = workDir() + "/bin";
        QDir().mkpath(bin);
        ASSERT_TRUE(QFile::copy(programFile("curve"), bin + "/curve"));
        QFile::setPermissions(bin + "/curve", QFile::permissions(bin + "/curve") | QFile::ExeOwner);
        core::ProgramFolder = bin + '/';
    }
};

TEST_F(ElementOpsTest, CopyToAFreeNameTakesEverythingButTheColour)
{
    record();
    d().LoadPseqName("C1");
    recorder->queueInput("C2");
    w->RunEntry("mnuEditCopy");
    EXPECT_TRUE(recorder->lastPrompt().contains("C1"));
    EXPECT_EQ(names(), (QStringList{"C1", "P1", "L1", "C2"}));
    const plotwerk::PSeq& c = element("C2");
    EXPECT_EQ(c.Count(), 5);
    EXPECT_EQ(c.Item(3).d, 0.003);
    EXPECT_EQ(c.Amp, 50);
    EXPECT_EQ(c.Rif, "SRC");
    EXPECT_TRUE(c.ShowVectors);
    EXPECT_EQ(c.Color, 0);
    EXPECT_EQ(element("C1").Color, 255);
    EXPECT_EQ(w->ActiveName(), "C2");
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "C2");
    EXPECT_EQ(recorded(), (QStringList{"CopyObj,Start,C1,C2", "CopyObj,End"}));

    // Cancel, or an empty name, copies nothing
    d().LoadPseqName("C1");
    recorder->queueInput(QString(), false);
    w->RunEntry("mnuEditCopy");
    EXPECT_EQ(d().CountPSeq(), 4);
}

TEST_F(ElementOpsTest, CopyOntoAnExistingNameOnlyWhenTheUserAgrees)
{
    d().LoadPseqName("C1");
    recorder->queueInput("P1");
    recorder->queueButton(platform::vbNo);
    w->RunEntry("mnuEditCopy");
    EXPECT_EQ(element("P1").EleType, "PNT");

    d().LoadPseqName("C1");
    recorder->queueInput("P1");
    recorder->queueButton(platform::vbYes);
    w->RunEntry("mnuEditCopy");
    EXPECT_EQ(names(), (QStringList{"C1", "L1", "P1"}));
    EXPECT_EQ(element("P1").EleType, "CRV");

    // onto its own name: the element moves to the end
    d().LoadPseqName("C1");
    recorder->queueInput("C1");
    recorder->queueButton(platform::vbYes);
    w->RunEntry("mnuEditCopy");
    EXPECT_EQ(names(), (QStringList{"L1", "P1", "C1"}));
    EXPECT_EQ(element("C1").Count(), 5);
}

TEST_F(ElementOpsTest, DeleteAsksAndTheNextNodeBecomesActive)
{
    record();
    w->ActiveName() = "P1";
    w->List_UpDate();
    recorder->queueButton(platform::vbNo);
    w->RunEntry("mnuEditDelete");
    EXPECT_EQ(recorder->lastPrompt(), "Delete P1?");
    EXPECT_EQ(d().CountPSeq(), 3);
    EXPECT_TRUE(recorded().isEmpty());

    recorder->queueButton(platform::vbYes);
    w->RunEntry("mnuEditDelete");
    EXPECT_EQ(names(), (QStringList{"C1", "L1"}));
    EXPECT_EQ(node("P1"), nullptr);
    EXPECT_EQ(recorded(), (QStringList{"Delete,Start,P1", "Delete,End"}));
    // another element, or none when the tree's new current node is a type: never the deleted one
    EXPECT_TRUE(w->ActiveName() == "C1" || w->ActiveName() == "L1" || w->ActiveName().isEmpty()) << w->ActiveName().toStdString();
    // the Delete key in the tree runs the same entry
    w->ActiveName() = "L1";
    recorder->queueButton(platform::vbYes);
    QTest::keyClick(w->TreeView1, Qt::Key_Delete);
    EXPECT_EQ(names(), (QStringList{"C1"}));
}

TEST_F(ElementOpsTest, RenameByPromptRefusesNamesInUse)
{
    record();
    w->ActiveName() = "P1";
    recorder->queueInput("P1"); // the proposed answer, unchanged
    w->RunEntry("mnuEditRename");
    EXPECT_EQ(recorder->shown().at(0).defaultText, "P1");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM11"));
    recorder->queueInput("c1"); // another case is another name
    w->RunEntry("mnuEditRename");
    EXPECT_EQ(names(), (QStringList{"C1", "c1", "L1"}));
    EXPECT_EQ(w->ActiveName(), "c1");
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "c1");
    EXPECT_EQ(recorded(), (QStringList{"Rename,Start,P1,c1", "Rename,End"}));
}

TEST_F(ElementOpsTest, RenameInTheTree)
{
    record();
    QTreeWidgetItem* p = node("P1");
    ASSERT_NE(p, nullptr);
    w->TreeView1_NodeClick(p); // P1 active, C1 before it
    p->setText(0, "Point");
    EXPECT_EQ(names(), (QStringList{"C1", "Point", "L1"}));
    EXPECT_EQ(w->ActiveName(), "Point");
    EXPECT_EQ(recorded(), (QStringList{"Rename,Start,P1,Point", "Rename,End"}));

    p->setText(0, "L1");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM12").replace('%', "L1"));
    EXPECT_EQ(p->text(0), "Point");
    EXPECT_EQ(names(), (QStringList{"C1", "Point", "L1"}));
    p->setText(0, "");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM13").replace('%', "C1"));
    EXPECT_EQ(p->text(0), "Point");
}

TEST_F(ElementOpsTest, InversionsTwiceRestoreAndActOnlyOnTheirType)
{
    record();
    d().LoadPseqName("C1");
    w->RunEntry("mnuCurveInvertVectors");
    EXPECT_EQ(element("C1").Item(2).V, -1);
    w->RunEntry("mnuCurveInvertDevs");
    EXPECT_EQ(element("C1").Item(2).d, -0.002);
    d().LoadPseqName("C1");
    w->RunEntry("mnuCurveInvertVectors");
    w->RunEntry("mnuCurveInvertDevs");
    EXPECT_EQ(element("C1").Item(2).V, 1);
    EXPECT_EQ(element("C1").Item(2).d, 0.002);
    EXPECT_EQ(recorded().size(), 8);

    d().LoadPseqName("L1");
    d().SetDoubleProp("U", 1);
    w->RunEntry("mnuCurveInvertVectors"); // not a curve: nothing, nothing recorded
    w->RunEntry("mnuTransformInvertAxis");
    EXPECT_EQ(element("L1").U, -1);
    d().LoadPseqName("C1");
    w->RunEntry("mnuTransformInvertAxis"); // not a line
    EXPECT_EQ(recorded().size(), 10);
    EXPECT_EQ(recorded().at(8), "InvertAxis,Start,L1");
}

TEST_F(ElementOpsTest, InvertSequenceThroughTheEngine)
{
    useEngine();
    record();
    w->ActiveName() = "P1";
    d().LoadPseqName("C1");
    w->RunEntry("mnuCurveInvertSequence");
    EXPECT_EQ(names(), (QStringList{"P1", "L1", "C1"}));
    const plotwerk::PSeq& c = element("C1");
    ASSERT_EQ(c.Count(), 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(c.Item(k).x, 6 - k);
        EXPECT_EQ(c.Item(k).d, 0.001 * (6 - k));
        EXPECT_EQ(c.Item(k).V, 1); // normals are not turned
    }
    EXPECT_EQ(c.Amp, 50);
    EXPECT_TRUE(c.ShowVectors);
    EXPECT_EQ(w->ActiveName(), "P1");
    EXPECT_EQ(recorded(), (QStringList{"InvertSequence,Start,C1", "InvertSequence,End"}));
}

TEST_F(ElementOpsTest, AFailedEngineRunChangesNothing)
{
    core::ProgramFolder = workDir() + "/no-engine/";
    record();
    d().LoadPseqName("C1");
    w->RunEntry("mnuCurveInvertSequence");
    EXPECT_FALSE(recorder->shown().isEmpty()); // the failure is told
    EXPECT_EQ(names(), (QStringList{"C1", "P1", "L1"}));
    EXPECT_EQ(element("C1").Item(1).x, 1);
    EXPECT_EQ(element("C1").Color, 255);
    EXPECT_TRUE(recorded().isEmpty());
}

TEST_F(ElementOpsTest, AfterADeleteThePanelShowsTheNewCurrentElementOrNothing)
{
    // A second curve with other tolerances and amplification than C1.
    d().InitPSeq();
    d().LoadLine(0, 0, 0, 0, 1, 0, 0, 0.1, -0.1);
    d().SetStringProp("EleType", "CRV");
    d().SetBoolProp("Visible", true);
    d().SetDoubleProp("Amp", 7);
    d().SetDoubleProp("UT", 0.3);
    d().SetDoubleProp("LT", -0.4);
    d().SavePseq("C2");
    for (const char* doomed : {"C1", "C2", "P1", "L1"}) {
        w->ActiveName() = doomed;
        w->List_UpDate();
        w->RunEntry("mnuEditDelete");
        ASSERT_FALSE(d().HasPseqName(doomed));
        const QString now = w->ActiveName();
        ASSERT_NE(now, doomed);
        if (now.isEmpty()) {
            EXPECT_FALSE(w->chkVisible->isChecked()) << doomed;
            EXPECT_TRUE(w->frameDevTols->isHidden()) << doomed;
            EXPECT_EQ(w->TreeView1->currentItem(), nullptr) << doomed;
            continue;
        }
        // The panel holds the values of the element it now edits; a tick writes only that.
        const plotwerk::PSeq before = element(now);
        EXPECT_EQ(w->TreeView1->currentItem()->text(0), now) << doomed;
        EXPECT_EQ(w->chkVisible->isChecked(), before.Visible) << doomed;
        if (before.EleType != "CRV")
            continue;
        EXPECT_EQ(w->txtAmp->text(), QString::number(before.Amp)) << doomed;
        w->chkShowTols->click();
        const plotwerk::PSeq& after = element(now);
        EXPECT_NE(after.ShowTols, before.ShowTols) << doomed;
        EXPECT_EQ(after.Amp, before.Amp) << doomed;
        EXPECT_EQ(after.UT, before.UT) << doomed;
        EXPECT_EQ(after.LT, before.LT) << doomed;
    }
    EXPECT_EQ(d().CountPSeq(), 0);
    // With nothing current, the next Delete names no element of before.
    recorder->clear();
    w->RunEntry("mnuEditDelete");
    EXPECT_TRUE(recorder->shown().isEmpty());
}

TEST_F(ElementOpsTest, OneDeleteKeyPressAsksOnceAndDeletesOne)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (QWidget* target : {static_cast<QWidget*>(w->TreeView1), static_cast<QWidget*>(&d())}) {
        const int before = d().CountPSeq();
        w->ActiveName() = names().front();
        w->List_UpDate();
        target->setFocus();
        recorder->clear();
        QTest::keyClick(target, Qt::Key_Delete);
        EXPECT_EQ(recorder->shown().size(), 1) << target->metaObject()->className();
        EXPECT_EQ(d().CountPSeq(), before - 1) << target->metaObject()->className();
    }
}

TEST_F(ElementOpsTest, NamesAMacroLineCannotHoldAreRefused)
{
    record();
    const QStringList broken = {"A,B", "two\nlines", "end,"};
    for (const QString& name : broken) {
        recorder->clear();
        w->ActiveName() = "C1";
        d().LoadPseqName("C1");
        recorder->queueInput(name);
        w->RunEntry("mnuEditCopy");
        EXPECT_EQ(recorder->shown().size(), 2) << "the prompt, then why not";
        EXPECT_TRUE(recorder->lastPrompt().contains(w->GetText("NAME01").section('%', 1))) << recorder->lastPrompt().toStdString();

        recorder->queueInput(name);
        w->RunEntry("mnuEditRename");

        QTreeWidgetItem* p = node("P1");
        ASSERT_NE(p, nullptr);
        w->TreeView1_NodeClick(p);
        p->setText(0, name);
        EXPECT_EQ(p->text(0), "P1");
    }
    EXPECT_EQ(names(), (QStringList{"C1", "P1", "L1"}));
    EXPECT_TRUE(recorded().isEmpty());

    // An element named before with a comma (an older document) lends it to no dimension.
    d().LoadPseqName("L1");
    d().RenamePseq("L,1");
    w->ActiveName() = "L,1";
    d().LoadPseqName("L,1");
    recorder->clear();
    EXPECT_FALSE(w->InsertDim("LL", 1, 2, 0));
    EXPECT_EQ(d().CountPSeq(), 3);
    EXPECT_EQ(recorder->shown().size(), 1);
}

TEST_F(ElementOpsTest, ClosingTheWindowWithALabelEditorOpenRunsNoHandler)
{
    record();
    QTreeWidgetItem* p = node("P1");
    ASSERT_NE(p, nullptr);
    w->TreeView1->setCurrentItem(p);
    w->TreeView1->editItem(p);
    auto* editor = w->TreeView1->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Renamed");
    recorder->clear();
    w.reset();   // the editor commits while the tree goes: no handler of the window may run
    EXPECT_TRUE(recorder->shown().isEmpty());
}
