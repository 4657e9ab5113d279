// Resampling against the real engine: a circle resampled to a number of points (spacing, radius
// and normals checked against the circle), the dialog on two curves with their blocks, the
// suffix rules, and the replay of a block (a value of 0 makes nothing).
#include "../engine/EngineTest.h"

#include "core/clsMacro.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/CurveResampling.h"
#include "curveops/frmPointsOnCurve.h"
#include "engine/CurveOptionsPanel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class CurveResamplingTest : public EngineTest {};

} // namespace

TEST_F(CurveResamplingTest, ACircleResampledToANumberOfPointsStaysTheCircle)
{
    addCircle(QStringLiteral("CIR10"), 72, 10);
    ASSERT_TRUE(curveops::NormalizePoints(QStringLiteral("CIR10"), QStringLiteral("_Recalc"), QStringLiteral("Y"),
                                          QStringLiteral("Y"), QStringLiteral("L"), QStringLiteral("number"),
                                          QStringLiteral("100")));
    EXPECT_EQ(main.ActiveName(), QStringLiteral("CIR10_Recalc"));
    const std::vector<plotwerk::Point> out = points(QStringLiteral("CIR10_Recalc"));
    ASSERT_GE(out.size(), 98u);
    ASSERT_LE(out.size(), 102u);
    std::vector<double> spacing;
    for (size_t k = 0; k < out.size(); ++k) {
        const plotwerk::Point& p = out[k];
        const double r = std::hypot(p.x, p.y);
        EXPECT_NEAR(r, 10, 1e-4) << k;
        EXPECT_GT((p.U * p.x + p.V * p.y) / r, 0.999) << "outward normal at " << k;
        if (k > 0)
            spacing.push_back(std::hypot(p.x - out[k - 1].x, p.y - out[k - 1].y));
    }
    const auto [lo, hi] = std::minmax_element(spacing.begin(), spacing.end());
    EXPECT_LT(*hi - *lo, 1e-3);
    EXPECT_NEAR(*lo, 2 * M_PI * 10 / out.size(), 0.05);
    EXPECT_EQ(points(QStringLiteral("CIR10")).size(), 72u) << "the source is not changed";
}

TEST_F(CurveResamplingTest, TheDialogResamplesEachChosenCurveAndItsBlocksReplay)
{
    addCircle(QStringLiteral("A"), 36, 5);
    addCurve(QStringLiteral("B"), 11, [](int k, double& x, double& y, double& z) { x = k, y = 0, z = 5; });
    d.LoadPseqName(QStringLiteral("A"));
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    {
        curveops::frmPointsOnCurve dlg;
        EXPECT_TRUE(dlg.optMode[1]->isChecked()) << "density by default";
        EXPECT_TRUE(dlg.cmdApply->isEnabled());
        dlg.ObjList->item(1)->setSelected(true);
        dlg.txtValue->setText(QStringLiteral("2"));
        EXPECT_EQ(dlg.cmdApply_Click(), 2);
    }
    EXPECT_EQ(main.ActiveName(), QStringLiteral("B_Recalc")) << "the last one made";
    EXPECT_EQ(main.recordedLines(),
              (QStringList{"NormalizePoints|Start|A|_Recalc|N|Y|L|density|2", "NormalizePoints|End",
                           "NormalizePoints|Start|B|_Recalc|N|Y|L|density|2", "NormalizePoints|End"}));
    const std::vector<plotwerk::Point> line = points(QStringLiteral("B_Recalc"));
    EXPECT_NEAR(double(line.size()), 21, 1.5) << "10 mm at 2 points per mm";
    for (const plotwerk::Point& p : line)
        EXPECT_EQ(p.z, 5) << "the result lies at the source's level";
    const QStringList made = names();

    // Replayed on the untouched curves: the same results; a value of 0 makes nothing.
    const clsMacro recorded = *main.macro;
    core::MacroRecordingFlag = false;
    d.DeletePseqName(QStringLiteral("A_Recalc"));
    d.DeletePseqName(QStringLiteral("B_Recalc"));
    core::MacroRunningFlag = true;
    for (int i = 1; i <= 3; i += 2)
        ASSERT_EQ(curveops::ReplayCurveOpsBlock({recorded.Command(i), recorded.Command(i + 1)}),
                  curveops::ReplayOutcome::Done);
    EXPECT_EQ(names(), made);
    EXPECT_EQ(points(QStringLiteral("B_Recalc")).size(), line.size());
    const QString np = QStringLiteral("NormalizePoints");
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line(np, {"Start", "A", "_Zero", "Y", "Y", "L", "number", "0"}),
                                             clsCommand::Line(np, {"End"})}),
              curveops::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(names(), made);
}

