// The control's settings, device choice, frame members, primitives, circles, arcs and arrows,
// checked on recording devices.
#include "DrawTestFixture.h"

#include "drawcontrol/PrinterDevice.h"
#include "platform/numtext/NumText.h"

#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"

using plotwerk::Draw2D;
using plotwerk::DeviceRecord;

TEST(Draw2DStart, NewControlDrawsOnThePrinterUntilTT)
{
    Draw2D c;
    EXPECT_EQ(&c.currentDevice(), static_cast<plotwerk::DrawDevice*>(&c.printerDevice()));
    c.SetDev("tt");
    EXPECT_FALSE(c.onScreen());
    c.SetDev("TT");
    EXPECT_TRUE(c.onScreen());
    EXPECT_EQ(c.numberFormat(), "#####0.000");
    EXPECT_EQ(c.degreeFormat(), 1);
    EXPECT_EQ(c.colorSchema(), 0);
    EXPECT_EQ(c.yAmp(), 1);
    // No mouse action and no frame: eight zeros.
    double v[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    c.GetMouse(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    for (double x : v)
        EXPECT_EQ(x, 0);
}

TEST(Draw2DStart, DecimalsFormatTable)
{
    Draw2D c;
    const std::pair<int, const char*> cases[] = {{0, "#####0."}, {-2, "#####0."}, {5, "#####0.00000"}, {3, "#####0.000"}};
    for (const auto& [decimals, format] : cases) {
        c.SetDecimalsFormat(decimals);
        EXPECT_EQ(c.numberFormat(), QString::fromLatin1(format));
    }
    // A count from a damaged setting made a pattern of gigabytes: no number shows more than
    // numtext::kMaxPatternDecimals decimals.
    for (const int huge : {301, 100000000, 2147483647}) {
        c.SetDecimalsFormat(huge);
        EXPECT_EQ(c.numberFormat(), QStringLiteral("#####0.") + QString(numtext::kMaxPatternDecimals, u'0')) << huge;
    }
}

TEST_F(DrawTest, DeviceWordChoosesTheDevice)
{
    d.DRAWLINE(1, 1, 2, 2);
    d.SetDev("Nonexistent printer");
    d.DRAWLINE(1, 1, 2, 2);
    EXPECT_EQ(screen.count(Kind::Line), 1);
    EXPECT_EQ(printer.count(Kind::Line), 1);
    // Members that address the field by name do so on the printer too.
    d.SetDrawMode(6);
    d.CLSDRAW();
    EXPECT_EQ(screen.drawMode(), 6);
    EXPECT_EQ(screen.count(Kind::Clear), 1);
    EXPECT_EQ(printer.count(Kind::Clear), 0);
}

TEST_F(DrawTest, TwipsPerPixel)
{
    EXPECT_DOUBLE_EQ(d.TwipsPerPixelX(), 15);
    d.SetDev("");
    EXPECT_DOUBLE_EQ(d.TwipsPerPixelX(), 20); // 2 twips per printer pixel, times ten
    EXPECT_DOUBLE_EQ(d.TwipsPerPixelY(), 20);
}

TEST_F(DrawTest, FrameEdgeCases)
{
    // Defining the current frame again: drawing keeps the old frame until USEPDF.
    d.DFNPDF("A", 0, 0, 2000, 1000);
    d.DRAWLINE(0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(screen.records().back().x2, 1000);
    d.USEPDF("A");
    EXPECT_EQ(d.GetXmax().toDouble(), 0);
    d.DRAWPNT(0, 0);
    EXPECT_DOUBLE_EQ(d.GetXmax().toDouble(), 0.000001);
    EXPECT_DOUBLE_EQ(d.GetYmax().toDouble(), 0.000001);

    // An absent name leaves a new blank frame; the collection is unchanged.
    d.USEPDF("a");
    EXPECT_EQ(d.GetXmin().toDouble(), 0);
    EXPECT_EQ(d.GetXmin().typeId(), QMetaType::Double);
    EXPECT_EQ(d.frames().Count(), 1);

    // Removing the current frame leaves it current.
    d.USEPDF("A");
    d.DELPDF("A");
    d.SETPSC(0, 10, 0, 10);
    EXPECT_EQ(d.GetXScale(), 10);
    EXPECT_EQ(d.frames().Count(), 0);
}

TEST_F(DrawTest, AspectWindowWidensTheCallersEqualBounds)
{
    double x0 = 5, x1 = 5, y0 = 0, y1 = 10;
    EXPECT_TRUE(d.SETPSC1(x0, x1, y0, y1));
    EXPECT_DOUBLE_EQ(x1, 5.00001);
    EXPECT_TRUE(d.SETPSC1(0, 100, 0, 10)); // values work as well
    EXPECT_DOUBLE_EQ(d.GetYmin().toDouble(), -20);
}

TEST_F(DrawTest, PenOnThePrinterGetsAtLeastWidthOne)
{
    d.SetDev("printer");
    int width = 0;
    d.DrawProp(255, 0, width);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(d.frame().DrawWidth, 1);
    EXPECT_EQ(screen.DrawWidth, 1);
    EXPECT_EQ(printer.DrawWidth, 1);
    EXPECT_EQ(printer.ForeColor, 255);
    d.SetDev("TT");
    d.DrawProp(0, 2, 0); // the screen takes what it is given
    EXPECT_EQ(screen.DrawWidth, 0);
    EXPECT_EQ(screen.DrawStyle, 2);
    EXPECT_EQ(printer.DrawWidth, 1);
}

TEST_F(DrawTest, FontGoesToThePrinterAtOnce)
{
    d.CharProp("Courier New", 12, true, false);
    EXPECT_EQ(screen.FontName, "Arial"); // the screen takes the font when text is drawn
    d.SetDev("printer");
    d.CharProp("Times New Roman", 9.5, false, true);
    EXPECT_EQ(printer.FontName, "Times New Roman");
    EXPECT_DOUBLE_EQ(printer.FontSize, 9.5);
    EXPECT_TRUE(printer.FontItalic);
}

TEST_F(DrawTest, CircleChordCountsTable)
{
    struct Case {
        const char* what;
        bool onScreen;
        double yAmp, xmax, ymax;
        int circles, lines;
    } cases[] = {
        {"screen, YAmp 1: native", true, 1, 100, 50, 1, 0},
        {"printer, window 2:1", false, 1, 100, 50, 0, 1000},
        {"screen, YAmp 2, window 2:1", true, 2, 100, 50, 0, 2000},
        {"printer, window 1:10", false, 1, 10, 100, 0, 100},
        {"screen, YAmp 2, window 1:10", true, 2, 10, 100, 0, 100},
        {"screen, YAmp 2, window 20:1", true, 2, 100, 5, 0, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plotwerk::RecordingDevice& dev = c.onScreen ? screen : printer;
        dev.clear();
        d.SetDev(c.onScreen ? "TT" : "printer");
        d.SetYAmp(c.yAmp);
        d.SETPSC(0, c.xmax, 0, c.ymax);
        d.DRAWCIR(std::min(c.xmax, c.ymax) / 4, c.xmax / 2, c.ymax / 2, 255);
        EXPECT_EQ(dev.count(Kind::Circle), c.circles);
        EXPECT_EQ(dev.count(Kind::Line), c.lines);
    }
}

TEST_F(DrawTest, CircleAndArcOnAnEmptyWindowDoNotFail)
{
    d.SetYAmp(2);
    d.SETPSC(3, 3, 4, 4);
    d.DRAWCIR(1, 2.5000005, 4.0000005); // passes through the widened window
    EXPECT_NEAR(d.GetXScale(), 0.000001, 1e-15);
    EXPECT_NEAR(d.GetYScale(), 0.000001, 1e-15);
    EXPECT_GT(screen.count(Kind::Line), 0);
    screen.clear();
    d.DRAWARC(1, 2.5000005, 4.0000005, -10, 10);
    EXPECT_GT(screen.count(Kind::Line), 0);
}

TEST_F(DrawTest, NativeCircleWithSuppress)
{
    d.DRAWCIR(500, 50, 25);       // reaches far beyond the window: one native circle
    d.DRAWCIR(10, 150, 25);       // centre outside: nothing
    d.DRAWCIR(10, 150, 25, 0, false);
    EXPECT_EQ(screen.count(Kind::Circle), 2);
}

TEST_F(DrawTest, ArcRunsFromTheSmallerAngle)
{
    d.DRAWARC(20, 50, 25, 350, 10, 255);
    const auto l = lines(screen);
    ASSERT_EQ(l.size(), 60u); // 20 * 3.1415 / 100 * 60 = 37.7, at least 60
    EXPECT_NEAR(l.front().x1, devX(50 + 10 * geom::CosDeg(10)), 1e-9);
    EXPECT_NEAR(l.front().y1, devY(25 + 10 * geom::SinDeg(10)), 1e-9);
    EXPECT_NEAR(l.back().x2, devX(50 + 10 * geom::CosDeg(350)), 1e-9);
    EXPECT_NEAR(l.back().y2, devY(25 + 10 * geom::SinDeg(350)), 1e-9);
    EXPECT_EQ(l.front().color, 255);
}

TEST_F(DrawTest, ArcEdgeCases)
{
    d.DRAWARC(20, 50, 25, 30, 30.005, 0, true, true, true);
    EXPECT_TRUE(screen.records().empty()); // no chords, no heads
    // Suppress False still clips: a circle about the window's corner keeps its inner quarter.
    d.DRAWARC(40, 0, 0, 0, 360, 0, false);
    for (const DeviceRecord& r : lines(screen)) {
        EXPECT_GE(r.x1, 0);
        EXPECT_GE(r.x2, 0);
        EXPECT_LE(r.y1, 500);
        EXPECT_LE(r.y2, 500);
    }
    EXPECT_GT(screen.count(Kind::Line), 0);
    // An arc a thousand windows wide would ask for 188490 chords; the count is bounded.
    screen.clear();
    d.DRAWARC(1e5, 50, 25 - 5e4, 89.95, 90.05);
    EXPECT_EQ(screen.count(Kind::Line), Draw2D::kMaxArcChords);
}

TEST_F(DrawTest, ArcWithArrowHeads)
{
    d.DRAWARC(20, 50, 25, 0, 90, 255, true, true, true, 0.05, 30);
    const auto l = lines(screen);
    ASSERT_EQ(l.size(), 60u + 3 + 3);
    // First: the shaft along the first chord towards the start, then its two barbs, then the chord.
    EXPECT_NEAR(l[0].x2, devX(60), 1e-9);
    EXPECT_NEAR(l[0].y2, devY(25), 1e-9);
    for (int i : {1, 2}) {
        EXPECT_NEAR(l[i].x1, devX(60), 1e-9);
        EXPECT_NEAR(std::hypot(l[i].x2 - l[i].x1, l[i].y2 - l[i].y1), 50, 1e-6); // 0.05 x 100 user units
        EXPECT_EQ(l[i].color, 255);
    }
    // The head at the end comes before the last chord and points at the arc's end.
    EXPECT_NEAR(l[l.size() - 4].x2, devX(50), 1e-6);
    EXPECT_NEAR(l[l.size() - 4].y2, devY(35), 1e-6);
}

TEST_F(DrawTest, ArrowHeadsTable)
{
    d.DRAWARROW(20, 20, 30, 20, 1);
    EXPECT_EQ(screen.count(Kind::Line), 3);
    screen.clear();
    d.DRAWARROW(20, 20, 30, 20, 0);
    EXPECT_EQ(screen.count(Kind::Line), 5);
    const auto l = lines(screen);
    // Barbs at 202.5 and 157.5 degrees, 0.01 x 100 = 1 user unit long.
    EXPECT_NEAR(l[1].x2, devX(30 + geom::CosDeg(202.5)), 1e-9);
    EXPECT_NEAR(l[1].y2, devY(20 + geom::SinDeg(202.5)), 1e-9);
    EXPECT_NEAR(l[2].x2, devX(30 + geom::CosDeg(157.5)), 1e-9);
    EXPECT_NEAR(l[2].y2, devY(20 + geom::SinDeg(157.5)), 1e-9);
    // The second head sits at the start, pointing back.
    EXPECT_NEAR(l[3].x1, devX(20), 1e-9);
    EXPECT_NEAR(l[3].x2, devX(20 + geom::CosDeg(22.5)), 1e-9);
    // YAmp 2 halves the barbs; YAmp 0 draws nothing.
    screen.clear();
    d.SetYAmp(2);
    d.DRAWARROW(20, 20, 30, 20, 1);
    EXPECT_NEAR(std::hypot(lines(screen)[1].x2 - devX(30), lines(screen)[1].y2 - devY(20)), 5, 1e-9);
    screen.clear();
    d.SetYAmp(0);
    d.DRAWARROW(20, 20, 30, 20, 1);
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(DrawTest, StringSizeInUserUnitsOnTheScreen)
{
    screen.setExtent(3000, 1060, 2940, 1000);
    EXPECT_DOUBLE_EQ(d.GetStringSize("XXX", false), 10); // 300 of 3000 twips of a window 100 wide
    EXPECT_DOUBLE_EQ(d.GetStringSize(), 200.0 / 1060 * 50);
    d.SetDev("printer");
    d.CharProp("Arial", 20);
    EXPECT_DOUBLE_EQ(d.GetStringSize("XXX", false), 600); // device units of the printer
}

TEST_F(DrawTest, TurnedText)
{
    d.DRAWSTR1(50, 25, "Turned", 90);
    ASSERT_EQ(screen.count(Kind::RotatedText), 1);
    EXPECT_EQ(screen.records()[0].escapement, -900);
    EXPECT_EQ(screen.records()[0].fontName, "Arial");
}

TEST_F(DrawTest, MissingPictureIsReported)
{
    platform::MsgBoxRecorder boxes;
    const QString name = workDir() + "/none.png";
    d.DRAWPICTURE(name, 1, 1, 10, 10);
    EXPECT_TRUE(screen.records().empty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), "Image file " + name + " not found!");
    EXPECT_EQ(boxes.shown()[0].style & 0x70, platform::vbExclamation);
}
