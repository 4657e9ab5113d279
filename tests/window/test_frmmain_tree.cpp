// The element tree after adding elements, its clicks and keys, and visibility.
#include "WindowTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTreeWidget>

class TreeTest : public WindowTest {
protected:
    // "root: child child" per root, in order.
    QStringList tree() const
    {
        QStringList out;
        for (int i = 0; i < w->TreeView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = w->TreeView1->topLevelItem(i);
            QString line = root->text(0) + ':';
            for (int c = 0; c < root->childCount(); ++c)
                line += ' ' + root->child(c)->text(0);
            out << line;
        }
        return out;
    }
    QTreeWidgetItem* node(const QString& name) const
    {
        const auto found = w->TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void fill()
    {
        addCurve("CRV_1", {{0, 0, 0}, {10, 0, 0}});
        addElement("PNT_1", "PNT", 1, 1);
        addElement("DIM_1", "DIM", 2, 2);
        addElement("Odd", "XYZ", 0, 0);
        addCurve("CRV_2", {{0, 5, 0}, {10, 5, 0}});
        addElement("TXT_1", "TXT", 3, 3);
    }
};

TEST_F(TreeTest, EmptyStoreShowsTheSixRoots)
{
    w->List_UpDate();
    EXPECT_EQ(tree(), (QStringList{"CRV:", "PNT:", "LIN:", "CIR:", "DIM:", "TXT:"}));
    EXPECT_EQ(w->TreeView1->selectedItems().size(), 0);
    EXPECT_TRUE(w->TreeView1->topLevelItem(0)->isExpanded());
}

TEST_F(TreeTest, ElementsUnderTheirTypeInStoreOrderWithTheActiveSelected)
{
    fill();
    w->ActiveName() = "CRV_2";
    w->List_UpDate();
    EXPECT_EQ(tree(), (QStringList{"CRV: CRV_1 CRV_2", "PNT: PNT_1", "LIN:", "CIR:", "DIM: DIM_1", "TXT: TXT_1"}));
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "CRV_2");
    EXPECT_EQ(d().GetPSeqName(), "CRV_2");
    // an element without a node, or a missing name, selects nothing
    w->ActiveName() = "Odd";
    w->List_UpDate();
    EXPECT_TRUE(w->TreeView1->selectedItems().isEmpty());
    w->ActiveName() = "gone";
    w->List_UpDate();
    EXPECT_TRUE(w->TreeView1->selectedItems().isEmpty());
    EXPECT_EQ(w->ActiveName(), "gone");
}

TEST_F(TreeTest, NodeClickMakesTheElementActiveButARootDoesNot)
{
    fill();
    w->List_UpDate();
    w->TreeView1_NodeClick(node("PNT_1"));
    EXPECT_EQ(w->ActiveName(), "PNT_1");
    EXPECT_EQ(d().GetPSeqName(), "PNT_1");
    w->TreeView1_NodeClick(w->TreeView1->topLevelItem(0));
    EXPECT_EQ(w->ActiveName(), "PNT_1");
    EXPECT_EQ(d().GetPSeqName(), "PNT_1");
    // a real click goes the same way
    w->List_UpDate();
    const QRect r = w->TreeView1->visualItemRect(node("TXT_1"));
    QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w->ActiveName(), "TXT_1");
}

TEST_F(TreeTest, DoubleClickSwitchesVisibility)
{
    fill();
    w->List_UpDate();
    QTreeWidgetItem* n = node("CRV_1");
    w->TreeView1->setCurrentItem(n);
    w->TreeView1_NodeClick(n);
    ASSERT_TRUE(w->chkVisible->isChecked());
    w->TreeView1_DblClick();
    EXPECT_FALSE(w->CheckSel("CRV_1"));
    EXPECT_FALSE(w->frameProperties->isVisible());
    w->TreeView1_DblClick();
    EXPECT_TRUE(w->CheckSel("CRV_1"));
    // a root's double click changes nothing
    w->TreeView1->setCurrentItem(w->TreeView1->topLevelItem(0));
    w->TreeView1_DblClick();
    EXPECT_TRUE(w->CheckSel("CRV_1"));
}

TEST_F(TreeTest, VisibleBoxFromAMacroRecordsOnceOnAChange)
{
    fill();
    w->ActiveName() = "CRV_1";
    w->List_UpDate();
    record();
    w->chkVisible_Macro(1); // no change
    EXPECT_TRUE(recorded().isEmpty());
    w->chkVisible_Macro(0);
    EXPECT_FALSE(w->CheckSel("CRV_1"));
    EXPECT_EQ(recorded(), (QStringList{"Visible,Start,CRV_1,0", "Visible,End"}));
    // loading the panels of an element whose flag differs records nothing
    w->SetCurveFlags("CRV_2");
    EXPECT_EQ(recorded().size(), 2);
}

TEST_F(TreeTest, ShowAndHideAllByType)
{
    fill();
    w->ActiveName() = "CRV_1";
    w->List_UpDate();
    record();
    w->ShowHideAll(4, false); // dimensions
    EXPECT_FALSE(w->CheckSel("DIM_1"));
    EXPECT_TRUE(w->CheckSel("PNT_1"));
    w->ShowHideAll(6, false); // all, also the element without a node
    for (const char* n : {"CRV_1", "PNT_1", "Odd", "TXT_1"})
        EXPECT_FALSE(w->CheckSel(n)) << n;
    d().LoadPseqName("PNT_1");
    w->ShowHideAll(6, true);
    EXPECT_TRUE(w->CheckSel("Odd"));
    EXPECT_EQ(w->ActiveName(), "PNT_1"); // the element current before the command
    EXPECT_EQ(recorded(), (QStringList{"HideAll,Start,DIM", "HideAll,End", "HideAll,Start,ANY", "HideAll,End",
                                       "ShowAll,Start,ANY", "ShowAll,End"}));
}

TEST_F(TreeTest, F5RebuildsAndAnUnattendedReplaySkipsTheRebuild)
{
    w->List_UpDate();
    addCurve("CRV_1", {{0, 0, 0}, {1, 1, 0}});
    core::MacroRunningFlag = true;
    w->List_UpDate();
    EXPECT_EQ(tree().front(), "CRV:");
    core::MacroSingleStepFlag = true;
    w->List_UpDate();
    EXPECT_EQ(tree().front(), "CRV: CRV_1");
    core::MacroRunningFlag = core::MacroSingleStepFlag = false;
    addCurve("CRV_2", {{0, 0, 0}, {1, 1, 0}});
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(w->TreeView1, &release);
    EXPECT_EQ(tree().front(), "CRV: CRV_1 CRV_2");
}

// A long name is shown whole: the column takes the name's width (the tree scrolls sideways)
// and the node's tool tip gives the name.
TEST_F(TreeTest, LongNamesAreShownWhole)
{
    const QString name = QStringLiteral("MEAS_BF_SECTION_AT_HEIGHT_125_LEFT_FLANK_COMPARED");
    addCurve(name, {{0, 0, 0}, {10, 0, 0}});
    w->List_UpDate();
    w->TreeView1->resize(120, 300);
    QTreeWidgetItem* n = node(name);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->toolTip(0), name);
    const int textWidth = w->TreeView1->fontMetrics().horizontalAdvance(name);
    EXPECT_GE(w->TreeView1->visualItemRect(n).width(), textWidth);
    EXPECT_GE(w->TreeView1->columnWidth(0), textWidth);
}
