// The main program's point collection: records, extents, text files and engine round trips.
#include "EngineTest.h"

#include "engine/ExchangePaths.h"
#include "engine/Points.h"

#include <stdexcept>

namespace {

class PointsTest : public EngineTest {};

TEST_F(PointsTest, RecordsKeysAndExtents)
{
    core::Points pts;
    double e[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(pts.FGEX(e[0], e[1], e[2], e[3], e[4], e[5]));
    EXPECT_EQ(e[0], 7);
    const auto first = pts.Add(1, 5, -2, 0, 0, 1, 0, 0, 0);
    pts.Add(3, -1, 0, 0, 0, 1, 0, 0, 0, QStringLiteral("P2"));
    EXPECT_EQ(pts.Count(), 2);
    EXPECT_EQ(pts.Item(1), first);
    EXPECT_EQ(pts.Item(QStringLiteral("p2"))->X, 3);
    EXPECT_THROW(pts.Add(0, 0, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("P2")), std::invalid_argument);
    EXPECT_EQ(pts.Count(), 2);
    ASSERT_TRUE(pts.FGEX(e[0], e[1], e[2], e[3], e[4], e[5]));
    EXPECT_EQ(std::vector<double>(e, e + 6), (std::vector<double>{1, 3, -1, 5, -2, 0}));
    first->X = 9; // the stored record itself
    EXPECT_EQ(pts.Item(1)->X, 9);
    pts.Remove(1);
    EXPECT_EQ(pts.Item(1)->X, 3);
    EXPECT_THROW(pts.Item(2), std::out_of_range);
    EXPECT_THROW(pts.Remove(QStringLiteral("nope")), std::out_of_range);
}

TEST_F(PointsTest, InvertAndRotate)
{
    core::Points pts;
    pts.Add(1, 0, 7, 1, 0, 1, 0, 0, 0);
    pts.InvertNormals();
    EXPECT_EQ(pts.Item(1)->u, -1);
    pts.InvertNormals();
    EXPECT_EQ(pts.Item(1)->w, 1);
    pts.Rotate(90);
    const auto p = pts.Item(1);
    EXPECT_NEAR(p->X, 0, 1e-9);
    EXPECT_NEAR(p->Y, 1, 1e-9);
    EXPECT_EQ(p->Z, 7);
    EXPECT_NEAR(p->u, 0, 1e-9);
    EXPECT_NEAR(p->v, 1, 1e-9);
    EXPECT_EQ(p->w, 1);
}

TEST_F(PointsTest, TextFiles)
{
    core::Points pts;
    pts.Add(1, 2, 3, 0, 0, 1, 0.5, 0.02, -0.02);
    pts.Add(4, 5, 6, 0, 0, 1, 0, 0, 0);
    const QString path = workDir() + QStringLiteral("/pts.txt");
    ASSERT_TRUE(pts.CreaTXT(path, 1, QStringLiteral("MEAS"), true));
    EXPECT_EQ(readFile(path), "$ELE (NAM=MEAS,TYP=APT, FLD=(X,Y,Z))\r\n"
                              "    1.00000,     2.00000,     3.00000\r\n"
                              "    4.00000,     5.00000,     6.00000\r\n$END\r\n");
    ASSERT_TRUE(pts.CreaTXT(path, 0, QString(), true));
    EXPECT_TRUE(readFile(path).startsWith("    1.00000,     2.00000,     3.00000,     0.00000,     0.00000,     1.00000,"
                                          "     0.50000,     0.02000,    -0.02000\r\n"));
    ASSERT_TRUE(pts.CreaTXT(path, 2, QString(), true));
    EXPECT_TRUE(readFile(path).isEmpty());
    EXPECT_FALSE(pts.CreaTXT(workDir() + QStringLiteral("/none.txt"), 0, QString(), false));
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/none.txt")));
}

TEST_F(PointsTest, EngineRoundTripsAppendTheirResult)
{
    core::Points circle;
    for (int k = 0; k < 24; ++k)
        circle.Add(10 * std::cos(k * M_PI / 12), 10 * std::sin(k * M_PI / 12), 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(circle.CreaTXT(paths().inputFile(), 1, QStringLiteral("C"), true));
    core::Points normals;
    normals.Add(0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(normals.CurveCalcNor(QStringLiteral("XY"), QStringLiteral("Y"), 0.001));
    ASSERT_EQ(normals.Count(), 25) << "appended after what was there";
    EXPECT_NEAR(std::fabs(normals.Item(2)->u), 1, 1e-5);

    // Comparison: column 8 into the chosen field only.
    core::Points bigger;
    for (int k = 0; k < 24; ++k)
        bigger.Add(10.5 * std::cos(k * M_PI / 12), 10.5 * std::sin(k * M_PI / 12), 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(bigger.CreaTXT(paths().inputFile(), 1, QStringLiteral("MEAS"), true));
    ASSERT_TRUE(circle.CreaTXT(paths().inputFile(), 1, QStringLiteral("NOM"), false));
    core::Points ut;
    ASSERT_TRUE(ut.CurveComp(QStringLiteral("XY"), QStringLiteral("Y"), QStringLiteral("UT")));
    ASSERT_EQ(ut.Count(), 24);
    EXPECT_NEAR(std::fabs(ut.Item(1)->UT), 0.5, 1e-3);
    EXPECT_EQ(ut.Item(1)->d, 0);
    EXPECT_EQ(ut.Item(1)->LT, 0);
    core::Points none;
    ASSERT_TRUE(none.CurveComp(QStringLiteral("XY"), QStringLiteral("Y"), QStringLiteral("X")));
    EXPECT_EQ(none.Count(), 0);

    // A refused run appends nothing and says why.
    EXPECT_FALSE(none.CurveBF(QStringLiteral("??"), QStringLiteral("Y"), "Y", "Y", "Y"));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
