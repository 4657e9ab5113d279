// Position dimensions (kinds 1 and 19) as boxed tables, and radius, diameter and line-angle
// dimensions (kinds 2 to 5) with their arrows and symbols, on the recording screen.
#include "DimTestFixture.h"

#include "common/geometry/DegMath.h"

using plotwerk::PSeq;

class DimPosition : public DimTest {
protected:
    static std::vector<Row> rows(int n, double show = 1) { return std::vector<Row>(n, Row{show, 0, 0, 1, -1}); }
};

TEST_F(DimPosition, CircleLeaderStartsAtTheEdgeAndTheBoxHangsAwayFromIt)
{
    circle("K", 30, 25, 10);
    dim("D", 1, "K", "", 50, 25, rows(7));
    draw(true);
    EXPECT_TRUE(hasSegment(35, 25, 50, 25));
    EXPECT_EQ(texts(screen), (std::vector<QString>{" X", "30.000 ", " Y", "25.000 ", " Z", "0.000 ", " PR", "39.051 ",
                                                   " PA", "39.806 ", " D", "10.000 ", " R", "5.000 ", "D"}));
    // Words at the left edge, values ending at the right edge, one label height per row.
    EXPECT_DOUBLE_EQ(textOf(" Y")->x, 50);
    EXPECT_DOUBLE_EQ(textOf(" Y")->y, 23);
    EXPECT_DOUBLE_EQ(textOf("25.000 ")->x, 62 - 7);
    EXPECT_DOUBLE_EQ(textOf("D")->x, 56 - 0.5);
    for (double y : {25.0, 11.0})
        EXPECT_TRUE(hasSegment(50, y, 62, y));
    EXPECT_TRUE(hasSegment(50, 25, 50, 11));
    EXPECT_TRUE(hasSegment(54, 25, 54, 11)); // between words and values
    EXPECT_EQ(actual(5), geom::VectorAngleDeg(30, 25));

    // Label left of the circle: the box ends at the label point.
    circle("K", 60, 25, 10);
    d.LoadPseqName("D");
    draw(true);
    EXPECT_TRUE(hasSegment(55, 25, 50, 25));
    EXPECT_TRUE(hasSegment(38, 25, 50, 25));
    EXPECT_DOUBLE_EQ(textOf(" X")->x, 38);
}

TEST_F(DimPosition, ToleranceAndNameStylesMarkRowsOutOfTolerance)
{
    element("P", "PNT", 30, 25, 0, 0, 0, 0);
    std::vector<Row> r = rows(3, 0);
    r[0] = {1, 30, 0, 0.1, -0.1};
    r[1] = {1, 20, 0, 0.1, -0.1}; // y = 25 is out of tolerance
    PSeq& e = dim("D", 1, "P", "", 50, 25, r);
    toleranceStyle(e);
    draw(true);
    EXPECT_TRUE(hasSegment(30, 25, 50, 25)); // a point: the leader starts on it
    EXPECT_EQ(texts(screen), (std::vector<QString>{" X ", "30.000 ", " (30.000 0.100 -0.100) ", " Y*", "25.000 ",
                                                   " (20.000 0.100 -0.100) ", "D*"}));
    EXPECT_EQ(textOf(" Y*")->color, kRed);
    EXPECT_EQ(textOf("25.000 ")->color, kRed);
    EXPECT_EQ(textOf(" (20.000 0.100 -0.100) ")->color, 0);
    EXPECT_DOUBLE_EQ(textOf(" (20.000 0.100 -0.100) ")->x, 62);
    EXPECT_EQ(textOf("D*")->color, 0); // the marker of the last row, in the pen it left

    // Name style judged: only the title, red with the marker, over a single line.
    nameStyle(e, true);
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{"D*"});
    EXPECT_EQ(textOf("D*")->color, kRed);
    EXPECT_TRUE(hasSegment(50, 25, 62, 25));
    EXPECT_FALSE(hasSegment(50, 23, 62, 23));
    // Without values only the lines.
    draw(true, false);
    EXPECT_TRUE(texts(screen).empty());
    EXPECT_TRUE(hasSegment(50, 25, 62, 25));
}

