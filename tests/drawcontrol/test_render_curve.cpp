// Curve rendering on the recording devices: deviation colours by band position and schema,
// amplification along the normal, tolerance band, normal vectors, numbering, links, the
// untouched element, and a million-point curve that sends only what lies in the window.
#include "RenderTestFixture.h"

#include "drawcontrol/ColorCodes.h"

#include "drawcontrol/DeviationColors.h"
#include "drawcontrol/DrawField.h"

#include <QFont>

#include <algorithm>
#include <stdexcept>

using plotwerk::Point;
using plotwerk::PSeq;

namespace {

using plotwerk::colorcode::kBlue;
using plotwerk::colorcode::kGreen;
using plotwerk::colorcode::kRed;
constexpr qint32 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace

// The screen unit s of frame "A" is 100 / 1000 * 10000 = 1000 user units.
class CurveRender : public RenderTest {};

TEST_F(CurveRender, DeviationLineColourByBandPositionAndSchema)
{
    struct Case {
        int schema;
        double dev, ut, lt;
        qint32 line;
    };
    const Case cases[] = {
        {0, 0.015, 0.02, -0.02, rgb(192, 64, 0)}, // t = 0.75
        {0, 0.005, 0.02, -0.02, rgb(64, 192, 0)}, // t = 0.25
        {0, 0.001, 0.02, -0.02, kGreen},          // t = 0.05 counts as the middle
        {0, -0.015, 0.02, -0.02, rgb(0, 64, 192)},
        {0, 0.02, 0.02, -0.02, rgb(255, 0, 0)},   // on the limit: graded, full red
        {0, 0.03, 0.02, -0.02, kRed},             // out above
        {0, -0.03, 0.02, -0.02, kBlue},           // out below
        {1, 0.015, 0.02, -0.02, kGreen},
        {1, -0.019, 0.02, -0.02, kGreen},
        {1, 0.03, 0.02, -0.02, kRed},
        {1, -0.03, 0.02, -0.02, kBlue},
        {2, 0.015, 0.02, -0.02, rgb(96, 160, 0)}, // the colour of t = 0.375
        {2, 0.03, 0.02, -0.02, kRed},
        {3, 0.015, 0.02, -0.02, rgb(0, 64, 192)},
        {3, 0.03, 0.02, -0.02, kBlue},
        {3, -0.03, 0.02, -0.02, kRed},
        {0, 0.01, 0.01, 0.01, kGreen},            // zero-width band: on it
        {0, 0.02, 0.01, 0.01, kRed},              // above it
        {0, 0.0, 0.01, 0.01, kBlue},              // below it
        {0, 0.05, 0.2, 0.1, rgb(0, 0, 255)},      // band above the point: below its lower limit
        // Judged as the drawing writes deviations (3 decimals): written as the limit is inside,
        // written a place beyond it is out (schema 1 shows it: green inside, pure outside).
        {1, 0.1 + 0.2, 0.3, -0.3, kGreen},        // 0.30000000000000004
        {1, 0.0504, 0.05, -0.05, kGreen},
        {1, -0.0504, 0.05, -0.05, kGreen},
        {1, 0.3005, 0.3, -0.3, kRed},             // written 0.301
        {1, -0.0505, 0.05, -0.05, kBlue},         // written -0.051
    };
    for (const Case& c : cases) {
        screen.clear();
        PSeq& e = makeCurve({pt(50, 25, 0, 1, c.dev, c.ut, c.lt)});
        e.ShowDev = true;
        e.HighlightOut = true;
        d.SetColorSchema(c.schema);
        d.DrawPSEQ("XY");
        const auto s = segments(screen);
        ASSERT_EQ(s.size(), 1u) << c.schema << " " << c.dev;
        EXPECT_EQ(s[0].color, c.line) << "schema " << c.schema << " deviation " << c.dev;
    }
}

TEST_F(CurveRender, LinkColourOfTheLaterPoint)
{
    struct Case {
        int schema;
        bool highlight;
        double dev;
        qint32 line, link;
    };
    const Case cases[] = {
        {0, false, 0.015, kRed, kBlue},
        {0, false, -0.03, kRed, kBlue},
        {0, true, 0.015, rgb(192, 64, 0), rgb(192, 64, 0)},
        {0, true, 0.03, kRed, rgb(255, 0, 0)}, // out of tolerance: the link stays graded
        {1, true, 0.015, kGreen, kGreen},
        {1, true, 0.02, rgb(0, 255, 0), kRed}, // on the limit: not inside, above
        {1, true, -0.03, kBlue, kBlue},
        {3, true, 0.015, rgb(0, 64, 192), rgb(0, 64, 192)},
    };
    for (const Case& c : cases) {
        screen.clear();
        PSeq& e = makeCurve({pt(20, 25, 0, 1, 0), pt(60, 25, 0, 1, c.dev)});
        e.ShowDev = true;
        e.ConnectDev = true;
        e.HighlightOut = c.highlight;
        d.SetColorSchema(c.schema);
        d.DrawPSEQ("XY", false, false);
        const auto s = segments(screen);
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s[1].color, c.line) << c.schema << " " << c.dev;  // the later point's line
        EXPECT_EQ(s[2].color, c.link) << c.schema << " " << c.dev;
    }
}

