// Radius correction on a helix and helical scans turned into a plane, through the engine.
#include "EngineTest.h"

#include "engine/EngineReport.h"
#include "engine/frmADJCYL.h"
#include "engine/frmRCORHelix.h"

namespace {

class HelixTest : public EngineTest {};

// A transverse profile: a flank-like arc at height z.
void flank(int k, double& x, double& y, double& z, double height)
{
    const double a = 0.2 + 0.02 * k;
    x = 20 * std::cos(a) + 0.5 * k * 0.02;
    y = 20 * std::sin(a);
    z = height;
}

TEST_F(HelixTest, AProfileInItsOwnPlaneStaysAndGetsHelicalNormals)
{
    addCurve(QStringLiteral("PROF"), 40, [](int k, double& x, double& y, double& z) { flank(k, x, y, z, 5); });
    ASSERT_TRUE(frmRCORHelix::RCorHelix(QStringLiteral("PROF"), QStringLiteral("RES"), 10, 0, 5, "R", "L", 0.02));
    const auto src = points(QStringLiteral("PROF"));
    const auto res = points(QStringLiteral("RES"));
    ASSERT_EQ(res.size(), src.size());
    for (size_t i = 0; i < res.size(); ++i) {
        EXPECT_NEAR(res[i].x, src[i].x, 1e-4);
        EXPECT_NEAR(res[i].y, src[i].y, 1e-4);
        EXPECT_NEAR(res[i].z, 5, 1e-9);
        EXPECT_NEAR(std::sqrt(res[i].U * res[i].U + res[i].V * res[i].V + res[i].w * res[i].w), 1, 1e-6);
        EXPECT_GT(std::fabs(res[i].w), 1e-3) << "a normal of the helical surface leaves the plane";
    }
    EXPECT_EQ(main.active, QStringLiteral("RES"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("PROF"), QStringLiteral("RES")})) << "no temporary copy remains";

    // A probe radius moves the points against the 3-D normals, within the plane ZNom.
    ASSERT_TRUE(frmRCORHelix::RCorHelix(QStringLiteral("PROF"), QStringLiteral("R2"), 10, 0.5, 5, "R", "L", 0.02));
    const auto moved = points(QStringLiteral("R2"));
    EXPECT_NEAR(moved[10].z, 5, 1e-9);
    EXPECT_GT(std::hypot(moved[10].x - src[10].x, moved[10].y - src[10].y), 0.1);
}

TEST_F(HelixTest, TheInitialCurveIsTurnedOnlyWhenTheRunSucceeds)
{
    addCurve(QStringLiteral("PROF"), 40, [](int k, double& x, double& y, double& z) { flank(k, x, y, z, 0.1 * k); });
    const auto before = points(QStringLiteral("PROF"));
    core::CurrentWorkPlane = QStringLiteral("QQ"); // refused by the engine
    EXPECT_FALSE(frmRCORHelix::RCorHelix(QStringLiteral("PROF"), QStringLiteral("RES"), 10, 0, 0, "R", "L", 0.02));
    EXPECT_EQ(points(QStringLiteral("PROF"))[5].x, before[5].x);
    EXPECT_EQ(names(), QStringList{QStringLiteral("PROF")});

    core::CurrentWorkPlane = QStringLiteral("XY");
    ASSERT_TRUE(frmRCORHelix::RCorHelix(QStringLiteral("PROF"), QStringLiteral("RES"), 10, 0, 0, "R", "L", 0.02));
    const auto turned = points(QStringLiteral("PROF"));
    double mean = 0;
    for (const auto& p : before)
        mean += p.z / before.size();
    EXPECT_NEAR(turned[5].z, mean, 1e-9) << "turned into the plane at its mean height";
    EXPECT_NEAR(points(QStringLiteral("RES"))[5].z, 0, 1e-9);

    boxes.clear();
    EXPECT_FALSE(frmRCORHelix::RCorHelix(QStringLiteral("PROF"), QStringLiteral("RES"), 0, 0, 0, "R", "L", 0.02));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The lead of the helix must not be 0."));
}

