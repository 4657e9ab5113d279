// Lift laws of cam profiles, checked against closed forms of circles and single points.
#include "CurveOpsTest.h"

#include "curveops/CamLaws.h"
#include "drawcontrol/PlaneAxes.h"

namespace {

class CamLawsTest : public CurveOpsTest {
protected:
    // A profile of one point with a normal; current afterwards.
    void addCamPoint(const QString& name, double x, double y, double z, double u, double v, double w)
    {
        addCurveOps(name, {{x, y, z}});
        plotwerk::Point& p = d.GetPSeq()->points()[0];
        p.U = u;
        p.V = v;
        p.w = w;
    }
    std::vector<plotwerk::Point> lawOf(const QString& name)
    {
        return d.LoadPseqName(name) ? d.GetPSeq()->points() : std::vector<plotwerk::Point>{};
    }
};

} // namespace

TEST_F(CamLawsTest, DirectLawOfAnOffCentreCircleFollowsItsClosedForm)
{
    // Circle of radius 10 about (2, 0): the ray at angle phi meets it at
    // r = 2 cos(phi) + sqrt(100 - 4 sin^2(phi)).
    std::vector<std::array<double, 3>> pts;
    for (int k = 0; k < 720; ++k) {
        const double t = 2 * M_PI * k / 720.0 + 0.001;
        pts.push_back({2 + 10 * std::cos(t), 10 * std::sin(t), 1.5});
    }
    addCurveOps(QStringLiteral("CAM"), pts);
    ASSERT_TRUE(curveops::CreateLow(QStringLiteral("CAM_DL"), 360, 0));
    const std::vector<plotwerk::Point> law = lawOf(QStringLiteral("CAM_DL"));
    ASSERT_EQ(law.size(), pts.size());
    for (size_t k = 0; k < law.size(); ++k) {
        const double phi = law[k].x * M_PI / 180;
        const double s = std::sin(phi);
        EXPECT_NEAR(law[k].y, 2 * std::cos(phi) + std::sqrt(100 - 4 * s * s), 1e-9) << k;
        EXPECT_EQ(law[k].z, 1.5);
        if (k > 0) {
            EXPECT_GT(law[k].x, law[k - 1].x) << "ascending angle";
        }
    }
    EXPECT_EQ(main.active, QStringLiteral("CAM_DL"));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
}

TEST_F(CamLawsTest, DirectLawAnglesAndExtents)
{
    struct Row {
        double x, y, xExt, start, h, r;
        const char* what;
    };
    const Row rows[] = {
        {0, 10, 360, 0, 90, 10, "(0, 10) gives (90, 10)"},
        {0, 10, 720, 0, 180, 10, "XExt 720 doubles h"},
        {10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4), 360, 90, 315, 10, "the window's default start 90"},
        {10 * std::cos(350 * M_PI / 180), 10 * std::sin(350 * M_PI / 180), 360, -30, 20, 10,
         "start -30 is 330: 350 lies 20 on"},
        {10 * std::cos(10 * M_PI / 180), 10 * std::sin(10 * M_PI / 180), 360, 390, 340, 10,
         "start 390 is 30: 10 lies 340 on"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        addCamPoint(QStringLiteral("P"), r.x, r.y, 4, 0, 0, 0);
        ASSERT_TRUE(curveops::CreateLow(QStringLiteral("LAW"), r.xExt, r.start));
        const std::vector<plotwerk::Point> law = lawOf(QStringLiteral("LAW"));
        ASSERT_EQ(law.size(), 1u);
        EXPECT_NEAR(law[0].x, r.h, 1e-9);
        EXPECT_NEAR(law[0].y, r.r, 1e-9);
        EXPECT_EQ(law[0].z, 4);
    }
}

TEST_F(CamLawsTest, FlatFollowerTakesTheFootOfTheFace)
{
    struct Row {
        const char* plane;
        std::array<double, 3> pos, normal;
        double start, h, r;
        const char* what;
    };
    const Row rows[] = {
        {"XY", {10, 10, 0}, {1, 1, 0}, 0, 45, 10 * std::sqrt(2.0), "(10, 10) with normal (1, 1)"},
        {"XY", {10, 5, 0}, {0, 1, 0}, 0, 90, 5, "normal along an axis"},
        {"XY", {3, 7, 0}, {1, 0, 0}, 0, 0, 3, "normal along the other axis"},
        {"XY", {10, 5, 0}, {0, 1, 0}, -30, 120, 5, "start -30 works as 330"},
        {"YZ", {0, 10, 5}, {0, 0, 1}, 90, 0, 5, "YZ: foot at polar angle 90, start 90"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addCamPoint(QStringLiteral("P"), r.pos[0], r.pos[1], r.pos[2], r.normal[0], r.normal[1], r.normal[2]);
        ASSERT_TRUE(curveops::CreateLowF(QStringLiteral("LAW"), 360, r.start));
        const std::vector<plotwerk::Point> law = lawOf(QStringLiteral("LAW"));
        ASSERT_EQ(law.size(), 1u);
        const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(core::CurrentWorkPlane);
        EXPECT_NEAR(law[0].*(ax.p), r.h, 1e-9);
        EXPECT_NEAR(law[0].*(ax.q), r.r, 1e-9);
    }
}

TEST_F(CamLawsTest, FlatFollowerWithANullNormalLeavesTheStoreUnchanged)
{
    addCurveOps(QStringLiteral("LAW"), {{1, 1, 1}});
    addCamPoint(QStringLiteral("P"), 10, 5, 0, 0, 0, 1);
    main.active = QStringLiteral("P");
    EXPECT_FALSE(curveops::CreateLowF(QStringLiteral("LAW"), 360, 0));
    EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String("Check vectors")));
    EXPECT_EQ(main.elementNames(), QStringList({QStringLiteral("LAW"), QStringLiteral("P")}));
    EXPECT_EQ(pointNumbersOf(QStringLiteral("LAW")), std::vector<int>({1})) << "the old law stays whole";
    EXPECT_EQ(main.active, QStringLiteral("P"));
}

TEST_F(CamLawsTest, CylinderDevelopmentIsTheArcLength)
{
    // Radius 10 from polar angle 0 to 180 in "YZ"; the point at 90 has x = 7.
    core::CurrentWorkPlane = QStringLiteral("YZ");
    std::vector<std::array<double, 3>> pts;
    for (int deg = 0; deg <= 180; deg += 10)
        pts.push_back({deg == 90 ? 7.0 : 1.0, 10 * std::cos(deg * M_PI / 180), 10 * std::sin(deg * M_PI / 180)});
    addCurveOps(QStringLiteral("CYL"), pts);
    ASSERT_TRUE(curveops::CreateCylLow(QStringLiteral("CYL_CL"), 0));
    const std::vector<plotwerk::Point> law = lawOf(QStringLiteral("CYL_CL"));
    ASSERT_EQ(law.size(), pts.size());
    // YZ puts (r, h, c): h on Y, the profile's x on Z, the radius on X.
    EXPECT_NEAR(law[9].y, 10 * M_PI / 2, 1e-9);
    EXPECT_NEAR(law[9].y, 15.70796, 1e-5);
    EXPECT_EQ(law[9].z, 7);
    EXPECT_NEAR(law[9].x, 10, 1e-12);
    EXPECT_NEAR(law.back().y, 10 * M_PI, 1e-9);
    addCurveOps(QStringLiteral("EMPTY"), {});
    EXPECT_FALSE(curveops::CreateCylLow(QStringLiteral("E_CL"), 0));
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("E_CL")));
}
