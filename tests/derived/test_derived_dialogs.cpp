// The dialogs of the derived constructions offscreen: lists, proposals, picks, refusals, and a
// session using every dialog that, recorded and replayed on the same start document, gives
// the same document.
#include "DerivedTest.h"

#include "core/PointNumberList.h"
#include "derived/DerivedMacroReplay.h"
#include "derived/frmBLDPNTE.h"
#include "derived/frmFGEX2D.h"
#include "derived/frmMIDPNT.h"
#include "derived/frmMidLine.h"
#include "derived/frmParLin.h"
#include "derived/frmPerPnt.h"
#include "derived/frmPerpLine.h"
#include "derived/frmTanPntCir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

class DerivedDialogsTest : public DerivedTest {
protected:
    void addStartDocument()
    {
        addPnt("P1", {3, 4, 0});
        addLin("L1", {0, 0, 0}, {1, 1, 0});
        addLin("L2", {0, 5, 0}, {1, 0, 0});
        addCir("C1", {20, 0, 0}, 10);
        addCrv("S", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 3, 0}});
    }
    void clearDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }
    // Every element as "name|type|X|Y|Z|U|V|W|A" in store order.
    QStringList snapshot()
    {
        QStringList rows;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            QStringList row{d.GetPSeqName(), d.GetStringProp("EleType")};
            for (const char* key : {"X", "Y", "Z", "U", "V", "W", "A"})
                row << QString::number(d.GetDoubleProp(QString::fromLatin1(key)), 'g', 12);
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }
    static void choose(QListWidget* list, const QString& name)
    {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        list->setCurrentItem(found.front());
    }
    static QStringList entries(const QListWidget* list)
    {
        QStringList e;
        for (int i = 0; i < list->count(); ++i)
            e << list->item(i)->text();
        return e;
    }
};

TEST_F(DerivedDialogsTest, TwoElementDialogListsPicksAndRefusals)
{
    {
        frmPerPnt empty;
        EXPECT_EQ(empty.txtResCurve->text(), QStringLiteral("PNT_1"));
        EXPECT_FALSE(empty.OKButton_Click());
        EXPECT_EQ(boxes.shown().size(), 1) << "G26";
    }
    addStartDocument();
    addPnt("PNT_1", {0, 0, 0});
    addPnt("PNT_2", {0, 0, 0});
    d.LoadPseqName("P1");
    frmMIDPNT dialog;
    EXPECT_EQ(entries(dialog.List1), (QStringList{"P1", "L1", "L2", "C1", "PNT_1", "PNT_2"}));
    EXPECT_EQ(dialog.firstChoice(), QStringLiteral("P1")) << "the current element is chosen";
    EXPECT_EQ(dialog.txtResName->text(), QStringLiteral("PNT_3"));

    // A pick chooses the element the picker found; one not listed chooses nothing.
    main.picker.elements << 4;   // C1
    dialog.Command_Click(dialog.List2);
    EXPECT_EQ(dialog.secondChoice(), QStringLiteral("C1"));
    EXPECT_EQ(main.active, QStringLiteral("C1"));
    ASSERT_FALSE(main.picker.requests.isEmpty());
    EXPECT_EQ(main.picker.requests.back().cursor, core::PickCursor::Hand);

    // An existing result name is replaced only when the user agrees; an empty one is refused.
    boxes.clear();
    dialog.txtResName->setText("PNT_1");
    EXPECT_FALSE(dialog.OKButton_Click());
    EXPECT_EQ(main.replaceQuestions, QStringList{"PNT_1"});
    EXPECT_POSITION(stored("PNT_1"), 0, 0, 0);
    dialog.txtResName->setText("");
    EXPECT_FALSE(dialog.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1) << "G23";
    main.replaceAnswer = true;
    dialog.txtResName->setText("PNT_1");
    EXPECT_TRUE(dialog.OKButton_Click());
    EXPECT_POSITION(stored("PNT_1"), 11.5, 2, 0);
}

