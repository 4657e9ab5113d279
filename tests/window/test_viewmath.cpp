// The view arithmetic: automatic zoom, axis steps, zooming to a box or a dragged window, the
// magnification and the automatic work plane.
#include <gtest/gtest.h>

#include "window/ViewMath.h"

using namespace mainwindow;

namespace {

Extents box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    Extents e;
    e.fold(x0, y0, z0, x1, y1, z1);
    return e;
}

} // namespace

TEST(AutoZoom, CurveOnSquareFrameFillsTheWiderDirection)
{
    double w = 0, h = 0;
    BaseWindow(1000, 1000, 1, w, h);
    ASSERT_DOUBLE_EQ(w, 100);
    ASSERT_DOUBLE_EQ(h, 100);
    const View v = AutoZoom(box(10, 0, 0, 30, 5, 0), "XY", w, h);
    EXPECT_DOUBLE_EQ(v.DMovX, 20);
    EXPECT_DOUBLE_EQ(v.DMovY, 2.5);
    EXPECT_DOUBLE_EQ(v.ScaleFac, 0.2);
    EXPECT_NEAR(w * v.ScaleFac * 1.1, 22, 1e-12); // X 9 to 31
}

TEST(AutoZoom, PlaneChoosesTheCoordinatesAndTheTallerDirectionMayDecide)
{
    const Extents e = box(1, 2, 3, 2, 4, 53);
    const View yz = AutoZoom(e, "YZ", 100, 100);
    EXPECT_DOUBLE_EQ(yz.DMovX, 3);
    EXPECT_DOUBLE_EQ(yz.DMovY, 28);
    EXPECT_DOUBLE_EQ(yz.ScaleFac, 0.5);
    const View zx = AutoZoom(e, "ZX", 100, 100);
    EXPECT_DOUBLE_EQ(zx.DMovX, 28);
    EXPECT_DOUBLE_EQ(zx.DMovY, 1.5);
}

TEST(AutoZoom, DegenerateBoxesNeverGiveAZeroOrNegativeScale)
{
    // nothing counted (every element hidden): the start view
    EXPECT_EQ(AutoZoom(Extents{}, "XY", 100, 100), (View{1, 0, 0}));
    // a single point: centred on it at scale 1
    EXPECT_EQ(AutoZoom(box(5, 7, 0, 5, 7, 0), "XY", 100, 100), (View{1, 5, 7}));
    // a line of points along X: the width decides
    EXPECT_DOUBLE_EQ(AutoZoom(box(0, 3, 0, 50, 3, 0), "XY", 100, 100).ScaleFac, 0.5);
    // far from the origin the box is still its own (no start values of +/-100000 leak in)
    const View far = AutoZoom(box(200000, 200000, 0, 200010, 200010, 0), "XY", 100, 100);
    EXPECT_DOUBLE_EQ(far.DMovX, 200005);
    EXPECT_DOUBLE_EQ(far.ScaleFac, 0.1);
}

TEST(BaseWindow, WidensTheRangeOfTheLongerSide)
{
    double w = 0, h = 0;
    BaseWindow(2000, 1000, 1, w, h);
    EXPECT_DOUBLE_EQ(w, 200);
    EXPECT_DOUBLE_EQ(h, 100);
    BaseWindow(1000, 2000, 1, w, h);
    EXPECT_DOUBLE_EQ(w, 100);
    EXPECT_DOUBLE_EQ(h, 200);
    BaseWindow(1000, 1000, 2, w, h); // a second coordinate amplified twice
    EXPECT_DOUBLE_EQ(w, 200);
    EXPECT_DOUBLE_EQ(h, 100);
}

