// The dialogs of chosen elements offscreen: what they list and propose, the moves and the OK
// thresholds, picking elements on the drawing, the result name checks, and the macro blocks
// they record replayed into a fresh copy of the document.
#include "FitTest.h"

#include "engine/EngineReport.h"
#include "fit/FitMacroReplay.h"
#include "fit/frmBLDCIR1.h"
#include "fit/frmBLDLIN1.h"
#include "fit/frmCurveCollect.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

class CollectDialogTest : public FitTest {
protected:
    // A mixed document: curve, points, circles, a line and a text, in this store order.
    void addMixedDocument()
    {
        addPlaneCircle(QStringLiteral("M"), QStringLiteral("XY"), 0, 0, 50, 12);
        addPointElementAt(QStringLiteral("P1"), 6, 2, 0);
        addCircleElementAt(QStringLiteral("C1"), 1, 7, 0, 2);
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
        d.SavePseq(QStringLiteral("L1"));
        addPointElementAt(QStringLiteral("P2"), -4, 2, 0);
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("TXT"));
        d.SavePseq(QStringLiteral("T1"));
        addPointElementAt(QStringLiteral("P3"), 1, -3, 0);
    }
    static void selectAvailable(fit::ElementCollectDialog& dialog, const QStringList& picked)
    {
        dialog.List2->clearSelection();
        for (int i = 0; i < dialog.List2->count(); ++i)
            dialog.List2->item(i)->setSelected(picked.contains(dialog.List2->item(i)->text()));
    }
    static void pressReturnIn(QWidget* w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(CollectDialogTest, ListsOfferedTypesInStoreOrderAndProposeTheFirstFreeName)
{
    addMixedDocument();
    addPointElementAt(QStringLiteral("LIN_1"), 0, 0, 0);
    addPointElementAt(QStringLiteral("LIN_3"), 0, 0, 0);
    addPointElementAt(QStringLiteral("cir_1"), 0, 0, 0); // another letter case does not count
    frmBLDLIN1 line;
    EXPECT_EQ(line.availableNames(), (QStringList{"P1", "C1", "P2", "P3", "LIN_1", "LIN_3", "cir_1"}));
    EXPECT_TRUE(line.chosenNames().isEmpty());
    EXPECT_EQ(line.txtResName->text(), QStringLiteral("LIN_2"));
    EXPECT_EQ(line.txtResName1->text(), QStringLiteral("LIN_2_CRV"));
    line.txtResName->setText(QString());
    EXPECT_EQ(line.txtResName1->text(), QStringLiteral("_CRV"));
    frmBLDCIR1 circle;
    EXPECT_EQ(circle.txtResName->text(), QStringLiteral("CIR_1"));
    frmCurveCollect collect;
    EXPECT_EQ(collect.availableNames(), (QStringList{"M", "P1", "C1", "P2", "P3", "LIN_1", "LIN_3", "cir_1"}));
    EXPECT_EQ(collect.txtResCurve->text(), QStringLiteral("CRV_1"));
    EXPECT_TRUE(collect.Check1->isChecked());
    EXPECT_FALSE(collect.Check2->isChecked());
    EXPECT_TRUE(collect.OKButton->isEnabled());
}

TEST_F(CollectDialogTest, MovesKeepTheOrderOfChoosingAndEnableOK)
{
    addMixedDocument();
    frmBLDLIN1 line;
    frmBLDCIR1 circle;
    for (fit::ElementCollectDialog* dialog : {static_cast<fit::ElementCollectDialog*>(&line),
                                              static_cast<fit::ElementCollectDialog*>(&circle)}) {
        const int needed = dialog == &line ? 2 : 3;
        EXPECT_FALSE(dialog->OKButton->isEnabled());
        selectAvailable(*dialog, {"P2"});
        dialog->Command1_Click();
        selectAvailable(*dialog, {"P3", "P1"}); // moved in list order
        dialog->Command1_Click();
        EXPECT_EQ(dialog->chosenNames(), (QStringList{"P2", "P1", "P3"}));
        EXPECT_EQ(dialog->availableNames(), (QStringList{"C1"}));
        EXPECT_TRUE(dialog->OKButton->isEnabled());
        dialog->List1->item(0)->setSelected(true); // "<-" returns to the end
        dialog->Command2_Click();
        EXPECT_EQ(dialog->availableNames(), (QStringList{"C1", "P2"}));
        EXPECT_EQ(dialog->OKButton->isEnabled(), needed <= 2) << needed;
        dialog->Command4_Click();
        EXPECT_FALSE(dialog->OKButton->isEnabled());
        EXPECT_EQ(dialog->availableNames(), (QStringList{"C1", "P2", "P1", "P3"}));
    }
    // "->>" of exactly two names: enough for the line only.
    clearStore();
    addPointElementAt(QStringLiteral("P1"), 0, 0, 0);
    addPointElementAt(QStringLiteral("P2"), 1, 0, 0);
    frmBLDLIN1 twoLine;
    frmBLDCIR1 twoCircle;
    twoLine.Command3_Click();
    twoCircle.Command3_Click();
    EXPECT_EQ(twoCircle.chosenNames(), (QStringList{"P1", "P2"}));
    EXPECT_TRUE(twoLine.OKButton->isEnabled());
    EXPECT_FALSE(twoCircle.OKButton->isEnabled());
}

TEST_F(CollectDialogTest, EnterAndDoubleClickMoveNames)
{
    addMixedDocument();
    frmBLDCIR1 circle;
    circle.show();
    selectAvailable(circle, {"C1"});
    pressReturnIn(circle.List2);
    EXPECT_EQ(circle.chosenNames(), (QStringList{"C1"}));
    EXPECT_TRUE(circle.isVisible()) << "Enter is no OK";
    frmCurveCollect collect;
    collect.show();
    selectAvailable(collect, {"M"});
    pressReturnIn(collect.List2);
    EXPECT_TRUE(collect.chosenNames().isEmpty()) << "the collect dialog does not move on Enter";
    emit collect.List2->itemDoubleClicked(collect.List2->item(0));
    EXPECT_EQ(collect.chosenNames(), (QStringList{"M"}));
}

TEST_F(CollectDialogTest, PickModeMovesPickedElementsUntilEsc)
{
    addMixedDocument();
    frmCurveCollect collect;
    selectAvailable(collect, {"P3"}); // selected before: moves with the first pick
    const auto near = [](double x, double y) {
        core::PickResult r;
        r.picked = true;
        r.x = r.planeX = x + 0.01;
        r.y = r.planeY = y - 0.01;
        return r;
    };
    main.picker.positions << near(1, 7) << near(-4, 2) << near(1, 7); // C1, P2, C1 again
    collect.Command5_Click(); // the queue runs out: Esc
    EXPECT_EQ(collect.chosenNames(), (QStringList{"C1", "P3", "P2"}));
    EXPECT_FALSE(collect.pickMode());
    EXPECT_FALSE(collect.Command5->isChecked());
    ASSERT_EQ(main.picker.requests.size(), 4);
    EXPECT_EQ(main.picker.requests.front().cursor, core::PickCursor::Hand);
}

TEST_F(CollectDialogTest, ResultNamesAreCheckedBeforeAnythingHappens)
{
    addMixedDocument();
    addPointElementAt(QStringLiteral("LIN_9"), 0, 0, 0);
    const QStringList before = storeSummary();
    frmBLDLIN1 line;
    line.AddChosenName(QStringLiteral("P1"));
    line.AddChosenName(QStringLiteral("P2"));
    for (const char* name : {"", "LIN_9"}) { // empty; taken and the user says no
        line.txtResName->setText(QLatin1String(name));
        EXPECT_FALSE(line.OKButton_ClickMacro()) << name;
        EXPECT_EQ(storeSummary(), before) << name;
    }
    EXPECT_EQ(main.replaceQuestions, (QStringList{"LIN_9"}));
    main.replaceAnswer = true;
    ASSERT_TRUE(line.OKButton_ClickMacro()) << boxes.lastPrompt().toStdString();
    d.LoadPseqName(QStringLiteral("LIN_9"));
    EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("LIN"));
}

