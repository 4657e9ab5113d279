// Replay of the dimension and label blocks: what the dialogs recorded gives the same elements
// when replayed, the kept options, and a block whose reference is missing.
#include "DimensionsTest.h"

#include "dimensions/DimensionMacro.h"
#include "engine/EngineReport.h"
#include "dimensions/frmDimDis.h"
#include "dimensions/frmDimForm.h"
#include "dimensions/frmDimPos.h"
#include "dimensions/frmTXT.h"
#include "dimensions/frmDimBF.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using dimensions::ReplayDimensionBlock;
using engine::ReplayOutcome;

namespace {

clsCommand replayLine(const QString& name, QStringList args)
{
    clsCommand c;
    c.CommandName = name;
    for (int k = 1; k <= 10 && k <= args.size(); ++k)
        c.Arg(k) = args[k - 1];
    return c;
}

} // namespace

class DimensionReplayTest : public DimensionsTest {
protected:
    void SetUp() override
    {
        DimensionsTest::SetUp();
        addElement("CIR1", "CIR", 0, 0, 0, 10);
        addElement("CIR2", "CIR", 50, 0, 0, 20);
        addLineElement("BF1", 4, 5, 0, -1, "C1");
        addDeviationCurve("C1", {0.03, -0.01, 0.02});
    }
    // An element's content that a replay must give again.
    std::vector<double> contentOf(const QString& name)
    {
        const plotwerk::PSeq& e = element(name);
        std::vector<double> v{e.a, e.x, e.y, e.z, e.U, e.V, e.w, e.d, e.e, double(e.Visible)};
        for (const auto& r : rowsOf(name))
            v.insert(v.end(), r.begin(), r.end());
        return v;
    }
};

TEST_F(DimensionReplayTest, RecordedCommandsReplayToTheSameElements)
{
    record();
    d().LoadPseqName("CIR1");
    {
        frmDimPos pos(w.get());
        pos.checks[3]->setChecked(true);
        releaseAt(1, 2);
        ASSERT_TRUE(pos.OKButton_Click());
    }
    d().LoadPseqName("BF1");
    {
        frmDimBF bf(w.get());
        bf.checks[2]->setChecked(true);
        releaseAt(3, 4);
        ASSERT_TRUE(bf.OKButton_Click());
    }
    d().LoadPseqName("C1");
    {
        frmDimForm form(w.get());
        form.checks[1]->setChecked(true);
        releaseAt(5, 6);
        ASSERT_TRUE(form.OKButton_Click());
    }
    {
        frmDimDis dis(w.get());
        choose(dis.List1, "CIR1");
        dis.List_Click(0);
        dis.optAdd[2]->setChecked(true);
        choose(dis.List2, "CIR2");
        dis.Option1[1]->setChecked(true);
        releaseAt(7, 8);
        ASSERT_TRUE(dis.OKButton_Click());
    }
    {
        auto* txt = new frmTXT(w.get());
        txt->setAttribute(Qt::WA_DeleteOnClose);
        txt->txtTXT->setText("label");
        releaseAt(9, 10);
        ASSERT_TRUE(txt->OKButton_Click());
    }
    const QStringList made{"POS_1", "POS_2", "POS_3", "DIS_1", "TXT_1"};
    std::vector<std::vector<double>> before;
    for (const QString& n : made)
        before.push_back(contentOf(n));
    const plotwerk::PSeq textBefore = element("TXT_1");

    core::MacroRecordingFlag = false;
    const auto blocks = recordedBlocks();
    for (const QString& n : made)
        d().DeletePseqName(n);
    core::MacroRunningFlag = true;
    int replayed = 0;
    for (const auto& block : blocks) {
        const ReplayOutcome r = ReplayDimensionBlock(block);
        if (r == ReplayOutcome::NotEngineBlock)
            continue;
        EXPECT_EQ(r, ReplayOutcome::Done) << block.front().CommandName.toStdString();
        ++replayed;
    }
    EXPECT_EQ(replayed, made.size());
    EXPECT_FALSE(core::MacroAbortFlag);
    for (qsizetype i = 0; i < made.size(); ++i)
        EXPECT_EQ(contentOf(made[i]), before[static_cast<size_t>(i)]) << made[i].toStdString();
    EXPECT_EQ(element("TXT_1").Rif, textBefore.Rif);
    EXPECT_EQ(element("TXT_1").EleType, "TXT");
}

