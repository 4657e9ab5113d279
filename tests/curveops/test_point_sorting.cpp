// Sorting points by angle about the origin, by axis, and in place about a centre.
#include "CurveOpsTest.h"

#include "curveops/PointSorting.h"
#include "curveops/SortKeys.h"

#include <algorithm>
#include <random>

namespace {

class PointSortingTest : public CurveOpsTest {};

using SortXY = std::vector<std::pair<double, double>>;

SortXY sortedXY(const std::vector<plotwerk::Point>& pts)
{
    SortXY out;
    for (const plotwerk::Point& p : pts)
        out.emplace_back(p.x, p.y);
    return out;
}

} // namespace

TEST_F(PointSortingTest, SortByAngleFromTheStartAngle)
{
    struct Row {
        double start;
        SortXY order;
        const char* what;
    };
    const Row rows[] = {
        {0, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, "keys 0, 90, 180, 270"},
        {90, {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}, "keys 270, 0, 90, 180"},
        {-90, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, "-90 starts at 270: keys 90, 180, 270, 0"},
        {450, {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}, "450 starts at 90"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        addCurveOps(QStringLiteral("SRC"), {{0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        std::vector<plotwerk::Point> sorted;
        ASSERT_TRUE(curveops::SortAng(r.start, false, QStringLiteral("SRC"), &sorted));
        EXPECT_EQ(sortedXY(sorted), r.order);
        EXPECT_EQ(xyOf(QStringLiteral("SRC")), SortXY({{0, -1}, {-1, 0}, {1, 0}, {0, 1}}))
            << "without the create flag the store is unchanged";
    }
    EXPECT_EQ(curveops::AngleSortKey(1, 0, -90), 90);
    EXPECT_EQ(curveops::AngleSortKey(0, -1, -90), 0);
    EXPECT_EQ(curveops::AngleSortKey(0, 0, 0), 0) << "the origin has angle 0";
}

TEST_F(PointSortingTest, SortByAngleTakesTheWorkPlanesCoordinates)
{
    struct Row {
        const char* plane;
        std::vector<std::array<double, 3>> pts;  // stored order; sorted is the reverse
    };
    const Row rows[] = {
        {"YZ", {{9, 0, 1}, {-9, 1, 0}}},  // angles of (y, z): 90, 0
        {"ZX", {{1, 9, 0}, {0, -9, 1}}},  // angles of (z, x): 90, 0
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.plane);
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addCurveOps(QStringLiteral("SRC"), r.pts);
        std::vector<plotwerk::Point> sorted;
        ASSERT_TRUE(curveops::SortAng(0, false, QStringLiteral("X"), &sorted));
        ASSERT_EQ(sorted.size(), 2u);
        EXPECT_EQ(sorted[0].x, r.pts[1][0]);
        EXPECT_EQ(sorted[1].x, r.pts[0][0]);
    }
}

TEST_F(PointSortingTest, EqualRoundedKeysKeepTheStoredOrder)
{
    // Angles 10 + 4e-7 and 10 agree at six decimals; a third point lies at 5 degrees.
    const double a1 = (10 + 4e-7) * M_PI / 180, a2 = 10 * M_PI / 180, a3 = 5 * M_PI / 180;
    addCurveOps(QStringLiteral("SRC"), {{std::cos(a1), std::sin(a1), 0}, {2 * std::cos(a2), 2 * std::sin(a2), 0},
                                        {std::cos(a3), std::sin(a3), 0}});
    std::vector<plotwerk::Point> sorted;
    ASSERT_TRUE(curveops::SortAng(0, false, QStringLiteral("R"), &sorted));
    EXPECT_EQ(std::vector<double>({sorted[0].d, sorted[1].d, sorted[2].d}), std::vector<double>({0.03, 0.01, 0.02}));
    // Along X: 0.5 and 0.500004 agree at five decimals and keep their order.
    addCurveOps(QStringLiteral("AX"), {{3, 0, 0}, {0.500004, 0, 0}, {-1, 0, 0}, {0.5, 0, 0}});
    ASSERT_TRUE(curveops::SortAxis(QStringLiteral("X"), false, QStringLiteral("R"), &sorted));
    EXPECT_EQ(sortedXY(sorted), SortXY({{-1, 0}, {0.500004, 0}, {0.5, 0}, {3, 0}}));
    EXPECT_EQ(curveops::OrderByRoundedKeys({3, 1.0000049, 0.9999951, -2}, 5), std::vector<int>({4, 2, 3, 1}));
}

TEST_F(PointSortingTest, CreatedCurveReplacesTheNameAndTakesTheDerivedDisplay)
{
    addCurveOps(QStringLiteral("SRC"), {{3, 0, 0}, {-1, 0, 0}, {0.5, 0, 0}});
    d.SetLongProp(QStringLiteral("Color"), 255);
    d.SetBoolProp(QStringLiteral("ShowPoints"), true);
    addCurveOps(QStringLiteral("OTHER"), {{0, 0, 0}});
    d.LoadPseqName(QStringLiteral("SRC"));
    ASSERT_TRUE(curveops::SortAxis(QStringLiteral("X"), true, QStringLiteral("SRC")));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("OTHER"), QStringLiteral("SRC")}));
    EXPECT_EQ(main.active, QStringLiteral("SRC"));
    EXPECT_EQ(main.listUpdates, 1);
    EXPECT_EQ(xyOf(QStringLiteral("SRC")), SortXY({{-1, 0}, {0.5, 0}, {3, 0}}));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0);
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("UseGenTols")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("UT")), 0.02);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("LT")), -0.02);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 20);
    EXPECT_EQ(d.GetIntProp(QStringLiteral("NumberingShowEach")), 5);
}