TEST(DeviationColorsTable, ChannelsAreRoundedAndCapped)
{
    using plotwerk::DeviationColors;
    EXPECT_EQ(DeviationColors::rgb(256, 256, 256), rgb(255, 255, 255));
    EXPECT_EQ(DeviationColors::rgb(0.5, 1.5, -3), rgb(0, 2, 0));
    // The first point of a curve has no inside flag: with schema 1 its link colour is not green.
    const DeviationColors schema1(1, true);
    EXPECT_EQ(schema1.position(0, 0.02, -0.02, false).inside, 0);
    EXPECT_EQ(schema1.position(0, 0.02, -0.02, true).inside, 1);
}

TEST_F(CurveRender, DeviationIsAmplifiedAlongThePlaneNormal)
{
    // Normal (0.6, 0.8) in "XY", deviation 0.01 amplified 500 times: 3 and 4 units.
    PSeq& e = makeCurve({pt(50, 25, 0.6, 0.8, 0.01)});
    e.ShowDev = true;
    e.Amp = 500;
    d.DrawPSEQ("XY");
    auto s = segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(joins(s[0], devX(50), devY(25), devX(53), devY(29)));
    EXPECT_EQ(s[0].color, kRed);

    // "YZ" draws (y, z) along (V, w); "ZX" draws (z, x) along (w, U).
    screen.clear();
    d.InitPSeq();
    d.LoadLine(7, 50, 25, 0.6, 0, 0.8, 0.01, 0.02, -0.02);
    PSeq& yz = *d.GetPSeq();
    yz.EleType = "CRV";
    yz.Visible = true;
    yz.ShowDev = true;
    yz.Amp = 500;
    d.DrawPSEQ("YZ");
    s = segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(joins(s[0], devX(50), devY(25), devX(50), devY(29)));
    screen.clear();
    d.DrawPSEQ("ZX");
    s = segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(joins(s[0], devX(25), devY(7), devX(29), devY(10)));
    // A plane word in lower case draws nothing.
    screen.clear();
    d.DrawPSEQ("xy");
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(CurveRender, ToleranceBandLinesAndCircles)
{
    // Three points on y = 25 with normal +y; the band 0.02 / -0.01 amplified 100 times.
    PSeq& e = makeCurve({pt(20, 25, 0, 1, 0, 0.02, -0.01), pt(40, 25, 0, 1, 0, 0.02, -0.01),
                         pt(60, 25, 0, 1, 0, 0.02, -0.01)});
    e.ShowTols = true;
    e.Amp = 100;
    e.Closed = true;
    d.DrawPSEQ("XY");
    auto s = segmentsOfColor(screen, kGreen);
    ASSERT_EQ(s.size(), 6u); // two segments above, two below, two closing lines
    EXPECT_TRUE(joins(s[0], devX(20), devY(27), devX(40), devY(27)));
    int upper = 0, lower = 0;
    for (const auto& g : s) {
        upper += g.y1 == devY(27) && g.y2 == devY(27);
        lower += g.y1 == devY(24) && g.y2 == devY(24);
    }
    EXPECT_EQ(upper, 3);
    EXPECT_EQ(lower, 3);
    EXPECT_TRUE(joins(s[4], devX(60), devY(27), devX(20), devY(27)));

    // The element's general band instead of the points' own.
    screen.clear();
    e.UseGenTols = true;
    e.UT = 0.05;
    e.LT = -0.05;
    e.Closed = false;
    d.DrawPSEQ("XY");
    s = segmentsOfColor(screen, kGreen);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(joins(s[0], devX(20), devY(30), devX(40), devY(30)) || joins(s[0], devX(20), devY(20), devX(40), devY(20)));

    // C = 1: a circle of diameter 2 UT Amp about every point; C = 0.5: neither.
    screen.clear();
    e.C = 1;
    d.DrawPSEQ("XY");
    const auto circles = records(screen, Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[1].x1, devX(40));
    EXPECT_DOUBLE_EQ(circles[1].x2, 5 * 10); // radius 0.05 * 100 units
    EXPECT_EQ(circles[1].color, kGreen);
    screen.clear();
    e.C = 0.5;
    d.DrawPSEQ("XY");
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(CurveRender, MarkersVectorsAndPointLinks)
{
    PSeq& e = makeCurve({pt(20, 10, 1, 0, 0), pt(40, 10, 0, 1, 0)});
    e.ShowPoints = true;
    e.ShowVectors = true;
    e.ConnectPoints = true;
    e.Color = rgb(1, 2, 3);
    d.SetYAmp(2);
    screen.setTwipsPerPixel(0.1, 0.1); // pixels fine enough to show the small arrow heads
    d.DrawPSEQ("XY");
    const auto circles = records(screen, Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].x2, 0.005 * 1000 / 2 * 10); // marker diameter 0.005 s
    EXPECT_EQ(circles[0].color, e.Color);
    // Vectors of length 0.03 s / YAmp = 15 units with a head of 0.007 / YAmp * 100 / YAmp.
    const auto red = segmentsOfColor(screen, kRed);
    ASSERT_EQ(red.size(), 6u);
    EXPECT_TRUE(joins(red[0], devX(20), devY(10), devX(35), devY(10)));
    const double h = 0.007 / 2 * 100 / 2 * 10;
    EXPECT_NEAR(std::hypot(red[1].x2 - red[1].x1, red[1].y2 - red[1].y1), h, 1e-9);
    EXPECT_TRUE(joins(red[3], devX(40), devY(10), devX(40), devY(25)));
    const auto links = segmentsOfColor(screen, e.Color);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(joins(links[0], devX(20), devY(10), devX(40), devY(10)));
}

TEST_F(CurveRender, NumberingEveryNthPointAndTheLast)
{
    std::vector<Point> pts;
    for (int i = 0; i < 12; ++i)
        pts.push_back(pt(5 + 8 * i, 25, 0, 1, 0));
    PSeq& e = makeCurve(pts);
    e.Numbering = true;
    screen.setTextMetrics(50, 100); // at size 8: 40 wide per character, 80 high
    const std::pair<int, std::vector<QString>> cases[] = {
        {5, {"1", "5", "10", "12"}},
        {1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {0, {"1", "12"}},
        {-3, {"1", "12"}},
        {4, {"1", "4", "8", "12"}},
    };
    for (const auto& [each, expected] : cases) {
        screen.clear();
        e.NumberingShowEach = each;
        d.DrawPSEQ("XY");
        EXPECT_EQ(texts(screen), expected) << each;
    }
    // Numbers stand centred on their point, in Arial 8.
    const auto t = records(screen, Kind::Text);
    EXPECT_EQ(t[1].fontName, "Arial");
    EXPECT_EQ(t[1].fontSize, 8);
    EXPECT_DOUBLE_EQ(t[1].x1, devX(5 + 8 * 3) - 0.5 * 40);
    EXPECT_DOUBLE_EQ(t[1].y1, devY(25) - 80);
}

TEST_F(CurveRender, NumbersOutsideTheFrameOrCoveringAnEarlierOneAreLeftOut)
{
    // "1" is clipped to the window; later numbers are written outside it while they reach into
    // the frame, and left out where they cannot show.
    PSeq& e = makeCurve({pt(-5, 25, 0, 1, 0), pt(-1, 25, 0, 1, 0), pt(-30, 25, 0, 1, 0), pt(50, 60, 0, 1, 0),
                         pt(50, 25, 0, 1, 0), pt(50.5, 25, 0, 1, 0), pt(70, 25, 0, 1, 0)});
    e.Numbering = true;
    e.NumberingShowEach = 1;
    d.DrawPSEQ("XY");
    // 2 stands just left of the frame and reaches into it; 3 and 4 are far outside; 6 would
    // cover 5 almost wholly.
    EXPECT_EQ(texts(screen), (std::vector<QString>{"2", "5", "7"}));

    // Numbers that do not touch are all written, however many.
    std::vector<Point> pts;
    for (int i = 0; i < 400; ++i)
        pts.push_back(pt(2 + (i % 20) * 5, 2 + (i / 20) * 2.4, 0, 1, 0));
    PSeq& grid = makeCurve(pts);
    grid.Numbering = true;
    grid.NumberingShowEach = 1;
    screen.setTextMetrics(10, 20); // three digits: 15 x 16 device units at size 8
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_EQ(texts(screen).size(), 400u);
    // The same numbers on top of each other: only the first of each place.
    for (Point& p : grid.points())
        p.x = 50, p.y = 25;
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_EQ(texts(screen), (std::vector<QString>{"1"}));
}

TEST_F(CurveRender, FiguresWithinOnePixelAreDrawnOnce)
{
    // The recorder's pixel is 15 device units, 1.5 user units: 200 points 0.005 apart share it.
    std::vector<Point> pts;
    for (int i = 0; i < 200; ++i)
        pts.push_back(pt(49.6 + 0.005 * i, 25.1, 0, 1, 0.0001));
    PSeq& e = makeCurve(pts);
    e.ShowPoints = e.ConnectPoints = e.ShowDev = true;
    e.Amp = 10000; // deviation lines of one unit, all with their ends in the same two pixels
    d.DrawPSEQ("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 1);
    EXPECT_EQ(segmentsOfColor(screen, 0).size(), 1u);
    EXPECT_EQ(segmentsOfColor(screen, kRed).size(), 1u);
    // Pixels apart every figure is drawn.
    for (size_t i = 0; i < 200; ++i)
        e.points()[i].x = 1 + 0.45 * static_cast<double>(i);
    screen.setTwipsPerPixel(1, 1);
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 200);
    EXPECT_EQ(segmentsOfColor(screen, 0).size(), 199u);
    EXPECT_EQ(segmentsOfColor(screen, kRed).size(), 200u);
    EXPECT_EQ(screen.count(Kind::Polyline), 1);
}

TEST_F(CurveRender, ToleranceCirclesWithinOnePixelAreDrawnOnce)
{
    // Tolerance circles of diameter 4 about every point.
    auto circles = [&](const std::vector<Point>& pts) {
        PSeq& e = makeCurve(pts);
        e.ShowTols = true;
        e.C = 1;
        e.Amp = 100;
    };
    // 200 centres 0.002 apart: within the recorder's pixel of 1.5 user units.
    std::vector<Point> pts(200, pt(0, 25.1, 0, 1, 0));
    for (size_t i = 0; i < pts.size(); ++i)
        pts[i].x = 49.6 + 0.002 * static_cast<double>(i);
    circles(pts);
    d.DrawPSEQ("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 1);
    // With a y amplification circles are polygons of chords: one of them, as one polyline.
    d.SetYAmp(2);
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 0);
    EXPECT_EQ(screen.count(Kind::Polyline), 1);

    // The polygon's corners are corners of DRAWCIR's, the first and the last among them, and no
    // corner of DRAWCIR's lies farther than half a pixel from it.
    circles({pts[0]});
    for (const double pixel : {1.0, 0.01}) {
        screen.setTwipsPerPixel(pixel, pixel);
        screen.clear();
        d.DrawPSEQ("XY");
        const auto drawn = segmentsOfColor(screen, kGreen);
        screen.clear();
        d.DRAWCIR(4, pts[0].x, pts[0].y, kGreen);
        const auto full = segments(screen);
        ASSERT_FALSE(drawn.empty());
        ASSERT_LE(drawn.size(), full.size());
        EXPECT_TRUE(joins(drawn.front(), full.front().x1, full.front().y1, drawn.front().x2, drawn.front().y2));
        EXPECT_TRUE(joins(drawn.back(), drawn.back().x1, drawn.back().y1, full.back().x2, full.back().y2));
        size_t k = 0;
        double farthest = 0;
        for (const Segment& f : full) {
            // The drawn chord that spans this corner.
            const Segment& g = drawn[std::min(k, drawn.size() - 1)];
            const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
            const double t = std::clamp(((f.x2 - g.x1) * dx + (f.y2 - g.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            farthest = std::max(farthest, std::hypot(g.x1 + t * dx - f.x2, g.y1 + t * dy - f.y2));
            if (f.x2 == g.x2 && f.y2 == g.y2)
                ++k;
        }
        EXPECT_LE(farthest, 0.5 * pixel);
        EXPECT_EQ(k, drawn.size());
        if (pixel == 1.0) {
            EXPECT_LT(drawn.size(), full.size() / 10);
        }
    }

    // Zoomed into the circle no chord shows; onto its edge some do.
    d.SETPSC(49, 50, 25, 25.5);
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_TRUE(screen.records().empty());
    d.SETPSC(50.5, 52.5, 24, 25);
    d.DrawPSEQ("XY");
    EXPECT_GT(segmentsOfColor(screen, kGreen).size(), 0u);
    d.SETPSC(0, 100, 0, 50);

    // Pixels apart every circle is drawn.
    d.SetYAmp(1);
    for (size_t i = 0; i < 200; ++i)
        pts[i].x = 1 + 0.45 * static_cast<double>(i);
    circles(pts);
    screen.setTwipsPerPixel(1, 1);
    screen.clear();
    d.DrawPSEQ("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 200);
}

TEST_F(CurveRender, DrawingLeavesTheElementAsItWas)
{
    std::vector<Point> pts;
    for (int i = 0; i < 9; ++i)
        pts.push_back(pt(10 + 9 * i, 20, 0, 1, 0.005 * (i - 4)));
    PSeq& e = makeCurve(pts);
    e.ShowPoints = e.Numbering = e.ShowVectors = e.ShowTols = e.ShowDev = e.ConnectDev = e.ConnectPoints = true;
    e.HighlightOut = e.Closed = true;
    e.NumberingShowEach = 2;
    e.a = 1;
    e.b = 20;
    e.Rif1 = "3;x;;12";
    e.Amp = 100;
    const PSeq before = e;
    d.DrawPSEQ("XY", false, false);
    const PSeq& after = *d.GetPSeq();
    EXPECT_EQ(after.b, 20);
    EXPECT_EQ(after.a, 1);
    EXPECT_EQ(after.Rif1, before.Rif1);
    ASSERT_EQ(after.Count(), before.Count());
    for (int i = 1; i <= after.Count(); ++i) {
        const Point &p = after.Item(i), &q = before.Item(i);
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z && p.U == q.U && p.V == q.V && p.w == q.w && p.d == q.d
                    && p.UT == q.UT && p.LT == q.LT && p.a == q.a);
    }
}

TEST_F(CurveRender, EntryRulesAndTheControlsFontAfterwards)
{
    PSeq& e = makeCurve({pt(50, 25, 0, 1, 0.01)});
    e.ShowDev = true;
    d.CharProp("Times", 14, true, false);
    e.Visible = false;
    d.DrawPSEQ("XY");
    e.Visible = true;
    e.EleType = "crv";
    d.DrawPSEQ("XY");
    EXPECT_TRUE(screen.records().empty());
    EXPECT_EQ(d.frame().FontName, "Times"); // untouched when nothing is drawn

    e.EleType = "CRV";
    QFont own("Courier");
    own.setPointSizeF(12);
    own.setItalic(true);
    d.setFont(own);
    d.DrawPSEQ("XY");
    EXPECT_EQ(d.frame().FontName, "Courier");
    EXPECT_EQ(d.frame().FontSize, 12);
    EXPECT_TRUE(d.frame().FontItalic);
    EXPECT_FALSE(d.frame().FontBold);

    // A curve without points fails before anything is drawn.
    screen.clear();
    e.clearPoints();
    EXPECT_THROW(d.DrawPSEQ("XY"), std::out_of_range);
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(CurveRender, SizesOnThePrinterFollowTheHundredthUnit)
{
    PSeq& e = makeCurve({pt(50, 25, 0, 1, 0)});
    e.ShowPoints = true;
    d.SetDev("printer");
    d.DrawPSEQ("XY");
    const auto circles = records(printer, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].x2, 0.005 * 10 / 2 * 10); // s = 100 / 1000 * 100
}

TEST_F(CurveRender, AMillionPointCurveSendsOnlyWhatLiesInTheWindow)
{
    // A million points along x from -400000 to 600000: about 100 fall in the window 0..100.
    std::vector<Point> pts;
    pts.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        pts.push_back(pt(i - 400000.0, 25 + 10 * std::sin(i * 0.05), 0, 1, 0.01 * std::sin(i * 0.3)));
    PSeq& e = makeCurve(pts);
    e.ShowPoints = e.Numbering = e.ShowVectors = e.ShowTols = e.ShowDev = e.ConnectDev = e.ConnectPoints = true;
    e.HighlightOut = true;
    e.NumberingShowEach = 1;
    e.Amp = 200;
    d.SetYAmp(4);
    d.DrawPSEQ("XY", true, true);
    const auto& rec = screen.records();
    EXPECT_GT(rec.size(), 100u);
    EXPECT_LT(rec.size(), 3000u);
    // Every figure lies in the frame (0..1000 x 0..500), every text reaches into it.
    for (const auto& r : rec) {
        if (r.kind == Kind::Text) {
            const double w = r.text.size() * 100 * r.fontSize / 10, h = 200 * r.fontSize / 10;
            EXPECT_TRUE(r.x1 + w > 0 && r.x1 < 1000 && r.y1 + h > 0 && r.y1 < 500) << r.text.toStdString();
            continue;
        }
        const bool marker = r.kind == Kind::Circle;
        const double m = marker ? 0 : 1e-6;
        EXPECT_TRUE(r.x1 >= -m && r.x1 <= 1000 + m && r.y1 >= -m && r.y1 <= 500 + m);
        if (r.kind == Kind::Polyline) {
            for (const QPointF& p : r.points)
                EXPECT_TRUE(p.x() >= -m && p.x() <= 1000 + m && p.y() >= -m && p.y() <= 500 + m);
        }
    }
    EXPECT_GT(screen.count(Kind::Polyline), 0);
}

TEST(PolylineOnTheField, SamePixelsAsItsSegments)
{
    plotwerk::DrawField a, b;
    a.resize(300, 200);
    b.resize(300, 200);
    a.setBackColor(0xFFFFFF);
    b.setBackColor(0xFFFFFF);
    std::vector<QPointF> inside, across;
    for (int i = 0; i < 60; ++i)
        inside.emplace_back(i * 60.0, 1500 + 1200 * std::sin(i * 0.4));
    // A polyline reaching far outside is cut like single lines.
    across = {{300, 300}, {-30000, 900}, {2000, 2500}};
    for (const auto* pts : {&inside, &across}) {
        a.Polyline(pts->data(), static_cast<int>(pts->size()), 255);
        for (size_t i = 1; i < pts->size(); ++i)
            b.Line((*pts)[i - 1].x(), (*pts)[i - 1].y(), (*pts)[i].x(), (*pts)[i].y(), 255);
    }
    EXPECT_TRUE(a.picture() == b.picture());
}
