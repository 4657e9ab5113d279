// Helix normals and the helix, cylinder and cone developments, on synthetic surfaces.
#include "ZolvaneTest.h"

#include "ElementStore.h"
#include "StoreTestHelpers.h"

#include "platform/msgbox/MsgBox.h"

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>

using plotwerk::ElementStore;
using plotwerk::Point;

namespace {

using namespace storetest;
using Vec3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;

// Reaches the helix-normal helpers of the store.
class Probe : public ElementStore {
public:
    using ElementStore::vec3D;
    using ElementStore::vec3D_AX;
};

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec3 unit(const Vec3& a)
{
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / l, a[1] / l, a[2] / l};
}

class DevelopmentsTest : public ZolvaneTest {
protected:
    Probe store;
    platform::MsgBoxRecorder boxes;
    std::mt19937 gen{2024};

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); }
    void curve(const std::vector<Point>& pts) { loadPoints(store, pts); }
    const Point& pt(int i) { return store.GetPSeq()->Item(i); }
};

// Transverse section: the helicoid swept by a profile through (px, py) with the in-plane
// normal n; its normal is the cross product of the profile tangent and the sweep tangent.
TEST_F(DevelopmentsTest, TransverseNormalIsTheHelicoidNormal)
{
    for (int k = 0; k < 500; ++k) {
        const double r = uniform(0.5, 80), phi = uniform(0, 360), turn = uniform(0, 360);
        const double px = r * std::cos(phi * kPi / 180), py = r * std::sin(phi * kPi / 180);
        const double u = std::cos(turn * kPi / 180), v = std::sin(turn * kPi / 180);
        const double pitch = uniform(5, 400) * (k % 3 == 0 ? -1 : 1);
        const bool right = k % 2 == 0;
        const double h = (right ? 1 : -1) * std::fabs(pitch) / (2 * kPi);
        const Vec3 alongProfile{-v, u, 0};
        const Vec3 alongSweep{-py, px, h};
        Vec3 n = unit(cross(alongProfile, alongSweep));
        if (n[0] * u + n[1] * v < 0)
            n = {-n[0], -n[1], -n[2]};
        double o1 = 0, o2 = 0, o3 = 0;
        Probe::vec3D(px, py, u, v, right ? QStringLiteral("R") : QStringLiteral("L"), pitch, o1, o2, o3);
        expectNear({o1, o2, o3}, {n[0], n[1], n[2]}, 1e-7, "case " + std::to_string(k));
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DevelopmentsTest, TransverseNormalEdgeCases)
{
    double o1 = 0, o2 = 0, o3 = 42;
    Probe::vec3D(3, 4, 0.6, 0.8, QStringLiteral("R"), 0, o1, o2, o3);
    EXPECT_EQ((V{o1, o2, o3}), (V{0.6, 0.8, 42})) << "pitch 0 copies and leaves the third";
    Probe::vec3D(0, 10, 0, 1, QStringLiteral("R"), 100, o1, o2, o3);
    EXPECT_EQ(o1, 0);
    EXPECT_NEAR(o2, 1, 1e-15);
    EXPECT_NEAR(o3, -6.2832e-10, 0.0001e-10) << "a radial normal stays radial";
    Probe::vec3D(3, 4, 0.6, 0.8, QStringLiteral("R"), 50, o1, o2, o3);
    expectNear({o1, o2}, {0.6, 0.8}, 1e-9);
    EXPECT_LT(std::fabs(o3), 1e-9);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A failing computation says so and leaves the outputs.
    o1 = o2 = o3 = 7;
    const double nan = std::nan("");
    Probe::vec3D(3, 4, 0.6, 0.8, QStringLiteral("R"), nan, o1, o2, o3);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Some Error in vec3D"));
    Probe::vec3D_AX(3, 0.6, 0.8, QStringLiteral("R"), nan, o1, o2, o3);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Some Error in vec3D_AX"));
    EXPECT_EQ((V{o1, o2, o3}), (V{7, 7, 7}));
}

// Axial section: (s along the radius, u along the axis, v across); the helicoid through the
// point turns the section about the axis while it rises.
TEST_F(DevelopmentsTest, AxialNormalIsTheHelicoidNormal)
{
    for (int k = 0; k < 500; ++k) {
        const double s = uniform(0.5, 80), turn = uniform(0, 360);
        const double u = std::cos(turn * kPi / 180), v = std::sin(turn * kPi / 180);
        const double pitch = uniform(5, 400) * (k % 3 == 0 ? -1 : 1);
        const bool right = k % 2 == 0;
        const double h = (right ? 1 : -1) * std::fabs(pitch) / (2 * kPi);
        // Frame (axial, radial, tangential) is right-handed.
        const Vec3 alongProfile{-v, u, 0};
        const Vec3 alongSweep{h, 0, s};
        Vec3 n = unit(cross(alongProfile, alongSweep));
        if (n[0] * u + n[1] * v < 0)
            n = {-n[0], -n[1], -n[2]};
        double o1 = 0, o2 = 0, o3 = 0;
        Probe::vec3D_AX(s, u, v, right ? QStringLiteral("R") : QStringLiteral("L"), pitch, o1, o2, o3);
        expectNear({o1, o2, o3}, {n[0], n[1], n[2]}, 1e-7, "case " + std::to_string(k));
    }
    double o1 = 5, o2 = 5, o3 = 5;
    Probe::vec3D_AX(10, 0, 1, QStringLiteral("R"), 30, o1, o2, o3);
    EXPECT_EQ(o1, 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DevelopmentsTest, NormalsOfAllThreeAxesAgree)
{
    // The same point and normal about Z, X and Y (coordinates taken cyclically).
    const double p = 3, q = -7, c = 2, m = 0.28, n = -0.96;
    for (const char* section : {"TR", "AX"}) {
        curve({Point{p, q, c, m, n, 0}});
        store.IJtoIJK(60, QStringLiteral("R"), QStringLiteral("Z"), QLatin1String(section));
        const V z = nor(pt(1));
        curve({Point{c, p, q, 0, m, n}});
        store.IJtoIJK(60, QStringLiteral("R"), QStringLiteral("X"), QLatin1String(section));
        EXPECT_EQ(nor(pt(1)), (V{z[2], z[0], z[1]})) << section;
        curve({Point{q, c, p, n, 0, m}});
        store.IJtoIJK(60, QStringLiteral("R"), QStringLiteral("Y"), QLatin1String(section));
        EXPECT_EQ(nor(pt(1)), (V{z[1], z[2], z[0]})) << section;
        EXPECT_EQ(pos(pt(1)), (V{q, c, p})) << "positions never change";
        EXPECT_NEAR(z[0] * z[0] + z[1] * z[1] + z[2] * z[2], 1, 1e-12);
    }
    curve({Point{p, q, c, 0.6, 0.8, 0.5}});
    store.IJtoIJK(0, QStringLiteral("R"));
    EXPECT_EQ(nor(pt(1)), (V{0.6, 0.8, 0}));
    store.SetLine(1, p, q, c, m, n, 0.5, 0, 0, 0);
    store.IJtoIJK(60, QStringLiteral("R"), QStringLiteral("Z"), QStringLiteral("tr"));
    store.IJtoIJK(60, QStringLiteral("R"), QStringLiteral("z"), QStringLiteral("TR"));
    EXPECT_EQ(nor(pt(1)), (V{m, n, 0.5}));
    curve({});
    EXPECT_THROW(store.IJtoIJK(60, QStringLiteral("R")), std::out_of_range);
}

TEST_F(DevelopmentsTest, SpiCorMovesAlongTheHelix)
{
    curve({Point{10, 0, 2.5, 1, 0, 0}, Point{0, 0, 5, 1, 0, 0}});
    store.SpiCor(10, QStringLiteral("R"), 0);
    expectNear(pos(pt(1)), {0, -10, 0}, 1e-8);
    expectNear(nor(pt(1)), {0, -1, 0}, 1e-9);
    EXPECT_EQ(pos(pt(2)), (V{0, 0, 0})) << "a point on the axis keeps its place";
    curve({Point{10, 0, 2.5, 1, 0, 0}});
    store.SpiCor(10, QStringLiteral("L"), 0);
    expectNear(pos(pt(1)), {0, 10, 0}, 1e-8);
    EXPECT_THROW(store.SpiCor(0, QStringLiteral("R"), 0), std::invalid_argument);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Points of a helix about Z: radius r, `step` degrees apart, rising `pitch` per turn;
// clockwise when `step` is negative.
std::vector<Point> helix(double r, double start, double step, int count, double pitch, double z0)
{
    std::vector<Point> pts;
    for (int i = 0; i < count; ++i) {
        const double a = (start + i * step) * kPi / 180;
        pts.push_back(Point{r * std::cos(a), r * std::sin(a), z0 + std::fabs(i * step) / 360 * pitch,
                            std::cos(a), std::sin(a), 0});
    }
    return pts;
}

TEST_F(DevelopmentsTest, DevelopSpiralUnrollsBothSensesAndManyTurns)
{
    curve({Point{1, 0, 0}, Point{0, 1, 1}, Point{-1, 0, 2}, Point{0, -1, 3}, Point{1, 0, 4}});
    store.DevelopSpiral();
    for (int i = 1; i <= 5; ++i)
        expectNear(pos(pt(i)), {90.0 * (i - 1), i - 1.0, 0}, 1e-9, "point " + std::to_string(i));
    curve({Point{1, 0, 0}, Point{0, -1, 1}, Point{-1, 0, 2}, Point{0, 1, 3}, Point{1, 0, 4}});
    store.DevelopSpiral();
    for (int i = 1; i <= 5; ++i)
        expectNear(pos(pt(i)), {90.0 * (i - 1), i - 1.0, 0}, 1e-9, "clockwise point " + std::to_string(i));

    for (double step : {7.3, -7.3}) {
        const auto pts = helix(25, 33, step, 150 * 50, 3, -4); // 150 turns
        curve(pts);
        store.DevelopSpiral();
        for (int i = 1; i <= static_cast<int>(pts.size()); i += 97) {
            const double travelled = std::fabs((i - 1) * step);
            ASSERT_NEAR(pt(i).x, travelled, 1e-6) << step << " point " << i;
            ASSERT_NEAR(pt(i).y, travelled / 360 * 3, 1e-9) << step << " point " << i;
        }
        curve(pts);
        store.DevelopSpiral(3);
        double worst = 0;
        for (const Point& p : store.GetPSeq()->points()) {
            worst = std::max(worst, std::fabs(p.d));
            ASSERT_EQ(nor(p), (V{0, 1, 0}));
            ASSERT_EQ(p.y, 0);
        }
        EXPECT_LT(worst, 1e-8) << "a helix of the nominal lead has no lead deviation";
        EXPECT_EQ(pt(2).z, pts[1].z);
    }
    curve({});
    EXPECT_THROW(store.DevelopSpiral(), std::out_of_range);
}

TEST_F(DevelopmentsTest, DevelopSpiralZStraightensItsHelix)
{
    double pitch = 0;
    curve({Point{0, 3, 0}, Point{3, 0, 1}});
    store.DevelopSpiralZ(pitch);
    EXPECT_EQ(pitch, 999999);
    expectNear({pt(1).x, pt(1).y}, {-3, 0}, 1e-8);

    // A helix that turns clockwise while it rises becomes a line at 180 degrees.
    pitch = 12;
    curve(helix(8, 70, -11, 200, 12, 5));
    store.DevelopSpiralZ(pitch);
    EXPECT_EQ(pitch, 12);
    for (const Point& p : store.GetPSeq()->points()) {
        ASSERT_NEAR(p.x, -8, 1e-6);
        ASSERT_NEAR(p.y, 0, 1e-6);
        ASSERT_NEAR(p.U, -1, 1e-6) << "the normal turns with the point";
    }
}

TEST_F(DevelopmentsTest, ConePointsGoToOneHeight)
{
    double angle = 90;
    curve({Point{1, 0, 1}, Point{0, 0, 3}});
    store.ADJCON(angle, QStringLiteral("Z"), 0, 0, 0);
    expectNear(pos(pt(1)), {2, 0, 0}, 1e-9);
    EXPECT_EQ(pos(pt(2)), (V{0, 0, 0})) << "a point on the axis only takes the height";
    curve({Point{1, 0, 1}});
    store.ADJCON(angle, QStringLiteral("-Z"), 0, 0, 0);
    EXPECT_EQ(angle, -90);
    expectNear(pos(pt(1)), {0, 0, 0}, 1e-9);

    // A cone about an axis parallel to X through (y, z) = (2, -1), half angle 20 degrees,
    // widening with x ("-"): every point lands on the circle of the cone at x = 10.
    angle = 40;
    std::vector<Point> pts;
    const double t = std::tan(20 * kPi / 180);
    for (int i = 0; i < 60; ++i) {
        const double x = uniform(1, 30), a = uniform(0, 2 * kPi);
        pts.push_back(Point{x, 2 + x * t * std::cos(a), -1 + x * t * std::sin(a), 0.3, 0.4, 0.5});
    }
    curve(pts);
    store.ADJCON(angle, QStringLiteral("-X"), 10, 2, -1);
    EXPECT_EQ(angle, -40);
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pt(static_cast<int>(i) + 1);
        ASSERT_EQ(p.x, 10);
        ASSERT_NEAR(std::hypot(p.y - 2, p.z + 1), 10 * t, 1e-9);
        ASSERT_NEAR(std::atan2(p.z + 1, p.y - 2), std::atan2(pts[i].z + 1, pts[i].y - 2), 1e-12);
        ASSERT_EQ(nor(p), (V{0.3, 0.4, 0.5}));
    }
    store.ADJCON(angle, QStringLiteral("Q"), 0, 0, 0);
    EXPECT_EQ(pt(1).x, 10);
}

TEST_F(DevelopmentsTest, CylinderPointsTurnIntoOneHalfPlane)
{
    curve({Point{1, 1, 0, 1, 0, 0}});
    store.ADJCYL(QStringLiteral("Z"), 0, QStringLiteral("R"), 0);
    expectNear(pos(pt(1)), {std::sqrt(2.0), 0, 0}, 1e-9);
    expectNear(nor(pt(1)), {std::sqrt(0.5), -std::sqrt(0.5), 0}, 1e-9);
    const struct {
        Point p;
        double plane;
        const char* hand;
        V result;
    } cases[] = {
        {Point{1, 1, 0}, 0, "R", {std::sqrt(2.0), 0, -0.5}},
        {Point{1, 1, 0}, 0, "L", {std::sqrt(2.0), 0, 0.5}},
        {Point{0, 1, 0}, 0, "R", {1, 0, 3}},  // rot 270, not -90
        {Point{std::cos(300 * kPi / 180), std::sin(300 * kPi / 180), 0}, 90, "R", {0, 1, 150.0 / 360 * 4}},
    };
    for (const auto& c : cases) {
        curve({c.p});
        store.ADJCYL(QStringLiteral("Z"), 4, QLatin1String(c.hand), c.plane);
        expectNear(pos(pt(1)), c.result, 1e-7, c.hand); // 2 pi is written 6.2831852
    }

    // A cylinder of radius 5 about Y: every point ends at the angle 120 of the ZX plane.
    std::vector<Point> pts;
    for (int i = 0; i < 80; ++i) {
        const double a = uniform(0, 2 * kPi);
        pts.push_back(Point{5 * std::sin(a), uniform(-9, 9), 5 * std::cos(a), std::sin(a), 0, std::cos(a)});
    }
    curve(pts);
    store.ADJCYL(QStringLiteral("Y"), 0, QStringLiteral("R"), 120);
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pt(static_cast<int>(i) + 1);
        ASSERT_NEAR(p.z, 5 * std::cos(120 * kPi / 180), 1e-8);
        ASSERT_NEAR(p.x, 5 * std::sin(120 * kPi / 180), 1e-8);
        ASSERT_NEAR(p.w * p.x - p.U * p.z, 0, 1e-8) << "the radial normal stays radial";
        ASSERT_EQ(p.y, pts[i].y);
    }
    curve({});
    store.ADJCYL(QStringLiteral("Z"), 4, QStringLiteral("R"), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