TEST_F(DimPosition, PlaneShowFlagAndLabelLevelWithTheReference)
{
    element("P", "PNT", 7, 30, 40, 0, 0, 0);
    std::vector<Row> r = rows(7, 0);
    r[0].show = 1.0000001; // not exactly 1: hidden
    r[3].show = 1;
    PSeq& e = dim("D", 1, "P", "", 0, 30, r);
    e.z = 45;
    draw(true, true, "YZ");
    EXPECT_EQ(actual(1), 7);  // the element's own x whatever the plane
    EXPECT_EQ(actual(4), 50); // the distance of (y, z) from the origin
    EXPECT_EQ(texts(screen), (std::vector<QString>{" PR", "50.000 ", "D"}));
    // Level with the reference counts as left of it: the box ends at the label point.
    EXPECT_TRUE(hasSegment(30, 40, 30, 45));
    EXPECT_DOUBLE_EQ(textOf(" PR")->x, 18);
    EXPECT_TRUE(hasSegment(18, 43, 30, 43));

    // A plane word other than the three (compared exactly) leaves plane values 0.
    draw(true, true, "yz");
    EXPECT_EQ(actual(1), 7);
    EXPECT_EQ(actual(4), 0);
}

TEST_F(DimPosition, BestFitRowsFollowThePlane)
{
    // The measured curve in the ZX plane: its middle point (point 2 of 4) at z 40, x 20.
    curve("M", {{10, 0, 30, 0, 0, 1, 0, 0, 0, 0},
                {20, 0, 40, 0, 0, 1, 0, 0, 0, 0},
                {30, 0, 50, 0, 0, 1, 0, 0, 0, 0},
                {40, 0, 60, 0, 0, 1, 0, 0, 0, 0}});
    element("BF", "PNT", 0.5, 9, -0.25, geom::SinDeg(5), 0, geom::CosDeg(5));
    PSeq& e = dim("D", 19, "BF", "M", 30, 0, rows(3));
    e.z = 60;
    draw(true, true, "ZX");
    EXPECT_TRUE(hasSegment(40, 20, 60, 30));
    EXPECT_EQ(texts(screen), (std::vector<QString>{" Z", "-0.250 ", " X", "0.500 ", " Rot", "5.000 ", "D"}));
    EXPECT_NEAR(actual(3), 5, 1e-9);
}

TEST_F(DimPosition, RadiusArrowInsideALargeCircleAndFromTheLabelInASmallOne)
{
    circle("K", 40, 25, 20);
    struct Case {
        double kind, actual;
        const char* text;
        double x1, x2;   // the arrow with its head at x2 (y 25)
    } cases[] = {
        {2, 10, " R  10.000 ", 40, 50},
        {2, 2, " R  2.000 ", 70, 42},     // 2 is not above 1.5 label heights
        {3, 20, " D  20.000 ", 50, 30},   // double-headed across the circle
    };
    for (const Case& c : cases) {
        dim("D", c.kind, "K", "", 70, 25, {{1, 0, c.actual, 1, -1}});
        draw();
        EXPECT_EQ(texts(screen), std::vector<QString>{c.text}) << c.kind << " " << c.actual;
        EXPECT_DOUBLE_EQ(textOf(c.text)->x, 71); // half a label height beyond the label point
        EXPECT_TRUE(hasSegment(40, 25, 70, 25));
        EXPECT_TRUE(hasSegment(70, 25, 71, 25)); // the tick
        EXPECT_TRUE(hasSegment(c.x1, 25, c.x2, 25)) << c.kind << " " << c.actual;
        EXPECT_EQ(headsAt(c.x2, 25), 1);
        EXPECT_EQ(headsAt(c.x1, 25), c.kind == 3 ? 1 : 0);
    }
    // A small diameter: an arrow from the label, the diameter, an arrow back from outside.
    dim("D", 3, "K", "", 70, 25, {{1, 0, 4, 1, -1}});
    draw();
    EXPECT_TRUE(hasSegment(70, 25, 42, 25));
    EXPECT_TRUE(hasSegment(42, 25, 38, 25));
    EXPECT_TRUE(hasSegment(36, 25, 38, 25));
    EXPECT_EQ(headsAt(42, 25), 1);
    EXPECT_EQ(headsAt(38, 25), 1);
    // Recomputed from the circle: its radius and its diameter.
    dim("D", 2, "K", "", 70, 25, {{1, 0, 0, 1, -1}});
    draw(true);
    EXPECT_EQ(actual(1), 10);
    dim("D", 3, "K", "", 70, 25, {{1, 0, 0, 1, -1}});
    draw(true);
    EXPECT_EQ(actual(1), 20);
}