TEST_F(DimensionReplayTest, KeptOptionsExpressionsAndFailures)
{
    core::MacroRunningFlag = true;
    w->MacroVar(1) = 2.5;
    const QString dis = "  InsertDimDis";
    const std::vector<clsCommand> block{
        replayLine("InsertDimDis", {"Start"}),
        replayLine(dis, {"Options", "-1", "0", "0"}),
        replayLine(dis, {"OptionsRad", "-1", "1"}),
        replayLine(dis, {"Created", "DIS_9", "MacroVar1*2", "1", "0", "0", "0", "1", "CIR1", "CIR2"}),
        replayLine("InsertDimDis", {"End"}),
    };
    ASSERT_EQ(ReplayDimensionBlock(block), ReplayOutcome::Done);
    const plotwerk::PSeq& e = element("DIS_9");
    EXPECT_EQ(std::vector<double>({e.a, e.x, e.d, e.e}), (std::vector<double>{6, 5, -1, 1}));
    EXPECT_NEAR(e.Item(1).w, 50 - 5 + 10, 1e-12);

    // A missing reference is reported through the abort flag and makes nothing.
    const QStringList before = names();
    const std::vector<clsCommand> missing{
        replayLine("InsertDimPos", {"Start"}),
        replayLine("  InsertDimPos", {"Options", "1", "1", "1", "1", "1", "1", "1"}),
        replayLine("  InsertDimPos", {"Created", "POS_9", "0", "0", "0", "0", "0", "1", "GONE"}),
        replayLine("InsertDimPos", {"End"}),
    };
    recorder->clear();
    EXPECT_EQ(ReplayDimensionBlock(missing), ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(names(), before);

    // A position that does not evaluate fails the block as well.
    core::MacroAbortFlag = false;
    const std::vector<clsCommand> badText{replayLine("InsertText", {"Start", "1+", "0", "0", "0", "0", "1", "t", "T"}),
                                          replayLine("InsertText", {"End"})};
    EXPECT_EQ(ReplayDimensionBlock(badText), ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_FALSE(d().HasPseqName("T"));

    EXPECT_EQ(ReplayDimensionBlock({replayLine("Calc2D", {"Start"})}), ReplayOutcome::NotEngineBlock);
}

TEST_F(DimensionReplayTest, ReferencesOfATypeTheDialogWouldNotListAreRefused)
{
    // DIS_9 measured to the label of the dimension DIS_1 before; a point gave a form of nothing.
    core::MacroRunningFlag = true;
    const std::vector<clsCommand> first{
        replayLine("InsertDimDis", {"Start"}),
        replayLine("  InsertDimDis", {"Options", "0", "0", "-1"}),
        replayLine("  InsertDimDis", {"OptionsRad", "0", "0"}),
        replayLine("  InsertDimDis", {"Created", "DIS_1", "20", "20", "0", "0", "0", "1", "CIR1", "CIR2"}),
        replayLine("InsertDimDis", {"End"}),
    };
    ASSERT_EQ(ReplayDimensionBlock(first), ReplayOutcome::Done);
    addElement("P1", "PNT", 3, 4, 0, 0);
    const QString seven[] = {"1", "1", "1", "1", "1", "1", "1"};
    struct Row {
        const char* what;
        std::vector<clsCommand> block;
        const char* says;
    };
    const auto flagsBlock = [&](const QString& command, const QString& ref) {
        QStringList options{"Options"};
        for (const QString& s : seven)
            options << s;
        return std::vector<clsCommand>{replayLine(command, {"Start"}), replayLine("  " + command, options),
                                       replayLine("  " + command, {"Created", "NEW", "0", "0", "0", "0", "0", "1", ref}),
                                       replayLine(command, {"End"})};
    };
    const Row rows[] = {
        {"distance to a dimension",
         {replayLine("InsertDimDis", {"Start"}), replayLine("  InsertDimDis", {"Options", "0", "0", "-1"}),
          replayLine("  InsertDimDis", {"OptionsRad", "0", "0"}),
          replayLine("  InsertDimDis", {"Created", "NEW", "0", "0", "0", "0", "0", "1", "CIR1", "DIS_1"}),
          replayLine("InsertDimDis", {"End"})},
         "DIS_1 is a DIM element: a distance dimension takes only LIN, CIR, PNT elements."},
        {"form of a point", flagsBlock("InsertDimForm", "P1"), "P1 is a PNT element: a form dimension"},
        {"position of a curve", flagsBlock("InsertDimPos", "C1"), "C1 is a CRV element: a position dimension"},
        {"best fit of a circle", flagsBlock("InsertBFPos", "CIR1"), "CIR1 is a CIR element"},
        {"angle of a circle",
         {replayLine("InsertDimAng", {"Start", "CIR1"}), replayLine("  InsertDimAng", {"Position", "0", "0", "0", "0", "0", "1"}),
          replayLine("  InsertDimAng", {"Created", "NEW", "CIR1", "-1", "0", "0", "0"}), replayLine("InsertDimAng", {"End"})},
         "CIR1 is a CIR element"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        const QStringList before = names();
        EXPECT_EQ(ReplayDimensionBlock(r.block), ReplayOutcome::Failed);
        EXPECT_TRUE(core::MacroAbortFlag);
        EXPECT_TRUE(engine::LastFailure().contains(QString::fromLatin1(r.says))) << engine::LastFailure().toStdString();
        EXPECT_EQ(names(), before);
    }
    EXPECT_TRUE(recorder->shown().isEmpty());
}
