// Copying chosen points into new curves: windows, polar windows, periodic split, value range.
#include "CurveOpsTest.h"

#include "curveops/PointSelection.h"

#include <functional>

using curveops::SLCPTS0;
using curveops::SLCPTS1;
using curveops::SLCPTS2;
using curveops::SLCPTS3;
using curveops::SLCPTS4;

namespace {

class PointSelectionTest : public CurveOpsTest {};

std::vector<int> selRange(int from, int to)
{
    std::vector<int> v;
    for (int k = from; k <= to; ++k)
        v.push_back(k);
    return v;
}

} // namespace

TEST_F(PointSelectionTest, CartesianWindowIsStrictInEveryWorkPlane)
{
    struct Row {
        const char* plane;
        std::array<double, 3> inside, onEdge1, onEdge2;
        const char* what;
    };
    // Window 0 < c1 < 10, 0 < c2 < 5 in the plane's own coordinates.
    const Row rows[] = {
        {"XY", {5, 2, 99}, {0, 2, 0}, {5, 5, 0}, "X and Y bound, Z free"},
        {"YZ", {99, 5, 2}, {0, 10, 2}, {0, 5, 0}, "X limits bound Y, Y limits bound Z"},
        {"ZX", {2, 99, 5}, {2, 0, 10}, {0, 0, 5}, "X limits bound Z, Y limits bound X"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addCurveOps(QStringLiteral("SRC"), {r.onEdge1, r.inside, r.onEdge2});
        ASSERT_TRUE(SLCPTS1(QStringLiteral("WIN"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0"),
                            QStringLiteral("5")));
        EXPECT_EQ(pointNumbersOf(QStringLiteral("WIN")), std::vector<int>({2}));
    }
}

TEST_F(PointSelectionTest, PolarWindowLimitsAsTheTableSays)
{
    struct Row {
        double m, M;
        std::vector<double> in, out;
        const char* what;
    };
    const Row rows[] = {
        {30, 120, {30, 75, 120}, {29.9, 120.1, 300}, "ordinary window, limits included"},
        {350, 10, {355, 0, 5}, {350, 10, 180}, "through 0, limits excluded"},
        {-10, 10, {350, 355, 0, 10}, {349.9, 10.1}, "negative lower limit"},
        {10, -10, {10.1, 180, 349.9}, {10, 350, 0}, "negative upper limit"},
        {-90, -30, {270, 300, 330}, {269.9, 330.1, 0}, "both negative"},
        {-30, -90, {0, 269.9, 330.1}, {270, 300, 330}, "both negative, through 0"},
        {40, 40, {0, 39.9, 40.1}, {40}, "equal limits: all but the limit"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (double a : r.in)
            EXPECT_TRUE(curveops::AngleInPolarWindow(a, r.m, r.M)) << a;
        for (double a : r.out)
            EXPECT_FALSE(curveops::AngleInPolarWindow(a, r.m, r.M)) << a;
    }
}

TEST_F(PointSelectionTest, PolarSelectionUsesRadiusStrictlyAndAnglesAboutTheOrigin)
{
    // Radii 1 (edge), 2, 3 (edge) at 45 degrees; the origin (angle 0); radius 2 at 200 degrees.
    const double c = std::sqrt(0.5);
    addCurveOps(QStringLiteral("SRC"), {{c, c, 0}, {2 * c, 2 * c, 0}, {3 * c, 3 * c, 0}, {0, 0, 0},
                                        {2 * std::cos(200 * M_PI / 180), 2 * std::sin(200 * M_PI / 180), 0}});
    ASSERT_TRUE(SLCPTS2(QStringLiteral("POL"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("-10"),
                        QStringLiteral("90")));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("POL")), std::vector<int>({2}));
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(SLCPTS2(QStringLiteral("POL0"), QStringLiteral("-1"), QStringLiteral("3"), QStringLiteral("-10"),
                        QStringLiteral("10")));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("POL0")), std::vector<int>({4})) << "the origin has radius 0, angle 0";
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(SLCPTS2(QStringLiteral("POL1"), QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("190"),
                        QStringLiteral("210")));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("POL1")), std::vector<int>({5}));
}

