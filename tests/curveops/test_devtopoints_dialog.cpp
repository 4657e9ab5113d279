// Deviations into positions: the moves of the options (a normal of length 2 moves twice the
// deviation), Cancel, an element without points, and the recorded block replayed.
#include "CurveOpsTest.h"

#include "core/clsMacro.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmConvDevtoPoints.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class DevToPointsTest : public CurveOpsTest {
protected:
    void addDevPoint(const QString& name, double u, double v, double w, double dev)
    {
        d.InitPSeq();
        d.LoadLine(1, 2, 0, u, v, w, dev, 0.05, -0.05);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(name);
        d.LoadPseqName(name);
    }
    std::array<double, 4> devPoint(const QString& name)
    {
        const plotwerk::Point p = d.PeekPseqName(name)->points().at(0);
        return {p.x, p.y, p.z, p.d};
    }
};

} // namespace

TEST_F(DevToPointsTest, PointsMoveAlongTheirNormalsByTheDeviation)
{
    struct Row {
        const char* what;
        std::array<double, 3> normal;
        double dev;
        bool invert, zero;
        std::array<double, 4> expected;  // x, y, z, d
    };
    const Row rows[] = {
        {"along the normal", {0, 1, 0}, 0.1, false, false, {1, 2.1, 0, 0.1}},
        {"inverted", {0, 1, 0}, 0.1, true, false, {1, 1.9, 0, 0.1}},
        {"deviation made zero", {0, 1, 0}, 0.1, false, true, {1, 2.1, 0, 0}},
        {"normal of length 2", {0, 0, 2}, 0.1, false, false, {1, 2, 0.2, 0.1}},
        {"null normal", {0, 0, 0}, 0.1, false, false, {1, 2, 0, 0.1}},
        {"no deviation", {1, 0, 0}, 0, true, false, {1, 2, 0, 0}},
    };
    for (const Row& r : rows) {
        addDevPoint(QStringLiteral("DEV"), r.normal[0], r.normal[1], r.normal[2], r.dev);
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
        curveops::frmConvDevtoPoints dlg;
        dlg.Check1->setChecked(r.invert);
        dlg.Check2->setChecked(r.zero);
        ASSERT_TRUE(dlg.OKButton_Click()) << r.what;
        const auto got = devPoint(QStringLiteral("DEV"));
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[size_t(k)], r.expected[size_t(k)], 1e-12) << r.what << " " << k;
        EXPECT_EQ(main.recordedLines(),
                  (QStringList{QStringLiteral("ConvDevToPoints|Start|DEV|%1|%2").arg(int(r.invert)).arg(int(r.zero)),
                               "ConvDevToPoints|End"}))
            << r.what;
    }
}

TEST_F(DevToPointsTest, CancelAndAnEmptyElementChangeNothingAndTheBlockReplays)
{
    addDevPoint(QStringLiteral("DEV"), 0, 1, 0, 0.1);
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    {
        curveops::frmConvDevtoPoints dlg;
        dlg.CancelButton->click();
    }
    EXPECT_EQ(devPoint(QStringLiteral("DEV")), (std::array<double, 4>{1, 2, 0, 0.1}));
    EXPECT_TRUE(main.recordedLines().isEmpty());

    addCurveOps(QStringLiteral("EMPTY"), {});
    {
        curveops::frmConvDevtoPoints dlg;
        EXPECT_FALSE(dlg.OKButton_Click());
        EXPECT_FALSE(boxes.lastPrompt().isEmpty());
    }
    EXPECT_TRUE(main.recordedLines().isEmpty());

    // Replayed twice: two moves.
    core::MacroRecordingFlag = false;
    core::MacroRunningFlag = true;
    const QString c = QStringLiteral("ConvDevToPoints");
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line(c, {"Start", "DEV", "0", "0"}), clsCommand::Line(c, {"End"})}),
                  curveops::ReplayOutcome::Done);
    EXPECT_NEAR(devPoint(QStringLiteral("DEV"))[1], 2.2, 1e-12);
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line(c, {"Start", "GONE", "1", "0"}), clsCommand::Line(c, {"End"})}),
              curveops::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
}
