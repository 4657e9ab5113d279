// Point transforms, selections and the geometry routines of the control.
#include "ZolvaneTest.h"

#include "ElementStore.h"
#include "StoreTestHelpers.h"

#include "platform/msgbox/MsgBox.h"

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

using plotwerk::ElementStore;
using plotwerk::Point;

namespace {

using namespace storetest;

class TransformsTest : public ZolvaneTest {
protected:
    ElementStore store;
    platform::MsgBoxRecorder boxes;

    void curve(std::initializer_list<Point> pts) { loadPoints(store, pts); }
    const Point& pt(int i) { return store.GetPSeq()->Item(i); }
};

TEST_F(TransformsTest, DeviationsAndTolerancesIntoPositions)
{
    curve({Point{1, 0, 0, 1, 0, 0, 0.1}});
    store.ConvertDevToPoints();
    EXPECT_DOUBLE_EQ(pt(1).x, 1.1);
    curve({Point{1, 0, 0, 1, 0, 0, 0.1}});
    store.ConvertDevToPoints(true);
    EXPECT_DOUBLE_EQ(pt(1).x, 0.9);
    EXPECT_EQ(pt(1).d, 0.1);
    store.ConvertDevToPoints(false, true);
    EXPECT_EQ(pt(1).d, 0);

    curve({Point{0, 1, 1, 0, 1, 1, 0.5, 0.02, -0.02}});
    store.ConvertTolsToPoints(QStringLiteral("XY"), true);
    EXPECT_EQ(pos(pt(1)), (V{0, 1.02, 1}));
    store.ConvertTolsToPoints(QStringLiteral("XY"), false);
    store.ConvertTolsToPoints(QStringLiteral("XY"), false);
    EXPECT_DOUBLE_EQ(pt(1).y, 0.98);
    store.ConvertTolsToPoints(QStringLiteral("YZ"), true);
    EXPECT_DOUBLE_EQ(pt(1).z, 1.02);
    store.ConvertTolsToPoints(QStringLiteral("yz"), true);
    EXPECT_DOUBLE_EQ(pt(1).z, 1.02);
    EXPECT_EQ(pt(1).d, 0.5);

    store.InvertNormals();
    store.InvertDeviations();
    EXPECT_EQ(nor(pt(1)), (V{-0.0, -1, -1}));
    EXPECT_EQ(pt(1).d, -0.5);
    store.SetDoubleProp(QStringLiteral("W"), 2);
    store.InvertAxis();
    EXPECT_EQ(store.GetDoubleProp(QStringLiteral("W")), -2);
    EXPECT_EQ(nor(pt(1)), (V{-0.0, -1, -1})) << "InvertAxis leaves the points";
}

TEST_F(TransformsTest, EmptyElement)
{
    curve({});
    EXPECT_THROW(store.InvertNormals(), std::out_of_range);
    EXPECT_THROW(store.InvertDeviations(), std::out_of_range);
    EXPECT_THROW(store.ConvertDevToPoints(), std::out_of_range);
    EXPECT_THROW(store.ConvertTolsToPoints(QStringLiteral("XY"), true), std::out_of_range);
    store.ShiftPoints(1, 2, 3);
    store.ShiftNor(1);
    store.ShiftNor3D2D(1);
    store.ScalePoints(2, 2, 2);
    store.ShiftToDiam(3);
    store.MirrorPoints(QStringLiteral("X"));
    store.RotatePoints(QStringLiteral("XY"), 30, 1, 1, 1);
    store.ConvertCoord(QStringLiteral("YZ"));
    EXPECT_EQ(store.SelectRadial(QStringLiteral("XY"), 1, 2), 0);
    EXPECT_EQ(store.SelectCartesian(QStringLiteral("X"), 1, 2), 0);
    EXPECT_EQ(store.CountLines(), 0);
}

TEST_F(TransformsTest, ShiftsScaleDiameterMirror)
{
    curve({Point{0, 0, 0, 0, 0.6, 0.8}, Point{0, 0, 0, 3, 4, 0}, Point{1, 1, 1, 0, 0, 0}});
    store.ShiftNor3D2D(1);
    EXPECT_EQ(nor(pt(1)), (V{0, 1, 0}));
    EXPECT_NEAR(pt(1).y, 1 / 0.6, 1e-9);
    EXPECT_EQ(pos(pt(2)), (V{0.6, 0.8, 0})) << "w = 0 moves by exactly the value";
    EXPECT_EQ(pos(pt(3)), (V{1, 1, 1})) << "a zero normal stays";

    curve({Point{1, 2, 3, 0.6, 0.8, 0}});
    store.ShiftNor(10);
    EXPECT_EQ(pos(pt(1)), (V{7, 10, 3}));
    store.ShiftPoints(-7, -10, 1);
    EXPECT_EQ(pos(pt(1)), (V{0, 0, 4}));
    store.ShiftPoints(1, 2, 0);
    store.ScalePoints(2, 2, 1);
    EXPECT_EQ(pos(pt(1)), (V{2, 4, 4}));
    EXPECT_EQ(nor(pt(1)), (V{0.6, 0.8, 0})) << "normals stay";
    store.ScalePoints(3, 1, 0.5, 1, 1, 2);
    EXPECT_EQ(pos(pt(1)), (V{4, 4, 3}));

    curve({Point{6, 8, 2, 1, 0, 0}, Point{0, -1, 0}, Point{0, 0, 0}});
    store.ShiftToDiam(10);
    expectNear(pos(pt(1)), {3, 4, 2}, 1e-9);
    EXPECT_EQ(nor(pt(1)), (V{1, 0, 0}));
    expectNear(pos(pt(2)), {0, -5, 0}, 1e-9);
    EXPECT_EQ(pos(pt(3)), (V{5, 0, 0}));

    curve({Point{1, 2, 3, 4, 5, 6}});
    store.MirrorPoints(QStringLiteral("x"));
    EXPECT_EQ(pos(pt(1)), (V{1, 2, 3}));
    store.MirrorPoints(QStringLiteral("Y"));
    EXPECT_EQ(pos(pt(1)), (V{1, -2, 3}));
    EXPECT_EQ(nor(pt(1)), (V{4, -5, 6}));
    store.MirrorPoints(QStringLiteral("Z"));
    EXPECT_EQ(nor(pt(1)), (V{4, -5, -6}));
}

TEST_F(TransformsTest, RotateAndConvertPlanes)
{
    curve({Point{2, 0, 5, 1, 0, 0}});
    store.RotatePoints(QStringLiteral("XY"), 90, 1, 0, 0);
    expectNear(pos(pt(1)), {1, 1, 5}, 1e-8);
    expectNear(nor(pt(1)), {0, 1, 0}, 1e-8);
    curve({Point{0, 1, 0, 0, 1, 0}});
    store.RotatePoints(QStringLiteral("YZ"), 90);
    expectNear(pos(pt(1)), {0, 0, 1}, 1e-8);
    expectNear(nor(pt(1)), {0, 0, 1}, 1e-8);
    store.RotatePoints(QStringLiteral("ZX"), 90);
    expectNear(pos(pt(1)), {1, 0, 0}, 1e-8);
    const V before = pos(pt(1));
    store.RotatePoints(QStringLiteral("xy"), 90, 5, 5, 5);
    expectNear(pos(pt(1)), before, 1e-12);

    curve({Point{1, 2, 3, 0.6, 0, 0.8, 0.1, 0.2, 0.3}});
    store.ConvertCoord(QStringLiteral("ZX"));
    EXPECT_EQ(pos(pt(1)), (V{3, 1, 0}));
    EXPECT_EQ(nor(pt(1)), (V{0.8, 0.6, 0}));
    EXPECT_EQ(pt(1).LT, 0.3);
    curve({Point{1, 2, 3, 0.6, 0, 0.8}});
    store.ConvertCoord(QStringLiteral("YZ"));
    EXPECT_EQ(pos(pt(1)), (V{2, 3, 0}));
    EXPECT_EQ(nor(pt(1)), (V{0, 0.8, 0}));
    store.ConvertCoord(QStringLiteral("XY"));
    EXPECT_EQ(pos(pt(1)), (V{2, 3, 0}));
}

// The selections keep what the scan that restarts after every removal keeps.
std::vector<Point> restartingScan(std::vector<Point> pts, double (*value)(const Point&), double lo, double hi)
{
    for (size_t n = 0; n < pts.size();) {
        const double v = value(pts[n]);
        if (v < lo || v > hi) {
            pts.erase(pts.begin() + static_cast<long>(n));
            n = 0;
        } else {
            ++n;
        }
    }
    return pts;
}

TEST_F(TransformsTest, SelectionsKeepTheBandInOrder)
{
    curve({Point{0.5, 0, 0}, Point{0, 1.5, 0}, Point{2.5, 0, 0}, Point{2.4, 2.4, 0}, Point{-1, 0, 0},
           Point{0, -2, 0}});
    store.SelectRadial(QStringLiteral("XY"), 1, 2);
    ASSERT_EQ(store.CountLines(), 3);
    EXPECT_EQ(pt(1).y, 1.5);
    EXPECT_EQ(pt(2).x, -1);
    EXPECT_EQ(pt(3).y, -2);

    curve({Point{0, 0, -3}, Point{0, 0, -1}, Point{0, 0, 0.5}, Point{0, 0, -2}});
    store.SelectCartesian(QStringLiteral("Z"), -2, 0);
    ASSERT_EQ(store.CountLines(), 2);
    EXPECT_EQ(pt(1).z, -1);
    EXPECT_EQ(pt(2).z, -2);
    store.SelectCartesian(QStringLiteral("W"), -5, 5);
    EXPECT_EQ(store.CountLines(), 2) << "an unknown word reads 0, inside the band";
    store.SelectCartesian(QStringLiteral("W"), 1, 5);
    EXPECT_EQ(store.CountLines(), 0);

    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-3, 3);
    std::vector<Point> pts(3000);
    for (Point& p : pts)
        p = Point{u(gen), u(gen), u(gen), 0, 0, 0, u(gen)};
    auto load = [&] {
        store.InitPSeq();
        for (const Point& p : pts)
            store.LoadLine(p.x, p.y, p.z, 0, 0, 0, p.d, 0, 0);
    };
    load();
    store.SelectRadial(QStringLiteral("ZX"), 1, 2.5);
    const auto wantR = restartingScan(pts, [](const Point& p) { return std::hypot(p.z, p.x); }, 1, 2.5);
    ASSERT_EQ(store.CountLines(), static_cast<int>(wantR.size()));
    for (size_t i = 0; i < wantR.size(); ++i)
        ASSERT_EQ(pt(static_cast<int>(i) + 1).d, wantR[i].d) << i;
    load();
    store.SelectCartesian(QStringLiteral("Y"), -1, 0.5);
    const auto wantC = restartingScan(pts, [](const Point& p) { return p.y; }, -1, 0.5);
    ASSERT_EQ(store.CountLines(), static_cast<int>(wantC.size()));
    for (size_t i = 0; i < wantC.size(); ++i)
        ASSERT_EQ(pt(static_cast<int>(i) + 1).d, wantC[i].d) << i;
}

