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

// Every line names its element or carries a number: a missing element or a text that is no number
// fails the block before anything is computed; the store stays as it was.
TEST_F(ReplayTest, MissingElementsAndTextsThatAreNoNumbersFailTheBlock)
{
    struct Row {
        const char* what;
        std::vector<clsCommand> block;
        const char* reason; // part of the reported text
    };
    const Row rows[] = {
        {"normals of a missing curve", block("Calc2D", {"GONE", "N1", "Y", "0.001", "0", "N", "Y", "L"}), "GONE"},
        {"radius correction of a missing curve", block("RadCor2D", {"GONE", "R1", "Y", "N", "0.5", "Y", "L"}), "GONE"},
        {"helix correction of a missing curve", block("RadCorHelix", {"GONE", "H1", "10", "0", "1", "R", "L", "0.02"}),
         "GONE"},
        {"comparison with a missing nominal", block("Comp2D", {"GONE", "MEA", "C1", "1"}), "GONE"},
        {"threshold that is no number", block("Calc2D", {"MEA", "N1", "Y", "small", "0", "N", "Y", "L"}), "small"},
        {"threshold written with a comma", block("Calc2D", {"MEA", "N1", "Y", "0,001", "0", "N", "Y", "L"}), "0,001"},
        {"probe radius that is no number", block("RadCor2D", {"MEA", "R1", "Y", "N", "r", "Y", "L"}), "\"r\""},
        {"closed flag of a comparison left empty", block("Comp2D", {"NOM", "MEA", "C1", ""}), "whole number"},
        {"helix pitch that is no number", block("RadCorHelix", {"MEA", "H1", "p", "0", "1", "R", "L"}), "\"p\""},
        {"best-fit parameter that is no number",
         {line("BestFit2D", {"Start"}), line("  BestFit2D", {"Names", "B1", "NOM", "MEA"}),
          line("  BestFit2D", {"Parameters", "1", "1", "one", "0", "0"}), line("BestFit2D", {"End"})},
         "one"},
        {"profile shift of a missing profile", block("NormalizeLead", {"GONE", "MEA", "S1", "20", "N"}), "GONE"},
        {"profile shift diameter that does not evaluate", block("NormalizeLead", {"NOM", "MEA", "S1", "2*(", "N"}),
         "2*("},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(locale);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(locale) + ": " + r.what);
            core::MacroAbortFlag = false;
            engine::ClearLastFailure();
            d.LoadPseqName(QStringLiteral("NOM"));
            EXPECT_EQ(engine::ReplayEngineBlock(r.block), engine::ReplayOutcome::Failed);
            EXPECT_TRUE(core::MacroAbortFlag);
            EXPECT_TRUE(engine::LastFailure().contains(QLatin1String(r.reason))) << engine::LastFailure().toStdString();
            EXPECT_EQ(names(), (QStringList{"NOM", "MEA"}));
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ReplayTest, NumbersWithAPointReadAlikeUnderACommaLocaleAndEachStartLinePlays)
{
    useLocale(QStringLiteral("de_DE"));
    // Two "Start" lines: two results; the radius 0.5 is read as a half whatever the locale.
    std::vector<clsCommand> twice{line("RadCor2D", {"Start", "MEA", "R1", "Y", "N", "0.5", "Y", "L"}),
                                  line("RadCor2D", {"Start", "MEA", "R2", "Y", "N", "1.25", "Y", "L"}),
                                  line("RadCor2D", {"End"})};
    ASSERT_EQ(engine::ReplayEngineBlock(twice), engine::ReplayOutcome::Done);
    EXPECT_NEAR(std::hypot(points("R1")[0].x, points("R1")[0].y), 10.51, 1e-4);
    EXPECT_NEAR(std::hypot(points("R2")[0].x, points("R2")[0].y), 11.26, 1e-4);

    // The tolerance MacroVar1*2 with MacroVar1 0.006 is 0.012: above the deviation of 0.01, so
    // the comparison keeps its points (0.005 would leave none, see above).
    main.vars[1] = 0.006;
    ASSERT_EQ(engine::ReplayEngineBlock(block("Comp2D", {"NOM", "MEA", "C1", "1", "", "", "", "", "MacroVar1*2"})),
              engine::ReplayOutcome::Done);
    EXPECT_NEAR(points("C1")[0].d, 0.01, 2e-5);
}

// The profile shift has no dialog: its block calls the engine with the evaluated diameter. A
// radial straight profile carries every point along its own direction onto the circle, so each
// point lands at half the diameter from the origin in its own direction.
TEST_F(ReplayTest, ProfileShiftOntoTheDiameterOfAnExpression)
{
    addCurve("RAY", 30, [](int k, double& x, double& y, double& z) {
        x = 1 + k;
        y = 0;
        z = 0;
    });
    const double given[][3] = {{3, 0, 1}, {5, 0, 2}, {8, 0, 3}};
    addCurve("LEAD", 3, [&given](int k, double& x, double& y, double& z) {
        x = given[k][0];
        y = given[k][1];
        z = given[k][2];
    });
    main.vars[1] = 10;
    ASSERT_EQ(engine::ReplayEngineBlock(block("NormalizeLead", {"RAY", "LEAD", "SHIFTED", "MacroVar1*2", "N"})),
              engine::ReplayOutcome::Done);
    const std::vector<plotwerk::Point> p = points("SHIFTED");
    ASSERT_EQ(p.size(), 3u);
    for (size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(p[k].x, 10, 1e-6) << k;
        EXPECT_NEAR(p[k].y, 0, 1e-6) << k;
        EXPECT_DOUBLE_EQ(p[k].z, given[k][2]) << k;
    }
    EXPECT_EQ(main.active, QStringLiteral("SHIFTED"));
}

} // namespace
