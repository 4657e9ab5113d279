// The recorded blocks replayed through the workers.
#include "EngineTest.h"

#include "engine/EngineMacroReplay.h"
#include "engine/EngineReport.h"

namespace {

clsCommand line(const QString& name, const QStringList& args) { return clsCommand::Line(name, args); }

std::vector<clsCommand> block(const QString& name, const QStringList& start)
{
    return {line(name, QStringList{QStringLiteral("Start")} + start), line(name, {QStringLiteral("End")})};
}

class ReplayTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::MacroRunningFlag = true;
        addCircle(QStringLiteral("NOM"), 60, 10);
        addCircle(QStringLiteral("MEA"), 60, 10.01);
    }
};

TEST_F(ReplayTest, EachBlockCallsItsWorker)
{
    using engine::ReplayOutcome;
    EXPECT_EQ(engine::ReplayEngineBlock(block("Calc2D", {"MEA", "N1", "Y", "0.001", "", "N", "Y", "L"})), ReplayOutcome::Done);
    EXPECT_NEAR(points("N1")[0].U, 1, 1e-5);
    EXPECT_EQ(engine::ReplayEngineBlock(block("RadCor2D", {"MEA", "R1", "Y", "N", "0.5", "Y", "L"})), ReplayOutcome::Done);
    EXPECT_NEAR(std::hypot(points("R1")[0].x, points("R1")[0].y), 10.51, 1e-4);

    // Empty options count as 1; the tolerance is an expression evaluated now.
    main.vars[1] = 0.005;
    EXPECT_EQ(engine::ReplayEngineBlock(block("Comp2D", {"NOM", "MEA", "C1", "1", "", "", "", "", "MacroVar1"})),
              ReplayOutcome::Failed) << "every deviation reaches the tolerance: nothing left";
    EXPECT_TRUE(core::MacroAbortFlag);
    core::MacroAbortFlag = false;
    EXPECT_EQ(engine::ReplayEngineBlock(block("Comp2D", {"NOM", "MEA", "C1", "1", "", "", "", "", ""})), ReplayOutcome::Done);
    EXPECT_NEAR(points("C1")[0].d, 0.01, 2e-5);

    std::vector<clsCommand> fit{line("BestFit2D", {"Start"}), line("  BestFit2D", {"Names", "B1", "NOM", "MEA"}),
                                line("  BestFit2D", {"Parameters", "1", "1", "1", "0", "0"}), line("BestFit2D", {"End"})};
    EXPECT_EQ(engine::ReplayEngineBlock(fit), ReplayOutcome::Done);
    EXPECT_TRUE(d.HasPseqName("B1_BF"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box while a macro runs";

    EXPECT_EQ(engine::ReplayEngineBlock(block("RotateToPlane", {"GONE", "S1", "Z", "0", "R", "0", "L", "0"})),
              ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(engine::LastFailure(), QStringLiteral("There is no element named \"GONE\"."));
    EXPECT_EQ(engine::ReplayEngineBlock(block("WorkPlane", {"XY"})), ReplayOutcome::NotEngineBlock);
}

TEST_F(ReplayTest, HelixBlockWithoutItsLastValueUsesTheDefaultDistance)
{
    addCurve("PROF", 30, [](int k, double& x, double& y, double& z) {
        x = 20 * std::cos(0.2 + 0.02 * k);
        y = 20 * std::sin(0.2 + 0.02 * k);
        z = 1;
    });
    EXPECT_EQ(engine::ReplayEngineBlock(block("RadCorHelix", {"PROF", "H1", "10", "0", "1", "R", "L"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(points("H1").size(), 30u);
}

} // namespace