TEST_F(DerivedDialogsTest, ExtractedPointDialogBuildsThePointItShows)
{
    addCrv("S", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    d.LoadPseqName("S");
    frmBLDPNTE dialog;
    EXPECT_EQ(dialog.List1->pointCount(), 3);
    EXPECT_EQ(dialog.shownPoint(), 1);

    queuePick(1.4, 5);
    dialog.butSel_Click();
    EXPECT_EQ(dialog.shownPoint(), 2);
    EXPECT_EQ(dialog.List1->selectedPoints(), std::vector<int>{2});
    EXPECT_EQ(dialog.txtX->text(), QStringLiteral("1.000"));
    ASSERT_TRUE(dialog.OKButton_Click());
    EXPECT_POSITION(stored("PNT_1"), 1, 0, 0);
    EXPECT_EQ(dialog.txtResName->text(), QStringLiteral("PNT_2"));

    // A list choice after the pick: OK builds the chosen point, not the picked one.
    dialog.List1->clearSelectionOfAll();
    dialog.List1->selectPoints(3, 3);
    dialog.List1_Click();
    ASSERT_TRUE(dialog.OKButton_Click());
    EXPECT_POSITION(stored("PNT_2"), 2, 0, 0);
}

TEST_F(DerivedDialogsTest, RecordedSessionReplaysToTheSameDocument)
{
    addStartDocument();
    core::MacroRecordingFlag = true;
    {
        frmPerPnt dialog;
        choose(dialog.List1, "P1");
        choose(dialog.List2, "L1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        frmMIDPNT dialog;
        choose(dialog.List1, "P1");
        choose(dialog.List2, "C1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        d.LoadPseqName("L1");
        frmParLin dialog;
        EXPECT_EQ(dialog.firstChoice(), QStringLiteral("L1"));
        dialog.Text1->setText("2.5");
        ASSERT_TRUE(dialog.OKButton_Click());
        EXPECT_EQ(dialog.firstChoice(), QStringLiteral("L1")) << "the reference stays chosen";
        dialog.Combo1->setCurrentIndex(1);
        choose(dialog.List2, "P1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        frmPerpLine dialog;
        choose(dialog.List1, "L1");
        choose(dialog.List2, "P1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        frmMidLine dialog;
        choose(dialog.List1, "L1");
        choose(dialog.List2, "L2");
        dialog.Check1->setChecked(true);
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        frmTanPntCir dialog;
        choose(dialog.List1, "P1");
        choose(dialog.List2, "C1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        d.LoadPseqName("S");
        frmFGEX2D dialog;
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        d.LoadPseqName("S");
        frmFGEX2D dialog;
        dialog.Combo1->setCurrentIndex(1);
        choose(dialog.List1, "P1");
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    {
        d.LoadPseqName("S");
        frmBLDPNTE dialog;
        queuePick(1.4, 5);
        dialog.butSel_Click();
        ASSERT_TRUE(dialog.OKButton_Click());
        dialog.List1->clearSelectionOfAll();
        dialog.List1->selectPoints(4, 4);
        dialog.List1_Click();
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    core::MacroRecordingFlag = false;
    const QStringList built = snapshot();
    ASSERT_EQ(built.size(), 5 + 2 + 2 + 1 + 1 + 2 + 4 + 2 + 2) << qPrintable(built.join('\n'));

    // The recorded lines, cut into blocks as the player hands them over.
    ASSERT_TRUE(main.macro);
    std::vector<std::vector<clsCommand>> blocks;
    for (int i = 1; i <= main.macro->CountCommands(); ++i) {
        const clsCommand& c = main.macro->Command(i);
        if (c.Arg1 == QLatin1String("Start"))
            blocks.emplace_back();
        ASSERT_FALSE(blocks.empty());
        blocks.back().push_back(c);
    }
    EXPECT_EQ(blocks.size(), 13u);

    clearDocument();
    addStartDocument();
    core::MacroRunningFlag = true;
    for (const auto& block : blocks)
        EXPECT_EQ(derived::ReplayDerivedBlock(block), engine::ReplayOutcome::Done)
            << qPrintable(block.front().CommandName) << ": " << qPrintable(engine::LastFailure());
    EXPECT_EQ(snapshot(), built);
}

} // namespace
