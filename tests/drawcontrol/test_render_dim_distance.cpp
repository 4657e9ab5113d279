// Distance dimensions (kinds 6, 7 and 10) on the recording screen: circle edges, arrows inside
// or outside the extension lines, the dimension line through the label point, and the texts.
#include "DimTestFixture.h"

#include "common/geometry/DegMath.h"

#include <cmath>

using plotwerk::PSeq;

class DimDistance : public DimTest {
protected:
    PSeq& point(const QString& name, double x, double y) { return element(name, "PNT", x, y, 0, 0, 0, 0); }
};

TEST_F(DimDistance, AlongTheFirstAxisToTheFarEdgesOfTwoCircles)
{
    circle("A", 20, 10, 10);
    circle("B", 50, 15, 4);
    PSeq& e = dim("D", 6, "A", "B", 30, 30, {{1, 0, 0, 1, -1}});
    e.d = e.e = 1;
    draw(true);
    EXPECT_EQ(actual(1), 37); // 30 apart, plus 5 and 2 beyond the centres
    EXPECT_TRUE(hasSegment(15, 10, 15, 30));
    EXPECT_TRUE(hasSegment(52, 15, 52, 30));
    EXPECT_TRUE(hasSegment(15, 30, 52, 30));
    EXPECT_EQ(headsAt(15, 30), 1);
    EXPECT_EQ(headsAt(52, 30), 1);
    EXPECT_EQ(texts(screen), std::vector<QString>{"37.000 "});
    EXPECT_DOUBLE_EQ(textOf("37.000 ")->x, 33.5 - 3.5); // centred, standing on the line
    EXPECT_DOUBLE_EQ(textOf("37.000 ")->y, 30 + 4.24);

    // From right to left the points still move outwards; d = -1 takes the near edge.
    circle("A", 50, 15, 10);
    circle("B", 20, 10, 4);
    d.LoadPseqName("D");
    draw(true);
    EXPECT_TRUE(hasSegment(55, 15, 55, 30));
    EXPECT_TRUE(hasSegment(18, 10, 18, 30));
    d.GetPSeq()->d = -1;
    draw(true);
    EXPECT_EQ(actual(1), 30 - 5 + 2);
    EXPECT_TRUE(hasSegment(45, 15, 45, 30));
}

TEST_F(DimDistance, ArrowsGoOutsideWhenTheTextDoesNotFit)
{
    point("P", 40, 10);
    point("Q", 46, 10);
    dim("D", 6, "P", "Q", 43, 30, {{1, 0, 0, 1, -1}});
    draw(true); // 6 is not more than three label heights
    EXPECT_TRUE(hasSegment(48, 30, 46, 30));
    EXPECT_TRUE(hasSegment(38, 30, 40, 30));
    EXPECT_EQ(headsAt(46, 30), 1);
    EXPECT_EQ(headsAt(40, 30), 1);
    EXPECT_FALSE(hasSegment(40, 30, 46, 30));
    EXPECT_DOUBLE_EQ(textOf("6.000 ")->x, 48); // beyond the right-hand extension line

    // Along the second axis, inside: a gap of two label heights for the text.
    point("Q", 25, 40);
    point("P", 20, 10);
    dim("D", 7, "P", "Q", 60, 20, {{1, 0, 0, 1, -1}});
    draw(true);
    EXPECT_EQ(actual(1), 30);
    EXPECT_TRUE(hasSegment(20, 10, 60, 10));
    EXPECT_TRUE(hasSegment(25, 40, 60, 40));
    EXPECT_TRUE(hasSegment(60, 23, 60, 10));
    EXPECT_TRUE(hasSegment(60, 27, 60, 40));
    EXPECT_EQ(headsAt(60, 10), 1);
    EXPECT_EQ(headsAt(60, 40), 1);
    EXPECT_DOUBLE_EQ(textOf("30.000 ")->x, 60 - 3.5);
    // Too short: arrows from outside, the text above the upper extension line.
    point("Q", 22, 14);
    d.LoadPseqName("D");
    draw(true);
    EXPECT_TRUE(hasSegment(60, 16, 60, 14));
    EXPECT_TRUE(hasSegment(60, 8, 60, 10));
    EXPECT_TRUE(textOf("4.000 "));
}

