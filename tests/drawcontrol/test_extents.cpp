// Extreme points and boxes of the current element.
#include "ZolvaneTest.h"

#include "ElementStore.h"

#include <cmath>
#include <stdexcept>
#include <vector>

using plotwerk::ElementStore;

namespace {

// A store whose current frame shows a fixed window.
class WindowedStore : public ElementStore {
public:
    double x0 = 0, x1 = 10, y0 = 0, y1 = 10;

protected:
    bool frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const override
    {
        xmin = x0, xmax = x1, ymin = y0, ymax = y1;
        return true;
    }
};

using V = std::vector<double>;

struct P3 {
    double x, y, z;
};

class ExtentsTest : public ZolvaneTest {
protected:
    WindowedStore store;
    void points(std::initializer_list<P3> pts)
    {
        store.InitPSeq();
        for (const P3& p : pts)
            store.LoadLine(p.x, p.y, p.z, 0, 0, 0, 0, 0, 0);
    }
    V fgex(const char* mode)
    {
        P3 r{-1, -1, -1};
        store.FGEX2D(QLatin1String(mode), r.x, r.y, r.z);
        return {r.x, r.y, r.z};
    }
    V ref(const char* mode, const char* plane, P3 at)
    {
        P3 r{-1, -1, -1};
        store.FGEX2D_REF(QLatin1String(mode), QLatin1String(plane), at.x, at.y, at.z, r.x, r.y, r.z);
        return {r.x, r.y, r.z};
    }
};

TEST_F(ExtentsTest, OnePoint)
{
    points({{1, 2, 3}});
    EXPECT_EQ(fgex("XMAX"), (V{1, 2, 3}));
    EXPECT_EQ(ref("MIN", "XY", {9, 9, 9}), (V{1, 2, 3}));
    EXPECT_DOUBLE_EQ(store.FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX")), std::sqrt(5.0));
    double b[6];
    store.FindExt(b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{1, 2, 3, 1, 2, 3}));
}

TEST_F(ExtentsTest, ModesTiesAndUnknownWords)
{
    points({{0, 5, 0}, {3, 5, 0}, {1, 2, -1}});
    EXPECT_EQ(fgex("YMAX"), (V{0, 5, 0})) << "the first of two equal y wins";
    EXPECT_EQ(fgex("ymin"), (V{1, 2, -1}));
    EXPECT_EQ(fgex("Xmax"), (V{3, 5, 0}));
    EXPECT_EQ(fgex("ZMIN"), (V{1, 2, -1}));
    EXPECT_EQ(fgex("ZMAX"), (V{0, 5, 0}));
    EXPECT_EQ(fgex("MAX"), (V{0, 0, 0}));

    EXPECT_EQ(ref("MIN", "xy", {1, 2, 0}), (V{0, 5, 0})) << "unknown plane: point 1";
    EXPECT_EQ(ref("MAX", "xy", {1, 2, 0}), (V{0, 5, 0}));
    EXPECT_EQ(ref("min", "XY", {1, 2, 0}), (V{1, 2, -1}));
    EXPECT_EQ(ref("NEAR", "XY", {1, 2, 0}), (V{0, 0, 0}));
    EXPECT_EQ(ref("MAX", "YZ", {0, 0, 0}), (V{0, 5, 0})) << "(0,5,0) and (3,5,0) tie in YZ";

    points({{1, 0, 0}, {0, 2, 7}});
    EXPECT_EQ(ref("MAX", "XY", {0, 0, 9}), (V{0, 2, 7})) << "z of the reference plays no part";
    EXPECT_EQ(ref("MIN", "ZX", {0, 0, 9}), (V{0, 2, 7}));

    points({{3, 100, 4}, {1, -50, 1}});
    EXPECT_DOUBLE_EQ(store.FindExtRad(QStringLiteral("ZX"), QStringLiteral("min")), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(store.FindExtRad(QStringLiteral("ZX"), QStringLiteral("MAX")), 5.0);
    EXPECT_DOUBLE_EQ(store.FindExtRad(QStringLiteral("YZ"), QStringLiteral("MAX")), std::hypot(100.0, 4.0));
    EXPECT_EQ(store.FindExtRad(QStringLiteral("AB"), QStringLiteral("MAX")), 0);
    EXPECT_EQ(store.FindExtRad(QStringLiteral("XY"), QStringLiteral("MID")), 0);
}

TEST_F(ExtentsTest, BoxInsideTheWindowIsSeededByPointOne)
{
    points({{20, 20, 0}, {5, 5, 1}, {10, 0, 2}, {-1, 5, 50}, {5, 10.5, -9}});
    auto box = [this](const char* plane) {
        std::vector<double> b(6);
        store.FindExt1(b[0], b[1], b[2], b[3], b[4], b[5], QLatin1String(plane));
        return b;
    };
    EXPECT_EQ(box("XY"), (std::vector<double>{5, 0, 0, 20, 20, 2}));
    std::vector<double> all(6);
    store.FindExt(all[0], all[1], all[2], all[3], all[4], all[5]);
    EXPECT_EQ(all, (std::vector<double>{-1, 0, -9, 20, 20, 50}));
    EXPECT_EQ(box("AB"), all);
    // In "ZX" the window holds z (first) and x (second).
    store.x0 = 0, store.x1 = 2, store.y0 = 0, store.y1 = 10;
    EXPECT_EQ(box("ZX"), (std::vector<double>{5, 0, 0, 20, 20, 2}));
}

TEST_F(ExtentsTest, ElementWithoutPointsFailsAndLeavesTheOutputs)
{
    points({});
    double v[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_THROW(store.FGEX2D(QStringLiteral("XMAX"), v[0], v[1], v[2]), std::out_of_range);
    EXPECT_THROW(store.FGEX2D_REF(QStringLiteral("MIN"), QStringLiteral("XY"), 0, 0, 0, v[0], v[1], v[2]),
                 std::out_of_range);
    EXPECT_THROW(store.FindExtRad(QStringLiteral("XY"), QStringLiteral("MIN")), std::out_of_range);
    EXPECT_THROW(store.FindExt(v[0], v[1], v[2], v[3], v[4], v[5]), std::out_of_range);
    EXPECT_THROW(store.FindExt1(v[0], v[1], v[2], v[3], v[4], v[5], QStringLiteral("XY")), std::out_of_range);
    for (double x : v)
        EXPECT_EQ(x, 7);
}

TEST_F(ExtentsTest, BeyondSixteenBits)
{
    store.InitPSeq();
    for (int i = 0; i < 40000; ++i)
        store.LoadLine(i == 39000 ? 1e6 : i, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(fgex("XMAX"), (V{1e6, 0, 0}));
    EXPECT_EQ(store.FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX")), 1e6);
}

} // namespace