TEST_F(PointSelectionTest, PeriodicSplitSendsEveryPointToExactlyOneCurve)
{
    struct Row {
        int points;
        const char* count;
        std::vector<std::vector<int>> curves;
        const char* what;
    };
    const Row rows[] = {
        {10, "4", {{1, 5, 9}, {2, 6, 10}, {3, 7}, {4, 8}}, "10 points by 4"},
        {3, "5", {{1}, {2}, {3}, {}, {}}, "more curves than points"},
        {6, "2.5", {{1, 3, 5}, {2, 4, 6}}, "2.5 rounds to 2"},
        {4, "3.5", {{1}, {2}, {3}, {4}}, "3.5 rounds to 4"},
        {9, "2", {{1, 3, 5, 7, 9}, {2, 4, 6, 8}}, "the pitch callers' case"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        main.draw.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        std::vector<std::array<double, 3>> pts;
        for (int k = 1; k <= r.points; ++k)
            pts.push_back({double(k), 0, 0});
        addCurveOps(QStringLiteral("PITCH"), pts);
        ASSERT_TRUE(SLCPTS3(QStringLiteral("PIT"), QString::fromLatin1(r.count)));
        const QString last = QStringLiteral("PIT_%1").arg(r.curves.size());
        EXPECT_EQ(main.active, last);
        EXPECT_EQ(d.GetPSeqName(), last);
        for (size_t k = 0; k < r.curves.size(); ++k)
            EXPECT_EQ(pointNumbersOf(QStringLiteral("PIT_%1").arg(k + 1)), r.curves[k]) << "curve " << k + 1;
        EXPECT_FALSE(d.HasPseqName(QStringLiteral("PIT_%1").arg(r.curves.size() + 1)));
        EXPECT_EQ(pointNumbersOf(QStringLiteral("PITCH")), selRange(1, r.points)) << "the source stays";
    }
}

TEST_F(PointSelectionTest, ValueRangeIsInclusiveAndListChoiceKeepsItsOrder)
{
    addCurveOps(QStringLiteral("SRC"), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Deviations are 0.01 .. 0.05: the field D from -0.01 to 0.02 takes points 1 and 2.
    ASSERT_TRUE(SLCPTS4(QStringLiteral("DEV"), curveops::FieldD, QStringLiteral("-0.01"), QStringLiteral("0.02")));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("DEV")), std::vector<int>({1, 2}));
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(SLCPTS4(QStringLiteral("XR"), curveops::FieldX, QStringLiteral("1"), QStringLiteral("3")));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("XR")), std::vector<int>({2, 3, 4}));
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(SLCPTS0(QStringLiteral("LST"), {3, 5}));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("LST")), std::vector<int>({3, 5}));
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(SLCPTS0(QStringLiteral("NONE"), {}));
    EXPECT_EQ(d.CountLines(), 0) << "nothing chosen gives a curve without points";
}

TEST_F(PointSelectionTest, ResultTakesTheSourceAppearanceButNotItsColour)
{
    addCurveOps(QStringLiteral("SRC"), {{1, 1, 0}, {2, 2, 0}});
    d.SetLongProp(QStringLiteral("Color"), 255);
    d.SetStringProp(QStringLiteral("Rif"), QStringLiteral("REF"));
    d.SetDoubleProp(QStringLiteral("Amp"), 7);
    d.SetBoolProp(QStringLiteral("ShowVectors"), true);
    ASSERT_TRUE(SLCPTS0(QStringLiteral("SRC"), {2}));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("SRC")})) << "the same name replaces the source";
    d.LoadPseqName(QStringLiteral("SRC"));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0);
    EXPECT_EQ(d.GetStringProp(QStringLiteral("Rif")), QStringLiteral("REF"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 7);
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowVectors")));
    const plotwerk::Point p = d.GetPSeq()->points().at(0);
    EXPECT_EQ(std::vector<double>({p.x, p.y, p.U, p.V, p.w, p.d, p.UT, p.LT}),
              std::vector<double>({2, 2, 0.1 * 2, 0.2 * 2, 0.3 * 2, 2 / 100.0, 0.05, -0.05}));
}

TEST_F(PointSelectionTest, FailuresAreReportedAndChangeNothing)
{
    addCurveOps(QStringLiteral("SRC"), {{1, 1, 0}, {2, 2, 0}});
    main.active = QStringLiteral("SRC");
    struct Row {
        std::function<bool()> call;
        const char* message;
        const char* what;
    };
    const Row rows[] = {
        {[] { return SLCPTS1("R", "5", "9", "5", "9"); }, "No point in this selection!", "empty window"},
        {[] { return SLCPTS2("R", "5", "9", "0", "90"); }, "No point in this selection!", "empty polar window"},
        {[] { return SLCPTS4("R", 0, "5", "9"); }, "No point in this selection!", "empty value range"},
        {[] { return SLCPTS1("R", "5*", "9", "0", "9"); }, "cannot be evaluated", "limit that does not parse"},
        {[] { return SLCPTS4("R", 0, "", "9"); }, "cannot be evaluated", "empty limit"},
        {[] { return SLCPTS3("R", "0.4"); }, "1 or more", "count rounding to 0"},
        {[] { return SLCPTS3("R", "-2"); }, "1 or more", "negative count"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        d.LoadPseqName(QStringLiteral("SRC"));
        EXPECT_FALSE(r.call());
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(r.message))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("SRC")}));
        EXPECT_EQ(main.active, QStringLiteral("SRC"));
    }
    // Under a macro run no box blocks: the abort flag stops the player.
    core::MacroRunningFlag = true;
    boxes.clear();
    d.LoadPseqName(QStringLiteral("SRC"));
    EXPECT_FALSE(SLCPTS1(QStringLiteral("R"), "5", "9", "5", "9"));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // No element current: nothing to copy from.
    core::MacroRunningFlag = false;
    d.InitPSeq();
    EXPECT_FALSE(SLCPTS0(QStringLiteral("R"), {1}));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("SRC")}));
}

TEST_F(PointSelectionTest, CornersInEitherOrderGiveTheSameRange)
{
    addCurveOps(QStringLiteral("SRC"), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    const curveops::PointRange a = curveops::NearestPointRange(0.9, 0.2, 0, 4.2, -0.3, 0, QStringLiteral("XY"));
    const curveops::PointRange b = curveops::NearestPointRange(4.2, -0.3, 0, 0.9, 0.2, 0, QStringLiteral("XY"));
    EXPECT_EQ(std::make_pair(a.first, a.last), std::make_pair(2, 5));
    EXPECT_EQ(std::make_pair(b.first, b.last), std::make_pair(2, 5));
    // Far outside the curve the nearest points still count: no distance cut-off.
    const curveops::PointRange far = curveops::NearestPointRange(-1e6, 0, 0, 1e6, 0, 0, QStringLiteral("XY"));
    EXPECT_EQ(std::make_pair(far.first, far.last), std::make_pair(1, 6));
}