TEST_F(TransformsTest, RotationAndLineIntersections)
{
    double x = 9, y = 9, u = 9, v = 9;
    ElementStore::Rot2D(1, 0, 1, 0, x, y, u, v, 1, 0, 90);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(x, -1.02e-11, 0.01e-11) << "pi is written 3.1415926536";
    EXPECT_NEAR(u, 0, 1e-10);
    EXPECT_NEAR(v, 1, 1e-12);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const double inf = std::numeric_limits<double>::infinity();
    store.Rot2D(inf, 0, 1, 0, x, y, u, v, 0, 0, 30);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Some Error in Rot2D"));
    EXPECT_NEAR(y, 2, 1e-12);

    boxes.clear();
    double xi = 7, yi = 7;
    EXPECT_TRUE(store.intlinlin(1, 2, 4, -1, xi, yi));
    EXPECT_EQ(xi, 1);
    EXPECT_EQ(yi, 3);
    EXPECT_FALSE(store.intlinlin(1, 2, 5, 2, xi, yi));
    EXPECT_EQ(xi, 1);

    const struct {
        const char* plane;
        V line1, line2;   // point then direction, x y z u v w
        V result;         // expected XI1, YI1 (7, 7: unchanged)
    } cases[] = {
        {"XY", {0, 0, 0, 1, 1, 0}, {2, 0, 0, -1, 1, 0}, {1, 1}},
        {"xy", {0, 0, 0, 1, 1, 0}, {2, 0, 0, -1, 1, 0}, {7, 7}},
        {"YZ", {9, 0, 0, 0, 1, 1}, {9, 2, 0, 0, -1, 1}, {1, 1}},
        {"ZX", {0, 9, 0, 1, 0, 1}, {4, 9, 0, 1, 0, -1}, {2, 2}},
        {"XY", {3, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 1, 0}, {3, 3}},   // upright first line
        {"XY", {0, 1, 0, 2, 0, 0}, {-4, 0, 0, 0, -2, 0}, {-4, 1}}, // upright second line
        {"XY", {3, 0, 0, 0, 1, 0}, {5, 0, 0, 0, 1, 0}, {7, 7}},   // both upright
        {"XY", {0, 0, 0, 1, 1, 0}, {0, 1, 0, 2, 2, 0}, {7, 7}},   // parallel
    };
    for (const auto& c : cases) {
        xi = yi = 7;
        const auto& a = c.line1;
        const auto& b = c.line2;
        EXPECT_FALSE(store.intlinlin1(QLatin1String(c.plane), a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[1],
                                      b[2], b[3], b[4], b[5], xi, yi)
                         .isValid());
        EXPECT_EQ((V{xi, yi}), c.result) << c.plane << " " << a[0] << "," << a[1];
    }

    double i = 3, j = 0, k = 4;
    EXPECT_EQ(store.NormalizeVec(i, j, k), 0);
    EXPECT_EQ((V{i, j, k}), (V{0.6, 0, 0.8}));
    i = j = k = 0;
    store.NormalizeVec(i, j, k);
    EXPECT_EQ((V{i, j, k}), (V{0, 0, 0}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
