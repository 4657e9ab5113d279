// The frame record: window operations, mouse conversion, scales, clipping and primitives.
#include "ZolvaneTest.h"

#include "drawcontrol/PDF.h"
#include "drawcontrol/RecordingDevice.h"

#include "platform/msgbox/MsgBox.h"

#include <QImage>

using plotwerk::DeviceRecord;
using plotwerk::PDF;
using plotwerk::RecordingDevice;
using Kind = DeviceRecord::Kind;

namespace {

PDF frame(double xsize, double ysize, double x0, double x1, double y0, double y1)
{
    PDF f;
    f.xsize = xsize;
    f.ysize = ysize;
    f.SETPSC(x0, x1, y0, y1);
    return f;
}

struct Window {
    double xmin, xmax, ymin, ymax;
};

void expectWindow(const PDF& f, Window w)
{
    EXPECT_NEAR(f.xmin, w.xmin, 1e-9);
    EXPECT_NEAR(f.xmax, w.xmax, 1e-9);
    EXPECT_NEAR(f.ymin, w.ymin, 1e-9);
    EXPECT_NEAR(f.ymax, w.ymax, 1e-9);
}

} // namespace

TEST(PDF, AspectKeepingWindowTable)
{
    struct Case {
        Window in;
        double yAmp;
        Window out;
    } cases[] = {
        {{0, 100, 0, 10}, 1, {0, 100, -20, 30}}, // k = 2 < r = 10: x stays, y widened
        {{0, 10, 0, 10}, 1, {-5, 15, 0, 10}},    // k >= r: y stays, x widened
        {{0, 10, 0, 10}, 2, {-15, 25, 0, 10}},   // k = 4
    };
    RecordingDevice dev;
    for (const Case& c : cases) {
        PDF f = frame(200, 100, 0, 0, 0, 0);
        EXPECT_TRUE(f.SETPSC1(dev, c.in.xmin, c.in.xmax, c.in.ymin, c.in.ymax, c.yAmp));
        expectWindow(f, c.out);
    }
    PDF flat = frame(200, 0, 1, 2, 3, 4);
    EXPECT_FALSE(flat.SETPSC1(dev, 0, 10, 0, 10));
    expectWindow(flat, {1, 2, 3, 4}); // nothing stored
}

TEST(PDF, PanAndZoomTable)
{
    PDF f = frame(1, 1, 0, 100, 0, 50);
    f.MOVPSC(0.1, -0.5);
    expectWindow(f, {10, 110, -25, 25});
    f = frame(1, 1, 0, 100, 0, 50);
    f.MOVPSC1(5, 5);
    expectWindow(f, {5, 105, 5, 55});
    f = frame(1, 1, 0, 100, 0, 50);
    f.SCALEPSC(0.5, 2);
    expectWindow(f, {25, 75, -25, 75});
}

TEST(PDF, CalcPosStoresPressAndLeavesReleaseFields)
{
    RecordingDevice dev;
    dev.setExtent(1000, 1060, 1000, 1000);
    PDF f = frame(1000, 1000, 0, 10, 0, 10);
    f.xmouseup = 7;
    double x = 500, y = 560;
    f.CalcPos(dev, x, y, true);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_DOUBLE_EQ(f.xmousedown, 5);
    EXPECT_DOUBLE_EQ(f.ymousedown, 5);
    EXPECT_DOUBLE_EQ(f.xmdown, 500);
    EXPECT_DOUBLE_EQ(f.ymdown, 500);
    EXPECT_DOUBLE_EQ(f.xmouseup, 7);
    // A frame without extent does not divide by zero.
    PDF blank;
    x = 10, y = 10;
    blank.CalcPos(dev, x, y, false);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(blank.xmup, 10);
}

TEST(PDF, ScaleInUserUnitsPerTwip)
{
    RecordingDevice dev;
    dev.setExtent(6000, 4000, 5940, 3940);
    PDF f = frame(5940, 3940, 0, 100, 0, 50);
    EXPECT_DOUBLE_EQ(f.GetXScale1(dev), 100.0 / 6000);
    EXPECT_DOUBLE_EQ(f.GetYScale1(dev), 50.0 / 4000);
    EXPECT_EQ(PDF().GetXScale1(dev), 0.0);
}

TEST(PDF, SafeDivTable)
{
    EXPECT_EQ(PDF::SafeDiv(7, 2), 4); // half to even
    EXPECT_EQ(PDF::SafeDiv(5, 2), 2);
    EXPECT_EQ(PDF::SafeDiv(-7, 2), -4);
    EXPECT_EQ(PDF::SafeDiv(1, 0), 999999);
    EXPECT_EQ(PDF::SafeDiv(3e10, 1), 999999);
    EXPECT_EQ(PDF::SafeDiv(-2147483648.0, 1), -2147483647 - 1);
}