TEST(AxisStep, TableOfSteps)
{
    const struct {
        double s, step;
    } cases[] = {
        {0.00005, 0.0001}, {0.00019, 0.0001}, {0.0002, 0.0005}, {0.0004, 0.001}, {0.003, 0.005}, {0.01, 0.01},
        {0.03, 0.05},      {0.1, 0.1},        {0.39, 0.5},      {0.4, 1},        {1.99, 1},     {2, 5},
        {3.9, 5},          {4, 10},           {25, 50},         {150, 100},      {399, 500},    {1999, 1000},
        {3999, 5000},      {4000, 4000},      {5000, 5000},     {123456, 123456},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AxisStep(c.s), c.step) << "s = " << c.s;
}

TEST(ZoomToBox, PointCircleAndFlatCurve)
{
    // present window -55..55 square (scale 1): a point's box is that window moved onto it
    const View start{1, 0, 0};
    View v = ZoomToBox(start, 10 - 55, 10 + 55, 20 - 55, 20 + 55, -55, 55, -55, 55);
    EXPECT_DOUBLE_EQ(v.DMovX, 10);
    EXPECT_DOUBLE_EQ(v.DMovY, 20);
    EXPECT_DOUBLE_EQ(v.ScaleFac, 1.1);
    // a circle of diameter 10: the next window is 11 wide
    v = ZoomToBox(start, 95, 105, -5, 5, -55, 55, -55, 55);
    EXPECT_DOUBLE_EQ(v.DMovX, 100);
    EXPECT_NEAR(100 * v.ScaleFac * 1.1, 11, 1e-9);
    // a curve along X: Y widened to 1e-7, the width decides with 5 % to spare
    v = ZoomToBox(start, 0, 40, 3, 3, -55, 55, -55, 55);
    EXPECT_NEAR(v.DMovY, 3, 1e-7);
    EXPECT_NEAR(100 * v.ScaleFac * 1.1, 44, 1e-9);
    // a window of no width leaves the scale
    EXPECT_DOUBLE_EQ(ZoomToBox(start, 0, 40, 0, 10, 0, 0.0005, 0, 1).ScaleFac, 1);
}

TEST(ZoomWindow, EitherDragDirectionAndNoSizeRefused)
{
    View a{1, 0, 0}, b{1, 0, 0}, c{2, 1, 1};
    ASSERT_TRUE(ZoomWindow(a, -10, -5, 10, 5, -55, 55, -55, 55));
    ASSERT_TRUE(ZoomWindow(b, 10, 5, -10, -5, -55, 55, -55, 55));
    EXPECT_EQ(a, b);
    EXPECT_DOUBLE_EQ(a.ScaleFac, 20.0 / 110.0);
    EXPECT_FALSE(ZoomWindow(c, 3, -5, 3, 5, -55, 55, -55, 55));
    EXPECT_EQ(c, (View{2, 1, 1}));
}

TEST(Magnification, SetScaleMakesOneUnitThatManyMillimetres)
{
    const double twipsPerMM = 1440 / 25.4, width = 15000, window = 100;
    const double s = ScaleForMagnification(1, width, twipsPerMM, window, 2);
    // the window shrinks by the same factor as the scale
    EXPECT_NEAR(Magnification(width, twipsPerMM, window * s), 2, 1e-12);
    for (double bad : {0.0, -1.0, std::nan("")})
        EXPECT_DOUBLE_EQ(ScaleForMagnification(1.5, width, twipsPerMM, window, bad), 1.5);
}

TEST(ChooseWorkPlane, AcrossTheSmallestRangeWithTheOrderOfTies)
{
    const struct {
        double dx, dy, dz;
        const char* plane;
    } cases[] = {
        {5, 5, 5, "XY"}, {1, 5, 5, "YZ"}, {5, 1, 5, "ZX"}, {1, 1, 5, "YZ"}, {5, 5, 1, "XY"}, {1, 5, 1, "XY"},
        {5, 1, 1, "XY"}, {2, 1, 3, "ZX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseWorkPlane(c.dx, c.dy, c.dz), QString::fromLatin1(c.plane))
            << c.dx << " " << c.dy << " " << c.dz;
}
