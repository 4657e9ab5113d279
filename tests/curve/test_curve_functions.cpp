// Functions 1 to 3 called directly on element lists.
#include "FunctionsTest.h"

#include "curve/functions/F1CalcCurve.h"
#include "curve/functions/F2InvertCurve.h"
#include "curve/functions/F3RadiusCorrection.h"

TEST_F(FunctionsTest, NormalsOfAnOpenCurveByMaterial)
{
    for (char material : {'L', 'R'}) {
        par.material = material;
        setInput(line({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
        ASSERT_TRUE(run(1));
        ASSERT_EQ(rows().size(), 4u);
        for (const Row& r : rows()) {
            EXPECT_NEAR(r.u, 0, 1e-12);
            EXPECT_NEAR(r.v, material == 'L' ? -1 : 1, 1e-12);
            EXPECT_EQ(r.z, 7);
            EXPECT_EQ(r.w, 0.5); // the out-of-plane component stays
        }
    }
}

TEST_F(FunctionsTest, NormalsOfAClosedCurveOutOrIn)
{
    for (bool external : {true, false}) {
        par.closed = true;
        par.external = external;
        setInput(circle(60, 10, 2, 3));
        ASSERT_TRUE(run(1));
        for (const Row& r : rows()) {
            const double outward = ((r.x - 2) * r.u + (r.y - 3) * r.v) / 10;
            EXPECT_NEAR(outward, external ? 1 : -1, 1e-4);
        }
    }
}

TEST_F(FunctionsTest, MinLineSplitsLongGaps)
{
    par.minline = 1;
    setInput(line({{0, 0}, {2.5, 0}, {3.5, 0}}));
    ASSERT_TRUE(run(1));
    std::vector<double> xs;
    for (const Row& r : rows())
        xs.push_back(r.x);
    ASSERT_EQ(xs.size(), 5u); // the gap of exactly 1 stays whole
    EXPECT_DOUBLE_EQ(xs[1], 2.5 / 3);
    EXPECT_DOUBLE_EQ(xs[2], 5.0 / 3);
    EXPECT_EQ(xs[3], 2.5);
    EXPECT_EQ(rows()[1].r, 100); // an inserted point carries the row of its gap's start
    EXPECT_EQ(rows()[2].a, 200);
    EXPECT_EQ(rows()[3].r, 101);

    par.closed = true;
    setInput(line({{0, 0}, {1, 0}, {1, 1}, {0, 1.5}}));
    ASSERT_TRUE(run(1));
    EXPECT_EQ(rows().size(), 6u); // the gaps of 1.118 and 1.5 are halved, the closing one too
    EXPECT_DOUBLE_EQ(rows().back().y, 0.75);
}

TEST_F(FunctionsTest, IntermediatePointsOnTheSpline)
{
    par.intermediate = 1;
    setInput(line({{0, 0}, {1, 1}, {2, 0}}));
    ASSERT_TRUE(run(1));
    ASSERT_EQ(rows().size(), 5u);
    EXPECT_EQ(rows()[1].z, 7);
    EXPECT_EQ(rows()[1].d, 300);
    EXPECT_EQ(rows()[3].d, 301);

    par.closed = true;
    setInput(line({{0, 0}, {2, 0}, {1, 2}}));
    ASSERT_TRUE(run(1));
    ASSERT_EQ(rows().size(), 6u);
    EXPECT_EQ(rows()[5].r, 102);             // between the third point and the first
    EXPECT_LT(rows()[5].x, 1);
    EXPECT_GT(rows()[5].y, 0);
    EXPECT_NEAR(rows()[4].x, 1, 1e-12);
}

TEST_F(FunctionsTest, DuplicatesAndSortingBeforeNormals)
{
    par.closed = true;
    PointList ring = circle(30, 4);
    ring.push_back(ring.front()); // the last point repeats the first
    setInput(ring);
    ASSERT_TRUE(run(1));
    EXPECT_EQ(rows().size(), 30u);

    par.closed = false;
    par.sort = true;
    setInput(line({{0, 0}, {2, 0}, {1, 0}, {3, 0}, {4, 0}}));
    ASSERT_TRUE(run(1));
    EXPECT_EQ(rows()[1].x, 1);
    EXPECT_EQ(rows()[1].r, 102); // the row moved with its point
    EXPECT_EQ(logCount("sorting the points"), 1);
}

TEST_F(FunctionsTest, OtherPlanesKeepTheirOwnColumns)
{
    par.plane = PlaneYZ;
    inputs.assign(1, Element {"IN", "APT", "X,Y,Z", {}, 9});
    for (int i = 0; i < 4; ++i)
        inputs[0].addRow(Row {9, static_cast<double>(i), 0, 0, 0.25, 0, 0, 0, 0});
    outputs.assign(1, Element());
    ASSERT_TRUE(run(1));
    for (const Row& r : rows()) {
        EXPECT_EQ(r.x, 9);
        EXPECT_EQ(r.u, 0.25);
        EXPECT_NEAR(r.w, -1, 1e-12); // along +y with material L: normals to the right, -z
    }
}

TEST_F(FunctionsTest, FailuresReturnFalse)
{
    setInput(line({{0, 0}, {1, 0}}));
    EXPECT_FALSE(run(1)); // two points carry no spline
    EXPECT_EQ(logCount("Can't calculate cos vectors."), 1);
    EXPECT_EQ(logCount("Error occured in Function calculate"), 1);
    setInput({});
    EXPECT_FALSE(run(3));
    EXPECT_EQ(logCount("Error during calcVectors"), 1);
    par.plane = 0;
    setInput(line({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(run(1));
    EXPECT_EQ(createFunction(9), nullptr);
}

TEST_F(FunctionsTest, InversionOfSequenceAndDirection)
{
    inputs.assign(1, Element {"IN", "APT", "X,Y,Z", {Row {1, 0, 0, 0, 1, 2, 3}, Row {2, 0, 0, 0, 4, 5, 6}, Row {3}}, 9});
    outputs.assign(1, Element());
    par.invertsequence = true;
    ASSERT_TRUE(run(2));
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].x, 3);
    EXPECT_EQ(rows()[2].u, 1);

    par.invertsequence = false;
    par.invertdirection = true;
    par.plane = PlaneYZ;
    ASSERT_TRUE(run(2));
    EXPECT_EQ(rows()[0].u, 1);
    EXPECT_EQ(rows()[0].v, -2);
    EXPECT_EQ(rows()[0].w, -3);
    par.plane = PlaneZX;
    ASSERT_TRUE(run(2));
    EXPECT_EQ(rows()[1].u, -4);
    EXPECT_EQ(rows()[1].v, 5);
    EXPECT_EQ(rows()[1].w, -6);

    inputs[0].rows.clear();
    ASSERT_TRUE(run(2));
    EXPECT_TRUE(rows().empty());
}

TEST_F(FunctionsTest, RadiusCorrectionMovesAlongTheNormals)
{
    par.radiusCorr = 0.5;
    setInput(line({{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(run(3));
    for (const Row& r : rows()) {
        EXPECT_NEAR(r.y, -0.5, 1e-12);
        EXPECT_NEAR(r.v, -1, 1e-12);
        EXPECT_EQ(r.a, 200 + (r.x)); // the value column is carried, not set to the offset
    }

    par.closed = true;
    par.radiusCorr = 2;
    setInput(circle(90, 10));
    ASSERT_TRUE(run(3));
    for (const Row& r : rows())
        EXPECT_NEAR(std::hypot(r.x, r.y), 12, 1e-4);

    par.radiusCorr = 0;
    setInput(circle(90, 10));
    ASSERT_TRUE(run(3));
    EXPECT_NEAR(std::hypot(rows()[5].u, rows()[5].v), 1, 1e-12);
    EXPECT_NEAR(std::hypot(rows()[5].x, rows()[5].y), 10, 1e-12);
}

TEST_F(FunctionsTest, CurvesBeyondSixteenBitCounts)
{
    par.closed = true;
    setInput(circle(70000, 100));
    ASSERT_TRUE(run(1));
    ASSERT_EQ(rows().size(), 70000u);
    const Row& r = rows()[40000];
    EXPECT_NEAR(r.u * r.x + r.v * r.y, 100, 1e-3);
    EXPECT_EQ(r.d, 40300);
}