TEST_F(PointSortingTest, EmptyResultNameIsRefusedOutsideAMacroRun)
{
    addCurveOps(QStringLiteral("SRC"), {{1, 0, 0}});
    EXPECT_FALSE(curveops::SortAng(0, true, QString()));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No result name given!"));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("SRC")}));
    core::MacroRunningFlag = true;
    d.LoadPseqName(QStringLiteral("SRC"));
    EXPECT_TRUE(curveops::SortAng(0, true, QString()));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("SRC"), QString()}));
}

TEST_F(PointSortingTest, SortAboutACentreInPlace)
{
    struct Row {
        const char* start;
        SortXY order;
        const char* what;
    };
    const Row rows[] = {
        {"0", {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, "keys 45, 135, 225, 315"},
        {"90", {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, "-45 becomes 315"},
        {"-30", {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, "keys rise by 30, not wrapped"},
        {"300", {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, "starts at the direction 300: 315 first"},
        {"MacroVar1*45", {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, "an expression: 2 * 45"},
    };
    main.vars[1] = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // About the centre (10, 20); the curve is listed as stored.
        addCurveOps(QStringLiteral("C"), {{9, 19, 0}, {11, 21, 0}, {11, 19, 0}, {9, 21, 0}});
        d.GetPSeq()->points()[0].a = 7;
        ASSERT_TRUE(curveops::SortToAngle(QStringLiteral("XY"), QString::fromLatin1(r.start), QStringLiteral("10"),
                                          QStringLiteral("20"), QStringLiteral("C")));
        SortXY shifted;
        for (const auto& [x, y] : xyOf(QStringLiteral("C")))
            shifted.emplace_back(x - 10, y - 20);
        EXPECT_EQ(shifted, r.order);
        EXPECT_EQ(d.GetPSeq()->points()[0].a, 7) << "the spare value stays with its place";
        EXPECT_EQ(main.active, QStringLiteral("C"));
    }
}

TEST_F(PointSortingTest, SortAboutACentreAgreesWithAnIndependentOrdering)
{
    // Random points about a centre given by a point element's variables, in the plane "YZ":
    // the reference orders by atan2 of (z - cz, y - cy) counted from the start angle brought
    // into [0, 360) by whole turns; any start, below 0 or beyond a turn, sorts as its fold.
    addCurveOps(QStringLiteral("P1"), {});
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetDoubleProp(QStringLiteral("Y"), 3);
    d.SetDoubleProp(QStringLiteral("Z"), -2);
    std::mt19937 gen(4711);
    std::uniform_real_distribution<double> u(-50, 50);
    std::vector<std::array<double, 3>> pts(400);
    for (auto& p : pts)
        p = {u(gen), u(gen), u(gen)};
    for (double start : {100.0, -30.0, 390.0, -390.0, 330.0, 30.0, -750.0, 1000.0, 360.0, -360.0}) {
        SCOPED_TRACE(start);
        addCurveOps(QStringLiteral("C"), pts);
        ASSERT_TRUE(curveops::SortToAngle(QStringLiteral("YZ"), QString::number(start), QStringLiteral("P1.Y"),
                                          QStringLiteral("P1.Z"), QStringLiteral("C")));
        const double folded = start - 360 * std::floor(start / 360);
        std::vector<std::pair<double, int>> reference;
        for (size_t k = 0; k < pts.size(); ++k) {
            double deg = std::atan2(pts[k][2] + 2, pts[k][1] - 3) * 180 / M_PI;  // (-180, 180]
            if (deg < 0)
                deg += 360;
            double key = deg - folded;
            if (key < 0)
                key += 360;
            reference.emplace_back(key, static_cast<int>(k) + 1);
        }
        std::sort(reference.begin(), reference.end());
        std::vector<int> expected;
        for (const auto& r : reference)
            expected.push_back(r.second);
        std::vector<int> got;
        d.LoadPseqName(QStringLiteral("C"));
        for (const plotwerk::Point& p : d.GetPSeq()->points())
            got.push_back(static_cast<int>(std::lround(p.d * 100)));
        EXPECT_EQ(got, expected);
        d.DeletePseqName(QStringLiteral("C"));
    }
}

TEST_F(PointSortingTest, SortAboutACentreRefusesWhatItCannotDo)
{
    addCurveOps(QStringLiteral("C"), {{1, 0, 0}, {0, 1, 0}});
    struct Row {
        const char *wpl, *rot, *x, *name, *message;
    };
    const Row rows[] = {
        {"XY", "0", "0", "NOPE", "is not in the document"},
        {"XY", "0", "2*", "C", "cannot be evaluated"},
        {"XY", "", "0", "C", "cannot be evaluated"},
        {"QQ", "0", "0", "C", "Unknown work plane"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        EXPECT_FALSE(curveops::SortToAngle(r.wpl, r.rot, r.x, "0", r.name));
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(r.message)));
        EXPECT_EQ(xyOf(QStringLiteral("C")), SortXY({{1, 0}, {0, 1}}));
        EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("C")}));
    }
}

