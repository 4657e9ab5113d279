// The line workers: parallel, perpendicular, median and tangent lines on the document, per work
// plane, with their refusals.
#include "DerivedTest.h"

#include "derived/LineConstructions.h"
#include "derived/PointConstructions.h"

#include <cmath>

namespace {

class DerivedLinesTest : public DerivedTest {
protected:
    void resetDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        boxes.clear();
    }
};

TEST_F(DerivedLinesTest, ParallelLineAtADistanceAndThroughAnElement)
{
    struct Case {
        const char* what;
        const char* plane;
        std::array<double, 3> at, dir;
        int type;
        const char* distance;
        std::array<double, 3> expectedAt, expectedDir;
    };
    const Case cases[] = {
        {"XY along X, +5 on the left", "XY", {0, 0, 0}, {1, 0, 0}, 0, "5", {0, 5, 0}, {1, 0, 0}},
        {"XY along X, -5 on the right", "XY", {0, 0, 0}, {1, 0, 0}, 0, "-5", {0, -5, 0}, {1, 0, 0}},
        {"XY along Y, +5 is -X", "XY", {0, 0, 0}, {0, 1, 0}, 0, "5", {-5, 0, 0}, {0, 1, 0}},
        {"YZ along Z", "YZ", {0, 1, 2}, {0, 0, 1}, 0, "3", {0, -2, 2}, {0, 0, 1}},
        {"XY: the level Z stays, W across the plane becomes 0", "XY", {0, 0, 7}, {1, 0, 0.5}, 0, "1", {0, 1, 7},
         {1, 0, 0}},
        {"XY direction (3, 4): offset of length 5", "XY", {0, 0, 0}, {3, 4, 0}, 0, "5", {-4, 3, 0}, {3, 4, 0}},
        {"ZX along X: the left is -Z", "ZX", {0, 0, 0}, {1, 0, 0}, 0, "2", {0, 0, -2}, {1, 0, 0}},
        {"type 1 through a circle centre at the line's level, distance ignored", "XY", {0, 0, 7}, {0.6, 0.8, 0.5}, 1,
         "abc", {10, 20, 7}, {0.6, 0.8, 0}},
    };
    for (const Case& c : cases) {
        resetDocument();
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        addLin("L", c.at, c.dir);
        addCir("C", {10, 20, 5}, 4);
        ASSERT_TRUE(derived::MakeParLine(c.type, "P", "L", c.distance, c.type == 1 ? "C" : "")) << c.what;
        const Stored p = stored("P");
        EXPECT_EQ(p.type, QStringLiteral("LIN")) << c.what;
        expectGeometry(p, c.expectedAt, c.expectedDir, 1e-12, c.what);
        EXPECT_EQ(main.active, QStringLiteral("P"));
    }
}