TEST_F(HelixTest, AScanTurnedIntoTheAxialSection)
{
    // Points around Z at their own angles, each at distance r(z) from the axis.
    addCurve(QStringLiteral("SCAN"), 30, [](int k, double& x, double& y, double& z) {
        z = 0.5 * k;
        const double r = 10 + 0.02 * k * k;
        const double a = 0.3 * k;
        x = r * std::cos(a);
        y = r * std::sin(a);
    });
    addCurve(QStringLiteral("SCAN$"), 3, [](int k, double& x, double&, double&) { x = k; });
    core::CurrentWorkPlane = QStringLiteral("ZX");
    ASSERT_TRUE(frmADJCYL::RotateToPlane(QStringLiteral("SCAN"), QStringLiteral("SEC"), "Z", 0, "R", 0, "L", 0));
    const auto sec = points(QStringLiteral("SEC"));
    ASSERT_EQ(sec.size(), 30u);
    for (int k = 0; k < 30; ++k) {
        EXPECT_NEAR(sec[k].x, 10 + 0.02 * k * k, 1e-4) << k;
        EXPECT_NEAR(sec[k].y, 0, 1e-4);
        EXPECT_NEAR(sec[k].z, 0.5 * k, 1e-4) << "no pitch: no axial movement";
        EXPECT_NEAR(std::sqrt(sec[k].U * sec[k].U + sec[k].V * sec[k].V + sec[k].w * sec[k].w), 1, 1e-5);
    }
    EXPECT_EQ(names(), (QStringList{QStringLiteral("SCAN"), QStringLiteral("SCAN$"), QStringLiteral("SEC")}))
        << "the user's element of the temporary's name is untouched and the temporary is gone";
    EXPECT_EQ(points(QStringLiteral("SCAN$")).size(), 3u);
    EXPECT_EQ(main.active, QStringLiteral("SEC"));
    EXPECT_EQ(main.listUpdates, 1);

    // A probe radius moves the section against its normals.
    ASSERT_TRUE(frmADJCYL::RotateToPlane(QStringLiteral("SCAN"), QStringLiteral("SEC2"), "Z", 0, "R", 0, "L", 0.5));
    const auto off = points(QStringLiteral("SEC2"));
    EXPECT_NEAR(std::hypot(off[10].x - sec[10].x, off[10].z - sec[10].z), 0.5, 1e-4);

    EXPECT_EQ(frmADJCYL::PlaneOffset("Y", "XY"), -90);
    EXPECT_EQ(frmADJCYL::PlaneOffset("Z", "ZX"), 0);
    boxes.clear();
    EXPECT_FALSE(frmADJCYL::RotateToPlane(QStringLiteral("NONE"), QStringLiteral("SEC"), "Z", 0, "R", 0, "L", 0));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("There is no element named \"NONE\"."));
}

TEST_F(HelixTest, AHelicalFlankComesBackAsItsSectionAtTheChosenAngle)
{
    // Points of a helical flank about Z (lead 10) at their own angles 0 to 76 degrees: the
    // section at angle 0 is x = r, z = 0.3 k; turned on to 90 degrees it rises a quarter lead.
    core::CurrentWorkPlane = QStringLiteral("ZX");
    const struct {
        const char* hand;
        double sense, planeAngle, rise;
        bool atNinety;
    } cases[] = {{"R", 1, 0, 0, false}, {"L", -1, 0, 0, false}, {"R", 1, 90, 2.5, true}, {"L", -1, 90, -2.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.planeAngle));
        addCurve(QStringLiteral("SCAN"), 20, [&c](int k, double& x, double& y, double& z) {
            const double degrees = 4.0 * k, r = 10 + 0.2 * k;
            x = r * std::cos(degrees * M_PI / 180);
            y = r * std::sin(degrees * M_PI / 180);
            z = 0.3 * k + c.sense * 10 * degrees / 360;
        });
        ASSERT_TRUE(frmADJCYL::RotateToPlane(QStringLiteral("SCAN"), QStringLiteral("SEC"), "Z", 10, QLatin1String(c.hand),
                                             c.planeAngle, "L", 0));
        const auto sec = points(QStringLiteral("SEC"));
        ASSERT_EQ(sec.size(), 20u);
        for (int k = 0; k < 20; ++k) {
            const double r = 10 + 0.2 * k;
            EXPECT_NEAR(c.atNinety ? sec[k].y : sec[k].x, r, 1e-4) << k;
            EXPECT_NEAR(c.atNinety ? sec[k].x : sec[k].y, 0, 1e-4) << k;
            EXPECT_NEAR(sec[k].z, 0.3 * k + c.rise, 1e-4) << k;
            EXPECT_NEAR(std::sqrt(sec[k].U * sec[k].U + sec[k].V * sec[k].V + sec[k].w * sec[k].w), 1, 1e-5);
        }
        EXPECT_NEAR(points(QStringLiteral("SCAN"))[5].y, 11 * std::sin(20 * M_PI / 180), 1e-12) << "the source stays";
    }
}

} // namespace