TEST_F(PointSortingTest, AStartOnAPointPutsItFirstInEveryPlane)
{
    // 36 points 10 degrees apart on a circle of radius 10, stored shuffled, in each work plane at
    // a level across it; sorted from a start on point k, a hair above or below it (within the
    // key's rounding: still on it), and clearly above (k comes last) or below (k comes first).
    // The order follows from the points' exact angles 10 j; their computed angles differ from
    // them in the last digits (30 degrees comes out as 29.9999999996, 0 as 359.99999999999...).
    const double cx = 2, cy = -3, level = 7;
    std::vector<int> shuffled(36);
    for (int j = 0; j < 36; ++j)
        shuffled[static_cast<size_t>(j)] = (j * 13 + 5) % 36;
    const struct {
        const char* plane;
        int a, b, c; // where the plane's first and second coordinate and the level go in (x, y, z)
    } planes[] = {{"XY", 0, 1, 2}, {"YZ", 1, 2, 0}, {"ZX", 2, 0, 1}};
    const struct {
        double offset;
        bool pointFirst;
    } starts[] = {{0, true}, {1e-9, true}, {-1e-9, true}, {1e-4, false}, {-1e-4, true}};
    for (const auto& pl : planes) {
        for (bool aboutCentre : {false, true}) {
            // SortAng turns about the plane's origin, SortToAngle about the centre given.
            const double ca = aboutCentre ? cx : 0, cb = aboutCentre ? cy : 0;
            std::vector<std::array<double, 3>> pts;
            for (int j : shuffled) {
                std::array<double, 3> p {};
                p[static_cast<size_t>(pl.a)] = ca + 10 * std::cos(j * 10 * M_PI / 180);
                p[static_cast<size_t>(pl.b)] = cb + 10 * std::sin(j * 10 * M_PI / 180);
                p[static_cast<size_t>(pl.c)] = level;
                pts.push_back(p);
            }
            const auto angleIndex = [&](const plotwerk::Point& p) {
                const double v[3] = {p.x, p.y, p.z};
                const double deg = std::atan2(v[pl.b] - cb, v[pl.a] - ca) * 180 / M_PI;
                return static_cast<int>(std::lround((deg < 0 ? deg + 360 : deg) / 10)) % 36;
            };
            core::CurrentWorkPlane = QString::fromLatin1(pl.plane);
            for (int k = 0; k < 36; ++k) {
                for (const auto& s : starts) {
                    SCOPED_TRACE(testing::Message() << pl.plane << (aboutCentre ? " SortToAngle" : " SortAng")
                                                    << " from " << k * 10 << " + " << s.offset);
                    const double start = k * 10 + s.offset;
                    addCurveOps(QStringLiteral("C"), pts);
                    std::vector<plotwerk::Point> sorted;
                    if (aboutCentre) {
                        ASSERT_TRUE(curveops::SortToAngle(QString::fromLatin1(pl.plane), QString::number(start, 'g', 17),
                                                          QString::number(cx), QString::number(cy), QStringLiteral("C")));
                        sorted = d.GetPSeq()->points();
                    } else {
                        ASSERT_TRUE(curveops::SortAng(start, false, QStringLiteral("R"), &sorted));
                    }
                    ASSERT_EQ(sorted.size(), 36u);
                    std::vector<int> got, want;
                    for (const plotwerk::Point& p : sorted)
                        got.push_back(angleIndex(p));
                    for (int i = 0; i < 36; ++i)
                        want.push_back((k + i + (s.pointFirst ? 0 : 1)) % 36);
                    EXPECT_EQ(got, want);
                }
            }
        }
    }
    // A direction a hair below the first axis (the point at 360 degrees of a generated circle)
    // is the direction 0: from a start of 0 it comes first, not a turn later.
    core::CurrentWorkPlane = QStringLiteral("XY");
    const double y360 = 10 * std::sin(2 * M_PI);
    ASSERT_LT(y360, 0);
    EXPECT_NEAR(curveops::AngleSortKey(10, y360, 0), 0, 1e-12);
    addCurveOps(QStringLiteral("G"), {{0, 10, 0}, {10, y360, 0}, {-10, 0, 0}});
    std::vector<plotwerk::Point> sorted;
    ASSERT_TRUE(curveops::SortAng(0, false, QStringLiteral("R"), &sorted));
    EXPECT_EQ(sortedXY(sorted), SortXY({{10, y360}, {0, 10}, {-10, 0}}));
    ASSERT_TRUE(curveops::SortToAngle(QStringLiteral("XY"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("G")));
    EXPECT_EQ(xyOf(QStringLiteral("G")), SortXY({{10, y360}, {0, 10}, {-10, 0}}));
}
