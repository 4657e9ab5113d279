// The load dialog offscreen against the simulated measuring software: kinds, the recorded
// "LoadFromMRD" block, and its replay on an empty document.
#include "MeasuringLinkTest.h"

#include "core/clsMacro.h"
#include "measuring/MeasuringMacroReplay.h"
#include "measuring/frmLoadMRD.h"
#include "measuring/modMRD_exports.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class MrdLoadDialogTest : public MeasuringLinkTest {
protected:
    void SetUp() override
    {
        MeasuringLinkTest::SetUp();
        setModel(0.05);
        for (const char* name : {"S1", "S2", "S3"}) {
            addLinkCircle(name, 8, 4);
            d.LoadPseqName(name);
            modMRD::ExportCurveAsDefinedScan(name, true, 0);
            modMRD::ExecuteAddedCommands();
        }
        auto line = std::make_shared<meridel::sim::SimCommand>();
        line->type = 614;
        line->fields[{2, 0}] = {meridel::sim::SimField::Text, QStringLiteral("L1"), 0};
        program->commands.push_back(line);
        // The nominals go: the document holds only what is imported.
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        MeasuringLinkTest::TearDown();
    }
    static QStringList loadListTexts(const QListWidget& list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    }
    static void loadSelect(QListWidget& list, const QStringList& names)
    {
        list.clearSelection();
        for (const QString& n : names)
            list.findItems(n, Qt::MatchExactly).front()->setSelected(true);
    }
};

TEST_F(MrdLoadDialogTest, KindChoosesListAndAlignment)
{
    frmLoadMRD dlg;
    EXPECT_EQ(loadListTexts(*dlg.List1).mid(0, 2), QStringList({"S1", "SCN2"}));
    EXPECT_TRUE(loadListTexts(*dlg.List1).contains("S3"));
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    dlg.Combo1->setCurrentIndex(2);
    dlg.Combo1_Click();
    EXPECT_EQ(loadListTexts(*dlg.List1), QStringList({"L1"}));
    EXPECT_TRUE(dlg.Combo3->isHidden());
    EXPECT_TRUE(dlg.labAlignName->isHidden());
    dlg.List1->item(0)->setSelected(true);
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    dlg.Combo1->setCurrentIndex(0);
    dlg.Combo1_Click();
    EXPECT_FALSE(dlg.Combo3->isHidden());
    EXPECT_FALSE(dlg.OKButton->isEnabled());
}

TEST_F(MrdLoadDialogTest, RecordedBlockReplaysToTheSameDocument)
{
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    {
        frmLoadMRD dlg;
        loadSelect(*dlg.List1, {"S1", "S3"});
        dlg.Combo2->setCurrentIndex(1);
        dlg.OKButton_Click();
        EXPECT_EQ(dlg.windowTitle(), "Get from Meridel");
        EXPECT_TRUE(dlg.OKButton->isEnabled());
    }
    EXPECT_EQ(main.recordedLines(), QStringList({"LoadFromMRD|Start", "  LoadFromMRD|EleType|0",
                                                 "  LoadFromMRD|DataType|1", "  LoadFromMRD|Load|S1",
                                                 "  LoadFromMRD|Load|S3", "  LoadFromMRD|Created", "LoadFromMRD|End"}));
    EXPECT_EQ(main.autoWorkPlaneCalls, 1);
    EXPECT_EQ(names(), QStringList({"S1", "S3"}));
    const auto s3 = points("S3");
    ASSERT_EQ(s3.size(), 8u);
    EXPECT_NEAR(s3[2].y, 4, 1e-12) << "nominal values";

    std::vector<clsCommand> block;
    for (int i = 1; i <= main.macro->CountCommands(); ++i)
        block.push_back(main.macro->Command(i));
    core::MacroRecordingFlag = false;
    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    modMRD::ResetLink();
    EXPECT_EQ(modMRD::ReplayMeasuringBlock(block), engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), QStringList({"S1", "S3"}));
    const auto again = points("S3");
    ASSERT_EQ(again.size(), s3.size());
    for (size_t k = 0; k < s3.size(); ++k)
        EXPECT_EQ(again[k].x, s3[k].x) << k;

    // Another block is not this replay's.
    block.front().CommandName = "Rename";
    EXPECT_EQ(modMRD::ReplayMeasuringBlock(block), engine::ReplayOutcome::NotEngineBlock);
}

TEST_F(MrdLoadDialogTest, UnreadableScanIsNamedOthersImported)
{
    const auto s2 = program->find("S2");
    sim->failures().refusedReads.insert({program->commands[size_t(program->indexOf(s2.get()) + 1)]->name(), 345});
    frmLoadMRD dlg;
    loadSelect(*dlg.List1, {"S1", "S2", "S3"});
    dlg.OKButton_Click();
    EXPECT_EQ(names(), QStringList({"S1", "S3"}));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("S2"));
    EXPECT_FALSE(boxes.lastPrompt().contains("S1"));
    EXPECT_NEAR(points("S1")[0].d, 0.05, 1e-9);
}
