// Recorded blocks of the curve operations, saved, loaded and replayed: the same document as the
// workers made when called directly.
#include "CurveOpsTest.h"

#include "core/clsMacro.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/PointSelection.h"
#include "curveops/PointSorting.h"
#include "curveops/PointTransform.h"

namespace {

class CurveOpsReplayTest : public CurveOpsTest {
protected:
    void buildReplayDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addCurveOps(QStringLiteral("SCAN"), {{0, 0, 1}, {1, 2, 2}, {2, -1, 3}, {3, 4, 4}, {-2, 1, 5}, {-1, -3, 6}});
        addCurveOps(QStringLiteral("YZS"), {{1, 2, 3}});
        d.GetPSeq()->points()[0].U = 0;
        d.GetPSeq()->points()[0].V = 0.6;
        d.GetPSeq()->points()[0].w = 0.8;
    }
    // Every element as text: name, type, display flags and all point values.
    QStringList dumpDocument()
    {
        QStringList out;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            QString line = d.GetPSeqName() + QLatin1Char('|') + d.GetStringProp(QStringLiteral("EleType")) +
                           QStringLiteral("|%1|%2").arg(d.GetBoolProp(QStringLiteral("ConnectPoints")))
                               .arg(d.GetDoubleProp(QStringLiteral("Amp")));
            for (const plotwerk::Point& p : d.GetPSeq()->points())
                line += QStringLiteral("|%1,%2,%3,%4,%5,%6,%7").arg(p.x).arg(p.y).arg(p.z).arg(p.U).arg(p.V).arg(p.w)
                            .arg(p.d);
            out << line;
        }
        return out;
    }
    // The blocks of a macro file, "Start" to "End".
    std::vector<std::vector<clsCommand>> blocksOf(const clsMacro& m)
    {
        std::vector<std::vector<clsCommand>> blocks(1);
        for (int i = 1; i <= m.CountCommands(); ++i) {
            const clsCommand& c = m.Command(i);
            if (c.CommandName.trimmed().isEmpty())
                continue;
            blocks.back().push_back(c);
            if (c.Arg1 == QLatin1String("End"))
                blocks.emplace_back();
        }
        blocks.pop_back();
        return blocks;
    }
};

} // namespace

TEST_F(CurveOpsReplayTest, RecordedBlocksReplayToTheSameDocument)
{
    main.vars[2] = 0.5;
    // Directly, as the dialogs would.
    buildReplayDocument();
    d.LoadPseqName(QStringLiteral("SCAN"));
    ASSERT_TRUE(curveops::SLCPTS0(QStringLiteral("PICKED"), {2, 3, 4}));  // corners near points 2 and 4
    d.LoadPseqName(QStringLiteral("SCAN"));
    ASSERT_TRUE(curveops::SLCPTS1(QStringLiteral("WIN"), QStringLiteral("-0.5"), QStringLiteral("2.5"),
                                  QStringLiteral("-2"), QStringLiteral("MacroVar2*6")));
    d.LoadPseqName(QStringLiteral("SCAN"));
    ASSERT_TRUE(curveops::SLCPTS3(QStringLiteral("PIT"), QStringLiteral("2")));
    d.LoadPseqName(QStringLiteral("SCAN"));
    ASSERT_TRUE(curveops::GenPts(1, QStringLiteral("Y*MacroVar2")));
    d.LoadPseqName(QStringLiteral("SCAN"));
    ASSERT_TRUE(curveops::SortAng(30, true, QStringLiteral("SORTED")));
    ASSERT_TRUE(curveops::SortToAngle(QStringLiteral("XY"), QStringLiteral("0"), QStringLiteral("1"),
                                      QStringLiteral("0"), QStringLiteral("SCAN")));
    d.LoadPseqName(QStringLiteral("YZS"));
    d.ConvertCoord(QStringLiteral("YZ"));
    const QStringList direct = dumpDocument();

    // The same as recorded blocks, through a macro file.
    clsMacro rec;
    const QString sp = QStringLiteral("SelectPoints"), in = QStringLiteral("  SelectPoints");
    rec.AddCommand(sp, "Start", "SCAN");
    rec.AddCommand(in, "Click", "1.1", "1.8", "0", "2.9", "3.7", "0");
    rec.AddCommand(in, "Created", "0", "PICKED");
    rec.AddCommand(sp, "End");
    rec.AddCommand(sp, "Start", "SCAN");
    rec.AddCommand(in, "Created", "1", "WIN", "-0.5", "2.5", "-2", "MacroVar2*6");
    rec.AddCommand(sp, "End");
    rec.AddCommand(sp, "Start", "SCAN");
    rec.AddCommand(in, "Created", "3", "PIT", "2");
    rec.AddCommand(sp, "End");
    rec.AddCommand("GenPts", "Start", "0", "SCAN", "1", "Y*MacroVar2");
    rec.AddCommand("GenPts", "End");
    rec.AddCommand("GenPts", "Start", "1", "SCAN", "30", "SORTED");
    rec.AddCommand("GenPts", "End");
    rec.AddCommand("SortToAngle", "Start", "XY", "0", "1", "0", "SCAN");
    rec.AddCommand("SortToAngle", "End");
    rec.AddCommand("GenPts", "Start", "7", "YZS");
    rec.AddCommand("GenPts", "End");
    const QString file = workDir() + QStringLiteral("/ops.crm");
    ASSERT_TRUE(rec.SaveToFile(file));
    clsMacro loaded;
    ASSERT_TRUE(loaded.LoadFromFile(file));

    buildReplayDocument();
    core::MacroRunningFlag = true;
    for (const std::vector<clsCommand>& block : blocksOf(loaded))
        ASSERT_EQ(curveops::ReplayCurveOpsBlock(block), curveops::ReplayOutcome::Done) << block.front().CommandName.toStdString();
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(dumpDocument(), direct);
    d.LoadPseqName(QStringLiteral("YZS"));
    const plotwerk::Point p = d.GetPSeq()->points().at(0);
    EXPECT_EQ(std::vector<double>({p.x, p.y, p.z, p.U, p.V, p.w}), std::vector<double>({2, 3, 0, 0.6, 0.8, 0}));
}

