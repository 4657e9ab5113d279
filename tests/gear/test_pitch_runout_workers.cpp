// The runout and pitch workers on the document: result curves, refusals that leave the document
// as it was, and the three macro blocks replayed under a "," locale.
#include "PitchRunoutTest.h"

#include "engine/EngineReport.h"
#include "gear/PitchRunoutReplay.h"
#include "gear/PitchRunoutWorkers.h"

namespace {

std::vector<double> workersDegrees(int n, double step)
{
    std::vector<double> deg;
    for (int k = 0; k < n; ++k)
        deg.push_back(k * step);
    return deg;
}

} // namespace

TEST_F(PitchRunoutTest, RunoutResultPolarAndStepped)
{
    addPitchCurve("RING", pitchCirclePoints(0.05, 0, 20, workersDegrees(360, 1)));
    ASSERT_TRUE(gearpitch::CalculateRunout("RING", 0, 0, "RUN_1", 0, "XY"));
    auto polar = pitchElementPoints("RUN_1");
    ASSERT_EQ(polar.size(), 360u);
    EXPECT_EQ(polar[0].d, 0.0);
    double hi = 0, lo = 0;
    for (const auto& p : polar) {
        hi = std::max(hi, p.d);
        lo = std::min(lo, p.d);
    }
    EXPECT_NEAR(hi - lo, 0.1, 1e-9);
    EXPECT_NEAR(polar[90].V, polar[90].y / std::hypot(polar[90].x, polar[90].y), 1e-9)
        << "the direction from the typed centre as the normal";
    EXPECT_EQ(main.active, QStringLiteral("RUN_1"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("RUN_1"));
    EXPECT_TRUE(d.GetBoolProp("Closed"));
    EXPECT_EQ(d.GetDoubleProp("Amp"), 100);
    EXPECT_EQ(d.GetDoubleProp("A"), 1);

    ASSERT_TRUE(gearpitch::CalculateRunout("RING", 0, 0, "RUN_2", 1, "XY"));
    const auto stepped = pitchElementPoints("RUN_2");
    ASSERT_EQ(stepped.size(), 720u);
    for (size_t i = 0; i < 360; ++i) {
        ASSERT_EQ(stepped[2 * i].x, double(i));
        ASSERT_EQ(stepped[2 * i + 1].x, double(i + 1));
        ASSERT_EQ(stepped[2 * i].d, polar[i].d);
        ASSERT_EQ(stepped[2 * i].V, 1.0);
    }
    EXPECT_FALSE(d.GetBoolProp("Closed"));
}

TEST_F(PitchRunoutTest, RunoutInPlaneZXReadsZThenX)
{
    std::vector<plotwerk::Point> pts;
    for (double a : workersDegrees(36, 10)) {
        plotwerk::Point p;
        p.z = 5.02 + 10 * std::cos(a * M_PI / 180);
        p.x = -1 + 10 * std::sin(a * M_PI / 180);
        p.y = 7;
        pts.push_back(p);
    }
    addPitchCurve("ZXRING", pts);
    ASSERT_TRUE(gearpitch::CalculateRunout("ZXRING", 5, -1, "RUN_ZX", 1, "ZX"));
    const auto stepped = pitchElementPoints("RUN_ZX");
    ASSERT_EQ(stepped.size(), 72u);
    EXPECT_EQ(stepped[3].z, 2.0) << "abscissa along Z";
    EXPECT_EQ(stepped[3].U, 1.0) << "normal along X";
    double hi = 0, lo = 0;
    for (const auto& p : stepped) {
        hi = std::max(hi, p.d);
        lo = std::min(lo, p.d);
    }
    EXPECT_NEAR(hi - lo, 0.04, 1e-9);
}

TEST_F(PitchRunoutTest, RefusedInputsLeaveTheDocumentAsItWas)
{
    addPitchCurve("ROW", pitchRowPoints({0, 10, 20}));
    addPitchCurve("ONE", pitchRowPoints({0}));
    addPitchCurve("X_fp", pitchRowPoints({0, 10, 20}));
    d.InitPSeq();
    d.SetStringProp("EleType", "CIR");
    d.SavePseq("C1");
    const int before = d.CountPSeq();
    struct Case {
        const char* what;
        std::function<bool()> run;
    } cases[] = {
        {"runout of an empty name", [] { return gearpitch::CalculateRunout("", 0, 0, "R", 0, "XY"); }},
        {"runout of a missing element", [] { return gearpitch::CalculateRunout("NOPE", 0, 0, "R", 0, "XY"); }},
        {"runout of a circle", [] { return gearpitch::CalculateRunout("C1", 0, 0, "R", 0, "XY"); }},
        {"runout named like its source", [] { return gearpitch::CalculateRunout("ROW", 0, 0, "row", 0, "XY"); }},
        {"pitch outside XY", [] { return gearpitch::CalculatePitch("ROW", 0, 0, "P", 0, "", "YZ"); }},
        {"pitch with a division that is no number", [] { return gearpitch::CalculatePitch("ROW", 0, 0, "P", 1, "x", "XY"); }},
        {"open row of one point", [] { return gearpitch::CalculatePitch("ONE", 0, 0, "P", 1, "30", "XY"); }},
        {"pitch result replacing its source", [] { return gearpitch::CalculatePitch("X_fp", 0, 0, "X", 0, "", "XY"); }},
        {"pitch without a result name", [] { return gearpitch::CalculatePitch("ROW", 0, 0, " ", 0, "", "XY"); }},
        {"linear pitch of one point", [] { return gearpitch::CalculatePitchLinear("ONE", "P", "10", "XY"); }},
        {"linear pitch with a bad expression", [] { return gearpitch::CalculatePitchLinear("ROW", "P", "1+", "XY"); }},
        {"linear pitch outside XY", [] { return gearpitch::CalculatePitchLinear("ROW", "P", "10", "ZX"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxesBefore = boxes.shown().size();
        EXPECT_FALSE(c.run());
        EXPECT_EQ(d.CountPSeq(), before);
        EXPECT_GT(boxes.shown().size(), boxesBefore) << "a message says why";
    }
    EXPECT_FALSE(gearpitch::PitchActual("ONE", "XY", true).has_value()) << "one point has no pitch";
    EXPECT_EQ(*gearpitch::PitchActual("ROW", "YZ", false), 0.0);
}

TEST_F(PitchRunoutTest, OnePointGivesNoRunoutOrPitch)
{
    // One point made result curves (fp 2e-10 from a "pitch" back to itself, Fr 0) and the run
    // went on. Two points are the least: one radius against another, one pitch and its return.
    addPitchCurve("ONE", pitchCirclePoints(0, 0, 20, {30}));
    addPitchCurve("TWO", pitchCirclePoints(0, 0, 20, {30, 150}));
    const int before = d.CountPSeq();
    const struct {
        const char* what;
        std::vector<clsCommand> block;
    } cases[] = {
        {"runout", {clsCommand::Line("Runout", {"Start", "ONE", "0", "0", "RUN_1", "0"}), clsCommand::Line("Runout", {"End"})}},
        {"stepped runout", {clsCommand::Line("Runout", {"Start", "ONE", "0", "0", "RUN_1", "1"}), clsCommand::Line("Runout", {"End"})}},
        {"closed circle pitch", {clsCommand::Line("Pitch", {"Start", "ONE", "0", "0", "P", "0", ""}), clsCommand::Line("Pitch", {"End"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Under a run: the reason stops the run, no box waits.
        core::MacroRunningFlag = true;
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        const auto boxesBefore = boxes.shown().size();
        EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock(c.block), engine::ReplayOutcome::Failed);
        EXPECT_TRUE(core::MacroAbortFlag);
        EXPECT_EQ(boxes.shown().size(), boxesBefore);
        EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("too few points"))) << engine::LastFailure().toStdString();
        core::MacroRunningFlag = false;
        core::MacroAbortFlag = false;
        EXPECT_EQ(d.CountPSeq(), before);
    }
    // By hand: a message, nothing made; the previews' builders give nothing either.
    EXPECT_FALSE(gearpitch::CalculateRunout("ONE", 0, 0, "RUN_1", 0, "XY"));
    EXPECT_FALSE(gearpitch::CalculatePitch("ONE", 0, 0, "P", 0, "", "XY"));
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(d.CountPSeq(), before);
    const std::vector<plotwerk::Point> one = pitchCirclePoints(0, 0, 20, {30});
    EXPECT_FALSE(gearpitch::BuildRunoutCurves(one, 0, 0, "XY", 100).has_value());
    EXPECT_FALSE(gearpitch::BuildCircularPitchCurves(one, 0, 0, 0, 0, 100, true).has_value());

    // Two points on a circle 120 degrees apart about its centre: pitches of 120 and 240
    // degrees against 180, fp = 2 R (sin(delta / 2) - 1) for both (the chords are equal).
    ASSERT_TRUE(gearpitch::CalculatePitch("TWO", 0, 0, "P2", 0, "", "XY"));
    const auto fp = pitchElementPoints("P2_fp");
    ASSERT_EQ(fp.size(), 4u);
    EXPECT_NEAR(fp[0].d, 40 * (std::sin(M_PI / 3) - 1), 1e-9);
    EXPECT_NEAR(fp[2].d, 40 * (std::sin(2 * M_PI / 3) - 1), 1e-9);
}

TEST_F(PitchRunoutTest, PitchResultsAreTheStepDiagrams)
{
    const std::vector<double> err = {0, 0.01, -0.02, 0.015, 0, 0, 0.005, -0.01, 0, 0.02, -0.005, 0};
    std::vector<double> deg;
    for (int k = 0; k < 12; ++k)
        deg.push_back(30 * k + err[k]);
    addPitchCurve("HOLES", pitchCirclePoints(3, -2, 50, deg));
    main.active = "HOLES";
    ASSERT_TRUE(gearpitch::CalculatePitch("HOLES", 3, -2, "PITCH_1", 0, "ignored", "XY"));
    const auto fp = pitchElementPoints("PITCH_1_fp"), Fp = pitchElementPoints("PITCH_1_Fp");
    ASSERT_EQ(fp.size(), 24u);
    ASSERT_EQ(Fp.size(), 24u);
    double sum = 0;
    for (int k = 0; k < 12; ++k) {
        const double delta = 30 + err[(k + 1) % 12] - err[k];
        const double expected = 100 * (std::sin(delta * M_PI / 360) - std::sin(M_PI / 12));
        sum += expected;
        EXPECT_NEAR(fp[2 * k].d, expected, 1e-8) << k;
        EXPECT_EQ(fp[2 * k].x, k + 1.0);
        EXPECT_EQ(fp[2 * k + 1].x, k + 2.0);
        EXPECT_EQ(fp[2 * k].V, 1.0);
        EXPECT_NEAR(Fp[2 * k + 1].d, sum, 1e-8) << k;
    }
    EXPECT_EQ(main.active, QStringLiteral("HOLES")) << "the active element stays";
    d.LoadPseqName("PITCH_1_Fp");
    EXPECT_EQ(d.GetDoubleProp("Amp"), 100);
    EXPECT_TRUE(d.GetBoolProp("ShowDev"));

    addPitchCurve("ROW", pitchRowPoints({0, 12.001, 24.003, 36.007}, 35));
    ASSERT_TRUE(gearpitch::CalculatePitchLinear("ROW", "LIN", "6*2", "XY"));
    const auto lfp = pitchElementPoints("LIN_fp");
    ASSERT_EQ(lfp.size(), 6u);
    EXPECT_NEAR(lfp[4].d, 0.004, 1e-9);
    EXPECT_EQ(lfp[4].x, 24.003);
    EXPECT_EQ(lfp[5].x, 36.007);
    EXPECT_EQ(lfp[5].y, 35.0) << "baseline at the last pitch's start";
}

TEST_F(PitchRunoutTest, BlocksReplayUnderACommaLocale)
{
    useLocale("de_DE");
    addPitchCurve("RING", pitchCirclePoints(0.05, 0, 20, workersDegrees(360, 1)));
    addPitchCurve("HOLES", pitchCirclePoints(0.5, 0.25, 50, workersDegrees(12, 30)));
    addPitchCurve("ROW", pitchRowPoints({0, 12.001, 24.003, 36.007}));
    const std::vector<clsCommand> runout = {clsCommand::Line("Runout", {"Start", "RING", "0.025", "0", "RUN_1", "0"}),
                                            clsCommand::Line("Runout", {"End"})};
    const std::vector<clsCommand> pitch = {
        clsCommand::Line("Pitch", {"Start", "HOLES", "0.5", "0.25", "P", "1", "30"}),
        clsCommand::Line("Pitch", {"End"})};
    const std::vector<clsCommand> linear = {clsCommand::Line("PitchLinear", {"Start", "ROW", "L", "24/2"}),
                                            clsCommand::Line("PitchLinear", {"End"})};
    EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock(runout), engine::ReplayOutcome::Done);
    EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock(pitch), engine::ReplayOutcome::Done);
    EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock(linear), engine::ReplayOutcome::Done);
    const auto run = pitchElementPoints("RUN_1");
    ASSERT_EQ(run.size(), 360u);
    EXPECT_NEAR(run[180].d, -0.05, 1e-9) << "the centre read as 0.025, not 25";
    EXPECT_EQ(pitchElementPoints("P_fp").size(), 22u) << "open row: eleven pitches";
    for (const auto& p : pitchElementPoints("P_fp"))
        EXPECT_NEAR(p.d, 0, 1e-9);
    EXPECT_NEAR(pitchElementPoints("L_Fp").back().d, 0.007, 1e-9);

    const std::vector<clsCommand> bad = {clsCommand::Line("Runout", {"Start", "RING", "x", "0", "RUN_2", "0"}),
                                         clsCommand::Line("Runout", {"End"})};
    core::MacroRunningFlag = true;
    EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock(bad), engine::ReplayOutcome::Failed);
    core::MacroRunningFlag = false;
    EXPECT_FALSE(d.HasPseqName("RUN_2"));
    EXPECT_EQ(gearpitch::ReplayPitchRunoutBlock({clsCommand::Line("Calc2D", {"Start"})}),
              engine::ReplayOutcome::NotEngineBlock);
}