TEST(PDF, LineClippingTable)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool suppress, drawn;
        double cx1, cy1, cx2, cy2; // the drawn segment in user units
    } cases[] = {
        {"inside", 1, 1, 9, 4, true, true, 1, 1, 9, 4},
        {"crossing both sides", -5, 2, 15, 2, true, true, 0, 2, 10, 2},
        {"crossing top and bottom", 5, -3, 5, 8, true, true, 5, 0, 5, 5},
        {"diagonal through corners", -1, -0.5, 11, 5.5, true, true, 0, 0, 10, 5},
        {"on the left edge", 0, 1, 0, 4, true, false, 0, 0, 0, 0},
        {"on the right edge", 10, 1, 10, 4, true, false, 0, 0, 0, 0},
        {"past a corner", -1, 4, 1, 7, true, false, 0, 0, 0, 0},
        {"wholly outside", 20, 1, 30, 4, true, false, 0, 0, 0, 0},
        {"not suppressed", -5, 2, 15, 2, false, true, -5, 2, 15, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDevice dev(1000, 500);
        PDF f = frame(1000, 500, 0, 10, 0, 5);
        f.DRAWLINE(dev, c.x1, c.y1, c.x2, c.y2, 255, c.suppress);
        ASSERT_EQ(dev.count(Kind::Line), c.drawn ? 1 : 0);
        if (!c.drawn)
            continue;
        const DeviceRecord& r = dev.records().front();
        EXPECT_NEAR(r.x1, c.cx1 * 100, 1e-6);
        EXPECT_NEAR(r.y1, 500 - c.cy1 * 100, 1e-6);
        EXPECT_NEAR(r.x2, c.cx2 * 100, 1e-6);
        EXPECT_NEAR(r.y2, 500 - c.cy2 * 100, 1e-6);
        EXPECT_EQ(r.color, 255);
    }
}

TEST(PDF, SegmentCutOnACornerOnlyUpToRoundingIsDrawn)
{
    // Cut at y = 0.7, the end's x comes out as 0.30000000000000004, past the right edge by rounding.
    RecordingDevice dev(300, 700);
    PDF f = frame(300, 700, 0, 0.3, 0, 0.7);
    f.DRAWLINE(dev, 0.1, 0.5, 1.0, 1.4);
    ASSERT_EQ(dev.count(Kind::Line), 1);
    EXPECT_NEAR(dev.records()[0].x2, 300, 1e-9);
    EXPECT_NEAR(dev.records()[0].y2, 0, 1e-9);
}

TEST(PDF, EmptyWindowIsWidenedByTheFirstPrimitive)
{
    RecordingDevice dev;
    PDF f = frame(100, 100, 0, 0, 0, 0);
    f.DRAWPNT(dev, 0, 0);
    EXPECT_DOUBLE_EQ(f.xmax, 0.000001);
    EXPECT_DOUBLE_EQ(f.ymax, 0.000001);
    EXPECT_EQ(dev.count(Kind::Dot), 1);
}

TEST(PDF, MarkersTable)
{
    struct Case {
        const char* showAs;
        int dots, lines, circles;
    } cases[] = {
        {".", 1, 0, 0}, {"+", 0, 2, 0}, {"x", 0, 2, 0}, {"X", 0, 2, 0}, {"o", 0, 0, 1}, {"ox", 0, 2, 1},
        {"xo", 0, 2, 1}, {"o+", 0, 2, 1}, {"+O", 0, 2, 1}, {"*", 1, 0, 0}, {"", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showAs);
        RecordingDevice dev(1000, 500);
        PDF f = frame(1000, 500, 0, 10, 0, 5);
        f.DRAWPNT(dev, 5, 2, QString::fromLatin1(c.showAs), 0.02, 255);
        EXPECT_EQ(dev.count(Kind::Dot), c.dots);
        EXPECT_EQ(dev.count(Kind::Line), c.lines);
        EXPECT_EQ(dev.count(Kind::Circle), c.circles);
        for (const DeviceRecord& r : dev.records())
            EXPECT_EQ(r.color, 255);
    }
    // The marker size is a fraction of the device's width: "+" of 0.02 on 1000 units spans 20.
    RecordingDevice dev(1000, 500);
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.DRAWPNT(dev, 5, 2, "+", 0.02);
    EXPECT_DOUBLE_EQ(dev.records()[0].x1, 490);
    EXPECT_DOUBLE_EQ(dev.records()[0].x2, 510);
    f.DRAWPNT(dev, 10, 5, "o");            // on the upper right corner: drawn
    f.DRAWPNT(dev, 10.000001, 5, "o");     // just outside: not drawn
    EXPECT_EQ(dev.count(Kind::Circle), 1);
}