TEST_F(DerivedLinesTest, ParallelLineDistanceWithEitherDecimalSign)
{
    useLocale("de_DE");
    addLin("L", {0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(derived::MakeParLine(0, "P1", "L", "2.5", ""));
    ASSERT_TRUE(derived::MakeParLine(0, "P2", "L", "2,5", ""));
    EXPECT_DOUBLE_EQ(stored("P1").y, 2.5);
    EXPECT_DOUBLE_EQ(stored("P2").y, 2.5);
}

TEST_F(DerivedLinesTest, RefusedParallelLinesBuildNothing)
{
    addLin("L", {0, 0, 0}, {1, 0, 0});
    addLin("UP", {0, 0, 0}, {0, 0, 1});   // no direction in "XY"
    addPnt("P", {1, 1, 0});
    struct Case {
        const char* what;
        int type;
        const char* ref;
        const char* distance;
        const char* through;
        const char* message;   // part of the text shown
    };
    const Case cases[] = {
        {"distance no number", 0, "L", "abc", "", "distance"},
        {"empty distance", 0, "L", "", "", "distance"},
        {"no element to pass through", 1, "L", "0", "", "passes through"},
        {"unknown type", 2, "L", "1", "P", "type 2"},
        {"missing reference", 0, "NOPE", "1", "", "NOPE"},
        {"missing element to pass through", 1, "L", "1", "NOPE", "NOPE"},
        {"reference without direction in the plane", 0, "UP", "1", "", "no direction"},
        {"same, type 1", 1, "UP", "", "P", "no direction"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(derived::MakeParLine(c.type, "R", c.ref, c.distance, c.through)) << c.what;
        EXPECT_FALSE(d.HasPseqName("R")) << c.what;
        ASSERT_EQ(boxes.shown().size(), 1) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromLatin1(c.message))) << c.what << ": "
                                                                                    << qPrintable(boxes.lastPrompt());
    }
    EXPECT_FALSE(derived::MakeParLine(0, "", "L", "1", "")) << "an empty name";
}

TEST_F(DerivedLinesTest, PerpendicularLine)
{
    struct Case {
        const char* what;
        const char* plane;
        std::array<double, 3> refAt, refDir;
        const char* throughType;
        std::array<double, 3> through, expectedAt, expectedDir;
    };
    const Case cases[] = {
        {"XY along X", "XY", {0, 0, 9}, {1, 0, 0}, "PNT", {5, 7, 3}, {5, 7, 9}, {0, -1, 0}},
        {"XY direction (3, 4)", "XY", {0, 0, 0}, {3, 4, 0}, "PNT", {1, 1, 0}, {1, 1, 0}, {0.8, -0.6, 0}},
        {"ZX along Z: Y from the reference", "ZX", {0, 6, 0}, {0, 0, 2}, "PNT", {1, 2, 3}, {1, 6, 3}, {-1, 0, 0}},
        {"YZ along Y", "YZ", {4, 0, 0}, {0, 2, 0}, "PNT", {1, 2, 3}, {4, 2, 3}, {0, 0, -1}},
        {"through a circle centre", "XY", {0, 0, 0}, {1, 0, 0}, "CIR", {2, 3, 0}, {2, 3, 0}, {0, -1, 0}},
        {"through a line's point", "XY", {0, 0, 0}, {1, 0, 0}, "LIN", {4, 4, 0}, {4, 4, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        resetDocument();
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        addLin("REF", c.refAt, c.refDir);
        addGeometry("T", QString::fromLatin1(c.throughType), c.through, {0, 1, 0}, 3);
        ASSERT_TRUE(derived::CreatePerpLine("N", "REF", "T", true)) << c.what;
        const Stored n = stored("N");
        expectGeometry(n, c.expectedAt, c.expectedDir, 1e-12, c.what);
    }
    const int updates = main.listUpdates;
    ASSERT_TRUE(derived::CreatePerpLine("N2", "REF", "T", false));
    EXPECT_EQ(main.listUpdates, updates) << "no tree rebuild without Upd";
    EXPECT_EQ(main.active, QStringLiteral("N2"));
}

TEST_F(DerivedLinesTest, MedianLine)
{
    const double r = 0.70710678, kFar = 180.007 * M_PI / 180;
    struct Case {
        const char* what;
        const char* plane;
        std::array<double, 3> at1, dir1, at2, dir2;
        int opposite;
        std::array<double, 3> expectedAt, expectedDir;
    };
    const Case cases[] = {
        {"parallel", "XY", {0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 0, 0}, 1, {0, 1, 0}, {1, 0, 0}},
        {"slopes 1 and -1", "XY", {0, 0, 0}, {r, r, 0}, {2, 0, 0}, {-r, r, 0}, 0, {1, 1, 0}, {0, 1, 0}},
        {"slopes 1 and -1, opposite", "XY", {0, 0, 0}, {r, r, 0}, {2, 0, 0}, {-r, r, 0}, 1, {1, 1, 0}, {1, 0, 0}},
        {"-1 acts like 0", "XY", {0, 0, 0}, {r, r, 0}, {2, 0, 0}, {-r, r, 0}, -1, {1, 1, 0}, {0, 1, 0}},
        {"ZX parallel, Y of line 1", "ZX", {1, 7, 0}, {0.6, 0, 0.8}, {3, -2, 0}, {0.6, 0, 0.8}, 0, {2, 7, 0},
         {0.6, 0, 0.8}},
        {"height from line 1", "XY", {0, 0, 4}, {1, 0, 0}, {0, 2, 9}, {1, 0, 0}, 0, {0, 1, 4}, {1, 0, 0}},
        // The same lines, the second given the other way: the same median.
        {"crossing, second reversed", "XY", {0, 0, 0}, {0.6, 0.8, 0}, {2, 0, 0}, {0.6, -0.8, 0}, 0, {1, 4.0 / 3, 0},
         {0, 1, 0}},
        {"crossing, second reversed, other", "XY", {0, 0, 0}, {0.6, 0.8, 0}, {2, 0, 0}, {0.6, -0.8, 0}, 1,
         {1, 4.0 / 3, 0}, {1, 0, 0}},
        {"crossing, as drawn", "XY", {0, 0, 0}, {0.6, 0.8, 0}, {2, 0, 0}, {-0.6, 0.8, 0}, 0, {1, 4.0 / 3, 0}, {0, 1, 0}},
        // 0 and 180.007 degrees, 10 apart: the bisector through their crossing 81,851 away, along
        // half the angle between them, the first line's way.
        {"0 and 180.007 deg, YZ", "YZ", {5, 0, 0}, {0, 1, 0}, {5, 0, 10}, {0, std::cos(kFar), std::sin(kFar)}, 0,
         {5, -10 / std::tan(kFar - M_PI), 0}, {0, std::cos((kFar - M_PI) / 2), std::sin((kFar - M_PI) / 2)}},
    };
    for (const Case& c : cases) {
        resetDocument();
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        addLin("L1", c.at1, c.dir1);
        addLin("L2", c.at2, c.dir2);
        ASSERT_TRUE(derived::CreateMidLine("M", "L1", "L2", c.opposite, true)) << c.what;
        const Stored m = stored("M");
        expectGeometry(m, c.expectedAt, c.expectedDir, 1e-7 * (1 + std::abs(c.expectedAt[1])), c.what);
    }

    // A line without direction in the work plane (along its normal) has no median: refused, said.
    resetDocument();
    core::CurrentWorkPlane = QStringLiteral("XY");
    addLin("L1", {0, 0, 0}, {1, 0, 0});
    addLin("UP", {0, 2, 0}, {0, 0, 1});
    boxes.clear();
    EXPECT_FALSE(derived::CreateMidLine("M", "L1", "UP", 0, true));
    EXPECT_FALSE(derived::CreateMidLine("M", "UP", "L1", 0, true));
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.lastPrompt().contains("UP")) << qPrintable(boxes.lastPrompt());
    EXPECT_EQ(names(), (QStringList{"L1", "UP"}));
}

TEST_F(DerivedLinesTest, TangentLinesFromAPointToACircle)
{
    const double c30 = std::sqrt(3.0) / 2;
    addPnt("P", {10, 0, 3});
    addCir("C", {0, 0, 0}, 10);
    ASSERT_TRUE(derived::TanPntCir("P", "C", "T"));
    EXPECT_EQ(names(), (QStringList{"P", "C", "T_1", "T_2"}));
    EXPECT_POSITION(stored("T_1"), 10, 0, 3);
    EXPECT_DIRECTION(stored("T_1"), -c30, -0.5, 0);
    EXPECT_POSITION(stored("T_2"), 10, 0, 3);
    EXPECT_DIRECTION(stored("T_2"), -c30, 0.5, 0);
    EXPECT_EQ(main.active, QStringLiteral("T_2"));

    // "YZ": the turn is in (V, W); the point on the circle gives the tangent both ways.
    core::CurrentWorkPlane = QStringLiteral("YZ");
    addPnt("Q", {8, 0, 5});
    ASSERT_TRUE(derived::TanPntCir("Q", "C", "Y"));
    EXPECT_DIRECTION(stored("Y_1"), 0, 1, 0);
    EXPECT_DIRECTION(stored("Y_2"), 0, -1, 0);
    EXPECT_POSITION(stored("Y_1"), 8, 0, 5);

    // Refused, nothing built: inside, at the centre, no diameter.
    core::CurrentWorkPlane = QStringLiteral("XY");
    addPnt("IN", {1, 1, 0});
    addPnt("CENTRE", {0, 0, 5});
    addCir("FLAT", {20, 0, 0}, 0);
    const QStringList before = names();
    boxes.clear();
    EXPECT_FALSE(derived::TanPntCir("IN", "C", "X"));
    EXPECT_FALSE(derived::TanPntCir("CENTRE", "C", "X"));
    EXPECT_FALSE(derived::TanPntCir("P", "FLAT", "X"));
    EXPECT_EQ(names(), before);
    EXPECT_EQ(boxes.shown().size(), 3);
}

TEST_F(DerivedLinesTest, EveryConstructionKeepsTheLevelOfItsInputInEachPlane)
{
    // Inputs at the level 7.5 across the work plane: every line and point built from them stays
    // at that level, and a line's direction has nothing across the plane.
    struct Plane {
        const char* word;
        int p, q, c;   // indexes of the first, second and across coordinate
    };
    const Plane planes[] = {{"XY", 0, 1, 2}, {"YZ", 1, 2, 0}, {"ZX", 2, 0, 1}};
    const double level = 7.5;
    for (const Plane& pl : planes) {
        SCOPED_TRACE(pl.word);
        resetDocument();
        core::CurrentWorkPlane = QString::fromLatin1(pl.word);
        const auto at = [&](double a, double b, double across) {
            std::array<double, 3> v{};
            v[static_cast<size_t>(pl.p)] = a;
            v[static_cast<size_t>(pl.q)] = b;
            v[static_cast<size_t>(pl.c)] = across;
            return v;
        };
        addLin("L1", at(0, 0, level), at(1, 0, 0));
        addLin("L2", at(0, 4, level), at(1, 1, 0));
        addPnt("P", at(3, 9, level));
        addCir("C", at(-6, 2, level), 4);
        ASSERT_TRUE(derived::MakeParLine(0, "PAR0", "L1", "2", ""));
        ASSERT_TRUE(derived::MakeParLine(1, "PAR1", "L1", "", "P"));
        ASSERT_TRUE(derived::CreatePerpLine("PERP", "L1", "P", false));
        ASSERT_TRUE(derived::CreateMidLine("MID", "L1", "L2", 0, false));
        ASSERT_TRUE(derived::TanPntCir("P", "C", "TAN"));
        ASSERT_TRUE(derived::CreatePerPnt("P", "L2", "FOOT"));
        ASSERT_TRUE(derived::CreateMidPnt("P", "C", "HALF"));
        for (const char* name : {"PAR0", "PAR1", "PERP", "MID", "TAN_1", "TAN_2", "FOOT", "HALF"}) {
            const Stored r = stored(QString::fromLatin1(name));
            ASSERT_TRUE(r.found) << name;
            const double pos[3] = {r.x, r.y, r.z}, dir[3] = {r.u, r.v, r.w};
            EXPECT_EQ(pos[pl.c], level) << name << ": the level across the plane";
            EXPECT_EQ(dir[pl.c], 0) << name << ": no direction across the plane";
        }
        const Stored par = stored("PAR0");
        const double pos[3] = {par.x, par.y, par.z};
        EXPECT_NEAR(pos[pl.q], 2, 1e-12) << "2 on the left of the first axis";
    }
}

} // namespace
