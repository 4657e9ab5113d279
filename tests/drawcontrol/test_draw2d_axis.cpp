// Axes, ticks, labels and grid on a recording device. Frame "A" shows 0..100 x 0..50 on
// 1000 x 500 device units of a 2000 units wide field, so the default arrow length is 40 units.
#include "DrawTestFixture.h"

#include "drawcontrol/ColorValue.h"

#include <QStringList>

using plotwerk::DeviceRecord;

namespace {

const qint32 kGrey = plotwerk::rgbValue(200, 200, 200);

QStringList texts(const plotwerk::RecordingDevice& dev)
{
    QStringList out;
    for (const DeviceRecord& r : dev.records())
        if (r.kind == DeviceRecord::Kind::Text)
            out << r.text;
    return out;
}

bool isGrid(const DeviceRecord& r) { return r.color == kGrey && r.style == 2 && r.width == 1; }

} // namespace

TEST_F(DrawTest, AxesAlongTheEdgesForAFarOrigin)
{
    d.DRAWAXIS(-10000, -10000, 10, 10);
    const auto l = lines(screen);
    ASSERT_GE(l.size(), 2u);
    // The y axis on the left edge, the x axis on the bottom edge; black, width 2.
    EXPECT_DOUBLE_EQ(l[0].x1, 0);
    EXPECT_DOUBLE_EQ(l[0].y1, 500);
    EXPECT_DOUBLE_EQ(l[0].y2, 0);
    EXPECT_DOUBLE_EQ(l[1].y1, 500);
    EXPECT_DOUBLE_EQ(l[1].x2, 1000);
    for (const DeviceRecord& r : l) {
        EXPECT_EQ(r.color, 0);
        EXPECT_EQ(r.width, 2);
    }
    // Heads only at the right and upper ends: two lines from each tip, none from the corner.
    int right = 0, upper = 0, corner = 0;
    for (size_t i = 2; i < l.size(); ++i) {
        right += l[i].x1 == 1000 && l[i].y1 == 500;
        upper += l[i].x1 == 0 && l[i].y1 == 0;
        corner += l[i].x1 == 0 && l[i].y1 == 500;
    }
    EXPECT_EQ(right, 2);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(corner, 0);
    // Ticks: x from five arrow lengths (20) to three before the end (88): 30 .. 80; y: 30 only.
    // The tick at 0 (the origin) is left out on both axes.
    EXPECT_EQ(texts(screen), QStringList({"Y", "X", "30", "40", "50", "60", "70", "80", "30"}));
    EXPECT_EQ(l.size(), 2u + 4 + 6 + 1);
    // The pen is back to black, solid, width 1; the labels were 0.8 of the frame's font.
    EXPECT_EQ(screen.DrawWidth, 1);
    EXPECT_EQ(screen.DrawStyle, 0);
    EXPECT_EQ(screen.records().back().fontSize, 8);
    d.DRAWLINE(1, 1, 2, 2);
    EXPECT_EQ(screen.records().back().width, 1);
}

TEST_F(DrawTest, AxisNamesFromTheWorkPlane)
{
    d.DRAWAXIS(50, 25, 0, 0, 0.02, false, "YZ");
    ASSERT_EQ(texts(screen), QStringList({"Z", "Y"}));
    const auto& r = screen.records();
    const DeviceRecord& z = *std::find_if(r.begin(), r.end(), [](auto& x) { return x.text == "Z"; });
    const DeviceRecord& y = *std::find_if(r.begin(), r.end(), [](auto& x) { return x.text == "Y"; });
    EXPECT_DOUBLE_EQ(z.x1, 500 + 80 + 20); // right of the axis: its width and half an arrow
    EXPECT_DOUBLE_EQ(z.y1, 0);             // at the upper end
    EXPECT_DOUBLE_EQ(y.x1, 1000 - 160);    // " Y" ends at the right end
    EXPECT_DOUBLE_EQ(y.y1, 250 - 160 - 20);
    for (const char* label : {" ", "XYZ", ""}) {
        screen.clear();
        d.DRAWAXIS(50, 25, 0, 0, 0.02, false, label);
        EXPECT_TRUE(texts(screen).isEmpty()) << label;
    }
}

