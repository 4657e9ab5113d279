// Curve labels on the recording devices: worst-point labels, per-point values and tolerance
// labels, their texts, placement, fonts and the points they stand at.
#include "RenderTestFixture.h"

#include "drawcontrol/ColorCodes.h"

using plotwerk::Point;
using plotwerk::PSeq;

namespace {

using plotwerk::colorcode::kBlue;
using plotwerk::colorcode::kGreen;
using plotwerk::colorcode::kRed;

} // namespace

// Screen unit s = 1000 user units in frame "A"; texts are measured 100 x 200 at size 10.
class CurveLabels : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        useLocale("de_DE");
    }
};

TEST_F(CurveLabels, WorstPointLabelsAtTheDeviationEnds)
{
    PSeq& e = makeCurve({pt(20, 25, 0.6, 0.8, 0.01), pt(50, 25, 0.6, 0.8, -0.02), pt(80, 25, 0.6, 0.8, 0.005)});
    e.Amp = 100;
    d.DrawPSEQ("XY");
    const auto t = records(screen, Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    // The largest deviation along the normal: "left", "up"; the smallest against it: "right", "down".
    EXPECT_EQ(t[0].text, " 0,010");
    EXPECT_EQ(t[0].fontSize, 7.5);
    EXPECT_FALSE(t[0].fontBold);
    EXPECT_DOUBLE_EQ(t[0].x1, devX(20.6));
    EXPECT_DOUBLE_EQ(t[0].y1, devY(25.8) - 150);
    EXPECT_EQ(t[1].text, " -0,020");
    EXPECT_DOUBLE_EQ(t[1].x1, devX(48.8) - 7 * 75);
    EXPECT_DOUBLE_EQ(t[1].y1, devY(23.4));
    const auto c = records(screen, Kind::Circle);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].color, kRed);
    EXPECT_DOUBLE_EQ(c[0].x1, devX(20.6));
    EXPECT_EQ(c[1].color, kBlue);
    EXPECT_DOUBLE_EQ(c[1].y1, devY(23.4));
    EXPECT_EQ(d.frame().FontName, d.font().family()); // the control's own font afterwards

    // Asked for by the element (a = 1) although the caller says no; the caller learns it.
    screen.clear();
    bool worst = false, each = false;
    d.DrawPSEQ("XY", worst, each);
    EXPECT_FALSE(worst);
    EXPECT_EQ(texts(screen).size(), 0u);
    e.a = 1;
    worst = false;
    d.DrawPSEQ("XY", worst, each, 12);
    EXPECT_TRUE(worst);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" 0,010", " -0,020"}));
    EXPECT_EQ(records(screen, Kind::Text)[0].fontSize, 9);

    // On the printer half the size.
    d.SetDev("printer");
    d.DrawPSEQ("XY", true, false, 12);
    ASSERT_EQ(printer.count(Kind::Text), 2);
    EXPECT_EQ(records(printer, Kind::Text)[0].fontSize, 6);
}

TEST_F(CurveLabels, WorstLabelsNeedDifferentDeviations)
{
    PSeq& e = makeCurve({pt(20, 25, 0, 1, 0.01), pt(50, 25, 0, 1, 0.01)});
    e.a = 1;
    bool worst = false, each = false;
    d.DrawPSEQ("XY", worst, each);
    EXPECT_TRUE(worst);
    EXPECT_TRUE(screen.records().empty());
    // All below zero: the largest is still the one nearest zero, with the red circle.
    makeCurve({pt(20, 25, 0, 1, -0.01), pt(50, 25, 0, 1, -0.03)});
    d.DrawPSEQ("XY");
    EXPECT_EQ(texts(screen), (std::vector<QString>{" -0,010", " -0,030"}));
    EXPECT_EQ(records(screen, Kind::Circle)[0].color, kRed);
}

TEST_F(CurveLabels, PerPointValuesEveryNthPointCountedFromTheFirst)
{
    std::vector<Point> pts;
    for (int i = 1; i <= 20; ++i)
        pts.push_back(pt(4.5 * i, 25, 0, 1, 0.001 * i));
    PSeq& e = makeCurve(pts);
    e.NumberingShowEach = 5;
    e.a = 2;
    screen.setTextMetrics(10, 20);
    bool worst = false, each = false;
    d.DrawPSEQ("XY", worst, each);
    EXPECT_TRUE(each);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" 0,004", " 0,009", " 0,014", " 0,019", " 0,020"}));
    const auto c = records(screen, Kind::Circle);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_DOUBLE_EQ(c[0].x1, devX(18));
    EXPECT_DOUBLE_EQ(c[0].y1, devY(25.004));
    EXPECT_EQ(records(screen, Kind::Text)[0].fontSize, 7.5);
    // On the printer 0.55 of the size.
    printer.setTextMetrics(10, 20);
    d.SetDev("printer");
    d.DrawPSEQ("XY", false, true);
    ASSERT_EQ(printer.count(Kind::Text), 5);
    EXPECT_EQ(records(printer, Kind::Text)[0].fontSize, 5.5);
}