TEST_F(DimDistance, ToleranceTextsJudgeTheDistanceWithoutItsSign)
{
    point("P", 20, 10);
    point("Q", 40, 10);
    PSeq& e = dim("D", 6, "P", "Q", 30, 30, {{1, 20, -20, 0.1, -0.1}});
    toleranceStyle(e);
    draw();
    EXPECT_EQ(texts(screen), (std::vector<QString>{"20.000 ", "(20.000 0.100 -0.100) "}));
    EXPECT_EQ(textOf("20.000 ")->color, 0);
    EXPECT_DOUBLE_EQ(textOf("(20.000 0.100 -0.100) ")->fontSize, 8 * 0.7);
    // Hidden row: no texts, but the judgement still marks the name style.
    e.Item(1).x = 0;
    e.Item(1).w = 25;
    draw();
    EXPECT_TRUE(texts(screen).empty());
    nameStyle(e, true);
    draw();
    EXPECT_EQ(texts(screen), std::vector<QString>{"D* "});
    EXPECT_EQ(textOf("D* ")->color, kRed);
    EXPECT_EQ(d.frame().ForeColor, 0);
    // Plain: the value whatever the show flag; without values nothing but lines.
    e.ShowPoints = e.ConnectPoints = false;
    draw();
    EXPECT_EQ(texts(screen), std::vector<QString>{"25.000 "});
    draw(false, false);
    EXPECT_TRUE(texts(screen).empty());
    EXPECT_TRUE(hasSegment(20, 30, 40, 30));
    // Across the plane to a circle's near edge the distance is a signed gap, written and
    // judged with its sign: an overlap of -20 lies outside 20 +- 0.1.
    e.a = 10;
    e.d = -1;
    e.ConnectPoints = true;
    e.Item(1).x = 1;
    e.Item(1).w = -20;
    draw();
    EXPECT_EQ(texts(screen), (std::vector<QString>{"-20.000* ", "(20.000 0.100 -0.100) "}));
    EXPECT_EQ(textOf("-20.000* ")->color, kRed);
    // Without radius factors it is a length, whichever sign it was stored with.
    e.d = 0;
    draw();
    EXPECT_EQ(texts(screen), (std::vector<QString>{"20.000  ", "(20.000 0.100 -0.100) "}));
}

TEST_F(DimDistance, ADistanceWithoutSignTakesTheSignOfANegativeNominal)
{
    // Along an axis: -20 +-0.1 is met by a reading of 20 stored with either sign.
    point("P", 20, 10);
    point("Q", 40, 10);
    PSeq& e = dim("D", 6, "P", "Q", 30, 30, {{1, -20, -20, 0.1, -0.1}});
    toleranceStyle(e);
    for (double stored : {-20.0, 20.0}) {
        e.Item(1).w = stored;
        draw();
        EXPECT_EQ(texts(screen), (std::vector<QString>{"-20.000 ", "(-20.000 0.100 -0.100) "})) << stored;
        EXPECT_EQ(textOf("-20.000 ")->color, 0) << stored;
    }
}

TEST_F(DimDistance, InThePlaneTheDimensionLinePassesThroughTheLabel)
{
    point("P", 20, 10);
    point("Q", 50, 40);
    dim("D", 10, "P", "Q", 30, 30, {{1, 0, 0, 1, -1}});
    draw(true);
    EXPECT_DOUBLE_EQ(actual(1), std::hypot(30, 30));
    const double tol = 1e-6;
    EXPECT_TRUE(hasSegment(20, 10, 15, 15, tol));
    EXPECT_TRUE(hasSegment(50, 40, 45, 45, tol));
    // Steep enough for the text between two arrows.
    const double g = 1.5 * h * geom::CosDeg(45);
    EXPECT_TRUE(hasSegment(30 - g, 30 - g, 15, 15, tol));
    EXPECT_TRUE(hasSegment(30 + g, 30 + g, 45, 45, tol));
    EXPECT_EQ(headsAt(15, 15, tol), 1);
    EXPECT_EQ(headsAt(45, 45, tol), 1);
    EXPECT_EQ(texts(screen), std::vector<QString>{"42.426"});

    // Nearly level: one double-headed arrow, the text beside its middle with a short leader.
    point("Q", 60, 12);
    d.LoadPseqName("D");
    draw(true);
    const double len = std::hypot(40, 2), ux = 40 / len, uy = 2 / len;
    const double off = ux * 20 - uy * 10; // distance of the label (30, 30) from the line
    const double nx = -uy * off, ny = ux * off;
    const double p1x = 20 + nx, p1y = 10 + ny, q1x = 60 + nx, q1y = 12 + ny;
    EXPECT_TRUE(hasSegment(20, 10, p1x, p1y, tol));
    EXPECT_TRUE(hasSegment(p1x, p1y, q1x, q1y, tol));
    EXPECT_EQ(headsAt(p1x, p1y, tol), 1);
    EXPECT_EQ(headsAt(q1x, q1y, tol), 1);
    const double mx = (p1x + q1x) / 2, my = (p1y + q1y) / 2;
    EXPECT_TRUE(hasSegment(mx, my, mx - uy * h * 0.5, my + ux * h * 0.5, tol));
    // The anchor lies left of the middle: the text ends there.
    EXPECT_EQ(texts(screen), std::vector<QString>{"40.050 "});
    EXPECT_NEAR(textOf("40.050 ")->x, mx - uy * h - 7, tol);

    // The label on the line between the references: the dimension line is that line.
    point("Q", 50, 40);
    d.LoadPseqName("D");
    d.GetPSeq()->x = 35;
    d.GetPSeq()->y = 25;
    draw(true);
    EXPECT_TRUE(hasSegment(35 - g, 25 - g, 20, 10, tol));
    EXPECT_TRUE(hasSegment(35 + g, 25 + g, 50, 40, tol));
    EXPECT_EQ(headsAt(20, 10, tol), 1);

    // Both references in one place: nothing fails.
    point("Q", 20, 10);
    d.LoadPseqName("D");
    draw(true);
    EXPECT_EQ(actual(1), 0);
    EXPECT_TRUE(textOf("0.000 "));
}