TEST_F(DrawTest, OnlyLabelsAndGridWithoutAxesAndArrows)
{
    d.DRAWAXIS(-1000, -1000, 10, 10, 0, true, "XY", true);
    EXPECT_FALSE(texts(screen).contains("X"));
    EXPECT_TRUE(texts(screen).contains("40"));
    int grid = 0;
    for (const DeviceRecord& r : lines(screen)) {
        if (isGrid(r))
            ++grid;
        else
            EXPECT_TRUE(r.x1 == r.x2 && r.y1 == r.y2) << "a tick mark has no length";
    }
    EXPECT_GT(grid, 0);
}

TEST_F(DrawTest, LabelFormatsFollowTheWindow)
{
    struct Case {
        double xmax, step;
        const char* firstLabel;
    } cases[] = {{1, 0.5, "0.5"}, {100, 25, "25"}, {0.0005, 0.0001, "0.00020"}, {10, 5, "5"}, {0.05, 0.01, "0.020"}};
    for (const Case& c : cases) {
        screen.clear();
        d.SETPSC(0, c.xmax, 0, 50);
        d.DRAWAXIS(0, 0, c.step, 0, 0.02, false, "");
        ASSERT_FALSE(texts(screen).isEmpty()) << c.xmax;
        EXPECT_EQ(texts(screen).first(), QString::fromLatin1(c.firstLabel)) << c.xmax;
    }
    useLocale("de_DE");
    screen.clear();
    d.SETPSC(0, 1, 0, 50);
    d.DRAWAXIS(0, 0, 0.5, 0, 0.02, false, "");
    EXPECT_EQ(texts(screen).first(), "0,5");
}

TEST_F(DrawTest, ZeroStepLeavesOutThatAxisAndTheGrid)
{
    d.DrawProp(255, 1, 3);
    d.DRAWAXIS(-1000, -1000, 0, 10, 0.02, true, "");
    EXPECT_EQ(texts(screen), QStringList({"30"})); // y ticks only
    for (const DeviceRecord& r : lines(screen))
        EXPECT_FALSE(isGrid(r));
    EXPECT_EQ(screen.ForeColor, 0);
    EXPECT_EQ(screen.DrawStyle, 0);
    EXPECT_EQ(screen.DrawWidth, 1);
    EXPECT_EQ(d.frame().DrawWidth, 1);
}

TEST_F(DrawTest, GridAtHalfStepsAndTicksAtMultiples)
{
    d.SETPSC(-7, 23, -7, 8);
    d.DRAWAXIS(0, 0, 10, 10, 0.005, true, "");
    std::vector<double> columns;
    int rows = 0;
    for (const DeviceRecord& r : lines(screen)) {
        if (!isGrid(r))
            continue;
        if (r.x1 == r.x2)
            columns.push_back(-7 + r.x1 * 30 / 1000);
        else
            ++rows;
    }
    ASSERT_EQ(columns.size(), 6u);
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_NEAR(columns[i], -5 + 5.0 * i, 1e-9);
    EXPECT_EQ(rows, 3); // -5, 0, 5
    // x ticks tried at -10 (left of the window), 0 (the origin), 10, 20; no y tick fits.
    EXPECT_EQ(texts(screen), QStringList({"10", "20"}));
}

TEST_F(DrawTest, TickAtTheOriginOnlyWhenExactlyOnIt)
{
    d.DRAWAXIS(50, 25, 10, 0, 0.02, false, "");
    EXPECT_FALSE(texts(screen).contains("50"));
    screen.clear();
    d.DRAWAXIS(50 + 1e-12, 25, 10, 0, 0.02, false, "");
    EXPECT_TRUE(texts(screen).contains("50"));
}

TEST_F(DrawTest, TinyStepsAreBounded)
{
    d.DRAWAXIS(-1000, -1000, 1e-9, 10, 0.02, true, "");
    EXPECT_EQ(texts(screen), QStringList({"30"})); // no x ticks, no grid, the y ticks stay
    for (const DeviceRecord& r : lines(screen))
        EXPECT_FALSE(isGrid(r));
}