TEST_F(CurveOpsReplayTest, BlocksThatCannotBeReplayedFailAndChangeNothing)
{
    buildReplayDocument();
    const QStringList before = dumpDocument();
    core::MacroRunningFlag = true;
    const QString sp = QStringLiteral("SelectPoints");
    const std::vector<std::vector<clsCommand>> rows = {
        {clsCommand::Line(sp, {"Start", "MISSING"}), clsCommand::Line(sp, {"End"})},
        {clsCommand::Line(sp, {"Start", "SCAN"}), clsCommand::Line("  " + sp, {"Click", "x", "0", "0", "1", "1", "0"}),
         clsCommand::Line(sp, {"End"})},
        {clsCommand::Line(sp, {"Start", "SCAN"}), clsCommand::Line("  " + sp, {"Created", "1", "R", "50", "60", "0", "1"}),
         clsCommand::Line(sp, {"End"})},
        {clsCommand::Line("GenPts", {"Start", "1", "SCAN", "abc", "R"}), clsCommand::Line("GenPts", {"End"})},
        {clsCommand::Line("GenPts", {"Start", "0", "NOPE", "1", "X"}), clsCommand::Line("GenPts", {"End"})},
        {clsCommand::Line("SortToAngle", {"Start", "XY", "0", "0", "0", "NOPE"}), clsCommand::Line("SortToAngle", {"End"})},
        {clsCommand::Line("ConvDevToPoints", {"Start", "SCAN", "yes", "0"}), clsCommand::Line("ConvDevToPoints", {"End"})},
        {clsCommand::Line("ConvDevToPoints", {"Start", "NOPE", "1", "0"}), clsCommand::Line("ConvDevToPoints", {"End"})},
        {clsCommand::Line(sp, {"Start", "SCAN"}), clsCommand::Line("  " + sp, {"Created", "4", "R", "X", "0", "1"}),
         clsCommand::Line(sp, {"End"})},
    };
    for (const auto& block : rows) {
        core::MacroAbortFlag = false;
        EXPECT_EQ(curveops::ReplayCurveOpsBlock(block), curveops::ReplayOutcome::Failed);
        EXPECT_TRUE(core::MacroAbortFlag);
        EXPECT_EQ(dumpDocument(), before);
    }
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line("Calc2D", {"Start"})}),
              curveops::ReplayOutcome::NotEngineBlock);

    // A library entry that records no block of its own ("3") makes the curve current and
    // computes nothing; it is no failure.
    core::MacroAbortFlag = false;
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line("GenPts", {"Start", "3", "SCAN"}),
                                             clsCommand::Line("GenPts", {"End"})}),
              curveops::ReplayOutcome::Done);
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(dumpDocument(), before);
}