TEST_F(CurveLabels, DensePerPointValuesThinOutButKeepTheirMarkers)
{
    std::vector<Point> pts;
    for (int i = 1; i <= 200; ++i)
        pts.push_back(pt(1 + 0.45 * i, 25, 0, 1, 0.0001 * i));
    PSeq& e = makeCurve(pts);
    e.NumberingShowEach = 1;
    screen.setTwipsPerPixel(1, 1); // markers 4.5 pixels apart
    d.DrawPSEQ("XY", false, true);
    EXPECT_EQ(screen.count(Kind::Circle), 200);
    const auto t = records(screen, Kind::Text);
    ASSERT_GT(t.size(), 1u);
    EXPECT_LT(t.size(), 20u);
    // No two written values overlap by more than a quarter line.
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j) {
            const double wi = t[i].text.size() * 75, wj = t[j].text.size() * 75;
            const bool apart = t[i].x1 + wi - 37.5 <= t[j].x1 || t[j].x1 + wj - 37.5 <= t[i].x1
                               || std::abs(t[i].y1 - t[j].y1) >= 150 - 37.5;
            EXPECT_TRUE(apart) << i << " " << j;
        }
}

class ToleranceLabels : public CurveLabels {
protected:
    // Twenty points up the line x = 50, normal +x, band 0.02 / -0.02, amplified ten times.
    PSeq& curve(int n = 20)
    {
        std::vector<Point> pts;
        for (int i = 1; i <= n; ++i)
            pts.push_back(pt(50, 2.4 * i, 1, 0, 0));
        PSeq& e = makeCurve(pts);
        e.ShowTols = true;
        e.C = 2; // no band lines, so only the labels draw
        e.Amp = 10;
        return e;
    }

    // The points labelled, from the heights of the upper-tolerance texts.
    std::vector<int> labelledPoints() const
    {
        std::vector<int> out;
        for (const auto& r : records(screen, Kind::Text))
            if (r.text == "0,020")
                out.push_back(static_cast<int>(std::lround((500 - r.y1) / 24)));
        return out;
    }
};

TEST_F(ToleranceLabels, ArrowsOntoTheBandWithTheValuesAtTheirTails)
{
    PSeq& e = curve();
    e.b = 10;
    d.DrawPSEQ("XY", false, false);
    const auto g = segmentsOfColor(screen, kGreen);
    ASSERT_EQ(g.size(), 6u);
    // Upper: from 30 units (0.03 s) outside the band onto it; lower: the same from the other side.
    EXPECT_TRUE(joins(g[0], devX(50.2 + 30), devY(24), devX(50.2), devY(24)));
    EXPECT_TRUE(joins(g[3], devX(49.8 - 30), devY(24), devX(49.8), devY(24)));
    // Arrow heads of 0.007 of the window width.
    EXPECT_NEAR(std::hypot(g[1].x2 - g[1].x1, g[1].y2 - g[1].y1), 0.7 * 10, 1e-9);
    const auto t = records(screen, Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "0,020");
    EXPECT_DOUBLE_EQ(t[0].x1, devX(80.2)); // "left"
    EXPECT_DOUBLE_EQ(t[0].y1, devY(24));   // "down"
    EXPECT_EQ(t[1].text, "-0,020");
    EXPECT_DOUBLE_EQ(t[1].x1, devX(19.8) - 6 * 85); // "right"
    EXPECT_DOUBLE_EQ(t[1].y1, devY(24));
    EXPECT_EQ(t[0].fontSize, 8.5);
    EXPECT_TRUE(t[0].fontBold);
    EXPECT_TRUE(t[0].fontItalic);
}

TEST_F(ToleranceLabels, ListedPointsInOrderAndBUnchanged)
{
    struct Case {
        int points;
        double b;
        QString rif1;
        std::vector<int> labelled;
    };
    const Case cases[] = {
        {20, 7, "3;12", {7, 3, 12}},
        {20, 50, "", {10}},          // beyond the count: the middle point
        {9, 20, "", {4}},            // 4.5 rounds to the even 4
        {20, 5, "3;x", {5, 3, 3}},   // no number: the previous point again
        {20, 5, "3;;", {5, 3, 3, 3}},
        {20, 5, "40;1", {5, 10, 1}},
        {20, 0, "3;5", {}},
        {20, -2, "3", {}},
        {20, 0.4, "", {1}},          // rounds to 0: point 1
    };
    for (const Case& c : cases) {
        screen.clear();
        PSeq& e = curve(c.points);
        e.b = c.b;
        e.Rif1 = c.rif1;
        d.DrawPSEQ("XY", false, false);
        EXPECT_EQ(labelledPoints(), c.labelled) << c.b << " " << c.rif1.toStdString();
        EXPECT_EQ(d.GetPSeq()->b, c.b);
    }
    // Without ShowTols no labels.
    screen.clear();
    PSeq& e = curve();
    e.b = 3;
    e.ShowTols = false;
    d.DrawPSEQ("XY");
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(ToleranceLabels, GeneralBandAndPrinterFont)
{
    PSeq& e = curve();
    e.b = 2;
    e.UseGenTols = true;
    e.UT = 0.05;
    e.LT = -0.01;
    d.SetDev("printer");
    d.DrawPSEQ("XY", false, false, 20);
    EXPECT_EQ(texts(printer), (std::vector<QString>{"0,050", "-0,010"}));
    EXPECT_EQ(records(printer, Kind::Text)[0].fontSize, 13); // 0.65 of 20
}