TEST_F(CurveResamplingTest, AnEmptySuffixReplacesTheSourceAtTheEnd)
{
    addCircle(QStringLiteral("A"), 36, 5);
    addCircle(QStringLiteral("C"), 36, 7);
    d.LoadPseqName(QStringLiteral("A"));
    curveops::frmPointsOnCurve dlg;
    dlg.txtResName->clear();
    dlg.optMode[0]->setChecked(true);
    dlg.options->optClosed[0]->click();
    dlg.txtValue->setText(QStringLiteral("50"));
    EXPECT_EQ(dlg.cmdApply_Click(), 1);
    EXPECT_EQ(names(), (QStringList{"C", "A"}));
    EXPECT_NEAR(double(points(QStringLiteral("A")).size()), 50, 2);

    dlg.txtValue->setText(QStringLiteral("abc+"));
    EXPECT_EQ(dlg.cmdApply_Click(), 0);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The value is not a valid number!"));
}

TEST_F(CurveResamplingTest, ClosedScansWithRepeatedPointsAreTakenAndKeepTheClosedFlagAskedFor)
{
    // A scan of a circle of radius 10 in 72 points, not marked closed, its first point repeated
    // at the end, a point repeated in the middle, both, or neither; in each plane at a level
    // across it. Resampled closed to 36 points: 10 degrees apart from the first point, on the
    // circle, at the level, the result marked closed.
    const struct {
        const char* plane;
        int a, b, c; // where the plane's coordinates and the level go in (x, y, z)
        double level;
    } planes[] = {{"XY", 0, 1, 2, 7}, {"YZ", 1, 2, 0, 5}, {"ZX", 2, 0, 1, -3}};
    const struct {
        const char* what;
        bool endRepeated, middleRepeated;
    } scans[] = {{"no repeat", false, false}, {"end repeated", true, false}, {"middle repeated", false, true},
                 {"both", true, true}};
    for (const auto& pl : planes) {
        core::CurrentWorkPlane = QString::fromLatin1(pl.plane);
        for (const auto& scan : scans) {
            SCOPED_TRACE(testing::Message() << pl.plane << ", " << scan.what);
            std::vector<int> order;
            for (int k = 0; k < 72; ++k) {
                order.push_back(k);
                if (scan.middleRepeated && k == 30)
                    order.push_back(k);
            }
            if (scan.endRepeated)
                order.push_back(0);
            addCurve(QStringLiteral("SCAN"), static_cast<int>(order.size()), [&](int i, double& x, double& y, double& z) {
                double v[3] {};
                const double t = 2 * M_PI * order[static_cast<size_t>(i)] / 72;
                v[pl.a] = 10 * std::cos(t);
                v[pl.b] = 10 * std::sin(t);
                v[pl.c] = pl.level;
                x = v[0], y = v[1], z = v[2];
            });
            ASSERT_TRUE(curveops::NormalizePoints(QStringLiteral("SCAN"), QStringLiteral("_R"), QStringLiteral("Y"),
                                                  QStringLiteral("Y"), QStringLiteral("L"), QStringLiteral("number"),
                                                  QStringLiteral("36")))
                << boxes.lastPrompt().toStdString();
            const std::vector<plotwerk::Point> out = points(QStringLiteral("SCAN_R"));
            EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Closed")));
            ASSERT_EQ(out.size(), 36u);
            for (size_t i = 0; i < out.size(); ++i) {
                const double v[3] = {out[i].x, out[i].y, out[i].z};
                const double t = 2 * M_PI * static_cast<double>(i) / 36;
                EXPECT_NEAR(v[pl.a], 10 * std::cos(t), 1e-3) << i;
                EXPECT_NEAR(v[pl.b], 10 * std::sin(t), 1e-3) << i;
                EXPECT_EQ(v[pl.c], pl.level) << i;
            }
        }
    }
    // A source marked closed, resampled open: the result is open.
    core::CurrentWorkPlane = QStringLiteral("XY");
    addCircle(QStringLiteral("RING"), 36, 5);
    ASSERT_TRUE(curveops::NormalizePoints(QStringLiteral("RING"), QStringLiteral("_R"), QStringLiteral("N"),
                                          QStringLiteral("Y"), QStringLiteral("L"), QStringLiteral("number"),
                                          QStringLiteral("20")));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Closed")));
}

TEST_F(CurveResamplingTest, ACurveTheEngineCannotTakeIsRefusedNamingItsPoints)
{
    // Two places only (a repeat does not count): refused with the engine's reason, nothing made.
    addCurve(QStringLiteral("TWO"), 3, [](int k, double& x, double& y, double&) { x = k == 0 ? 0 : 10, y = k == 0 ? 0 : 5; });
    const QStringList before = names();
    EXPECT_FALSE(curveops::NormalizePoints(QStringLiteral("TWO"), QStringLiteral("_R"), QStringLiteral("N"),
                                           QStringLiteral("Y"), QStringLiteral("L"), QStringLiteral("number"),
                                           QStringLiteral("10")));
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("point 1 (0.000000, 0.000000) and point 2 (10.000000, "
                                                           "5.000000)")))
        << boxes.lastPrompt().toStdString();
    EXPECT_EQ(names(), before);
}