TEST_F(DimPosition, RadiusOutOfToleranceStaysRedForTheWholeLabel)
{
    circle("K", 40, 25, 20);
    PSeq& e = dim("D", 2, "K", "", 70, 25, {{1, 9, 0, 0.5, -0.5}});
    toleranceStyle(e);
    draw(true);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" R  10.000*", "(9.000 0.500 -0.500) "}));
    EXPECT_EQ(textOf(" R  10.000*")->color, kRed);
    EXPECT_EQ(textOf("(9.000 0.500 -0.500) ")->color, kRed);
    EXPECT_EQ(d.frame().ForeColor, 0);
    // Without values a radius still writes its value and tolerance; a line's angle does not.
    draw(true, false);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" R  10.000*", "(9.000 0.500 -0.500) "}));
    line("L", 50, 25, 1, 0);
    PSeq& a = dim("A", 4, "L", "", 30, 25, {{1, 1, 0, 0.5, -0.5}});
    toleranceStyle(a);
    draw(true, false);
    EXPECT_TRUE(texts(screen).empty());
    EXPECT_FALSE(segments(screen).empty());
}

TEST_F(DimPosition, LineAngleSymbols)
{
    line("L", 50, 25, 1, 0);
    const double s = 0.6 * h; // the symbol's height unit
    // Left of the line, yet the label extends to the right without a fitted curve.
    dim("D", 4, "L", "", 30, 25, {{1, 0, 5, 1, -1}});
    draw(true);
    EXPECT_EQ(actual(1), 0);
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" A 00°00'00'' ")});
    EXPECT_DOUBLE_EQ(textOf(QString::fromUtf8(" A 00°00'00'' "))->x, 30 + 2 * s);
    EXPECT_TRUE(hasSegment(30 + s, 25, 30 + 1.8 * s, 25));
    EXPECT_EQ(segmentsOfColor(screen, kRed).size(), 1u);

    // The normal's angle: -90; the red ray turned from straight up to along +X, the arc between.
    dim("D", 5, "L", "", 30, 25, {{1, 0, 5, 1, -1}});
    draw(true);
    EXPECT_EQ(actual(1), -90);
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" A -90°00'00'' ")});
    EXPECT_TRUE(hasSegment(30 + s, 25, 30 + s, 25 + 0.8 * s));
    const auto red = segmentsOfColor(screen, kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(userX(red[0].x2), 30 + 2 * s, 1e-9);
    EXPECT_NEAR(userY(red[0].y2), 25, 1e-9);
    EXPECT_TRUE(hasSegment(30 + s + 0.8 * s * geom::CosDeg(45), 25 + 0.8 * s * geom::SinDeg(45),
                           30 + s + 0.8 * s * geom::CosDeg(46.5), 25 + 0.8 * s * geom::SinDeg(46.5), 1e-9));

    // With a fitted curve: a leader from its middle point, the label on the side away from it.
    curve("L_CRV", {pt(50, 25, 0, 1, 0), pt(60, 25, 0, 1, 0), pt(70, 25, 0, 1, 0)});
    dim("D", 4, "L", "", 30, 25, {{1, 0, 5, 1, -1}});
    draw(true);
    EXPECT_TRUE(hasSegment(50, 25, 30 - 0.6 * s, 25));
    EXPECT_TRUE(hasSegment(30 - 0.6 * s, 25, 30 - 0.8 * s, 25));
    EXPECT_DOUBLE_EQ(textOf(QString::fromUtf8(" A 00°00'00'' "))->x, 30 - 2 * s - 14);
}