TEST(PDF, MarginSeparatesMarkersFromLineEnds)
{
    RecordingDevice dev(1000, 500);
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.DRAWPNT(dev, 2, 1);
    f.DRAWLINE(dev, 2, 1, 3, 3);
    EXPECT_DOUBLE_EQ(dev.records()[0].x1, dev.records()[1].x1);
    EXPECT_DOUBLE_EQ(dev.records()[0].y1, dev.records()[1].y1);
    dev.clear();
    f.saf = 10;
    f.DRAWPNT(dev, 2, 1);
    f.DRAWLINE(dev, 2, 1, 3, 3);
    EXPECT_DOUBLE_EQ(dev.records()[0].x1, 100 + 2 * 80);   // margin 100, 80 units per user unit
    EXPECT_DOUBLE_EQ(dev.records()[1].x1, 200);
}

TEST(PDF, NativeCircleTestsOnlyTheCentre)
{
    RecordingDevice dev(1000, 500);
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.DRAWCIR(dev, 40, 5, 2, 255, true); // far beyond the window, centre inside
    f.DRAWCIR(dev, 1, 11, 2, 255, true); // centre outside
    f.DRAWCIR(dev, 1, 11, 2, 255, false);
    ASSERT_EQ(dev.count(Kind::Circle), 2);
    EXPECT_DOUBLE_EQ(dev.records()[0].x2, 2000); // radius 20 user units
}

TEST(PDF, TextAlignmentAndFontDefault)
{
    RecordingDevice dev(1000, 500); // a character 100 wide, a line 200 high at size 10
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.ForeColor = 255;
    f.DRAWSTR(dev, 5, 2, "AB", "center", "up");
    // No font was set: "Arial" 10, black.
    EXPECT_EQ(f.FontName, "Arial");
    EXPECT_EQ(f.ForeColor, 0);
    const DeviceRecord& t = dev.records().back();
    EXPECT_EQ(t.text, "AB");
    EXPECT_DOUBLE_EQ(t.x1, 500 - 100);
    EXPECT_DOUBLE_EQ(t.y1, 300 - 200);
    EXPECT_EQ(t.fontName, "Arial");
    f.CharProp("Times New Roman", 20, true, false);
    f.DRAWSTR(dev, 5, 2, "AB", "Right", "Down");
    EXPECT_DOUBLE_EQ(dev.records().back().x1, 500 - 400);
    EXPECT_DOUBLE_EQ(dev.records().back().y1, 300);
    EXPECT_TRUE(dev.records().back().fontBold);
    // Unknown modes leave the position where the last text left it.
    dev.CurrentX = 7;
    dev.CurrentY = 9;
    f.DRAWSTR(dev, 5, 2, "AB", "middle", "");
    EXPECT_DOUBLE_EQ(dev.records().back().x1, 7);
    EXPECT_DOUBLE_EQ(dev.records().back().y1, 9);
    // Outside the window with Suppress: nothing.
    f.DRAWSTR(dev, 11, 2, "AB", "left", "up");
    EXPECT_EQ(dev.count(Kind::Text), 3);
}

TEST(PDF, TurnedTextEscapement)
{
    RecordingDevice dev(1000, 500);
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.DRAWSTR1(dev, 5, 2, "T", 90);
    ASSERT_EQ(dev.count(Kind::RotatedText), 1);
    EXPECT_EQ(dev.records()[0].escapement, -900);
    EXPECT_DOUBLE_EQ(dev.records()[0].x1, 500);
}

class PDFPicture : public ZolvaneTest {};

TEST_F(PDFPicture, CentredSquarePictureInAWideField)
{
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QString path = workDir() + "/square.png";
    ASSERT_TRUE(square.save(path));
    RecordingDevice dev(1000, 500);
    PDF f;
    f.xoff = 100;
    f.yoff = 300;
    f.xsize = 100;
    f.ysize = 50;
    f.SETPSC(0, 100, 0, 50);
    f.DRAWPICTURE(dev, path, -1, -1, 100, 50, false);
    ASSERT_EQ(dev.count(Kind::Picture), 1);
    const DeviceRecord& r = dev.records()[0];
    EXPECT_DOUBLE_EQ(r.x1, 100 + 25);       // 25 units right of the field's left edge
    EXPECT_DOUBLE_EQ(r.y1, 500 - 300 - 50); // at the field's top
    EXPECT_DOUBLE_EQ(r.x2, 50);
    EXPECT_DOUBLE_EQ(r.y2, 50);
}

TEST_F(PDFPicture, UnreadablePictureSaysSoAndDrawsNothing)
{
    const QString path = writeFile("broken.png", "not a picture");
    platform::MsgBoxRecorder boxes;
    RecordingDevice dev(1000, 500);
    PDF f = frame(1000, 500, 0, 10, 0, 5);
    f.DRAWPICTURE(dev, path, 1, 1, 0, 0);
    EXPECT_EQ(dev.count(Kind::Picture), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().startsWith("Error while drawing image " + path + " !\nError description : "));
}