TEST_F(CollectDialogTest, RecordedBlocksReplayToTheSameDocument)
{
    const auto document = [this] {
        addMixedDocument();
        addPointElementAt(QStringLiteral("P4"), 1.2, 7.1, 0, 0, 0, 1, 0.02);
    };
    document();
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    {
        frmBLDLIN1 line;
        line.AddChosenName(QStringLiteral("P2"));
        line.AddChosenName(QStringLiteral("C1"));
        ASSERT_TRUE(line.OKButton_Click()) << boxes.lastPrompt().toStdString();
    }
    {
        frmBLDCIR1 circle;
        selectAvailable(circle, {"P1", "P2", "P3", "P4"});
        circle.Command1_Click();
        ASSERT_TRUE(circle.OKButton_Click()) << boxes.lastPrompt().toStdString();
    }
    {
        frmCurveCollect collect;
        collect.AddChosenName(QStringLiteral("M"));
        collect.AddChosenName(QStringLiteral("P4"));
        collect.AddChosenName(QStringLiteral("CIR_1"));
        collect.Check2->setChecked(true);
        ASSERT_TRUE(collect.OKButton_Click()) << boxes.lastPrompt().toStdString();
    }
    const QStringList lines = main.recordedLines();
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"CreateLine|Start", "  CreateLine|Source|P2", "  CreateLine|Source|C1",
                                            "  CreateLine|Created|LIN_1", "CreateLine|End"}));
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"CurveCollect|Start", "  CurveCollect|Source|M", "  CurveCollect|Source|P4",
                           "  CurveCollect|Source|CIR_1", "  CurveCollect|Created|CRV_1|1|1", "CurveCollect|End"}));
    const QStringList made = names();
    EXPECT_EQ(made, (QStringList{"P1", "C1", "L1", "P2", "T1", "P3", "LIN_1_CRV", "LIN_1", "CIR_1_CRV", "CRV_1"}));

    const std::vector<double> recorded = elementValues(made);

    core::MacroRecordingFlag = false;
    const std::unique_ptr<clsMacro> macro = std::move(main.macro);
    clearStore();
    document();
    core::MacroRunningFlag = true;
    for (const std::vector<clsCommand>& block : recordedBlocks(*macro))
        EXPECT_EQ(fit::ReplayFitBlock(block), engine::ReplayOutcome::Done) << block.front().CommandName.toStdString();
    EXPECT_FALSE(core::MacroAbortFlag) << engine::LastFailure().toStdString();
    EXPECT_EQ(names(), made);
    EXPECT_EQ(elementValues(made), recorded);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A "CreateCircle" block whose "Source" names no element: told, nothing built, stopped.
    const QStringList before = storeSummary();
    std::vector<clsCommand> missing = recordedBlocks(*macro).at(1);
    missing.at(2).Arg2 = QStringLiteral("NOPE");
    missing.at(missing.size() - 2).Arg2 = QStringLiteral("CIR_7");
    EXPECT_EQ(fit::ReplayFitBlock(missing), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("NOPE")));
    EXPECT_EQ(storeSummary(), before);

    // A "CurveCollect" option that is no number fails the block: nothing collected.
    core::MacroAbortFlag = false;
    std::vector<clsCommand> badOption = recordedBlocks(*macro).back();
    badOption.at(badOption.size() - 2).Arg2 = QStringLiteral("CRV_9");
    badOption.at(badOption.size() - 2).Arg3 = QStringLiteral("yes");
    EXPECT_EQ(fit::ReplayFitBlock(badOption), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(storeSummary(), before);
}

} // namespace
