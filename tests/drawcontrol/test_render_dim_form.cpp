// Form dimensions of a measured curve on the recording screen: one value with a leader to its
// curve point (kinds 12 to 18) and the table of seven form values (kind 20).
#include "DimTestFixture.h"

using plotwerk::PSeq;

class DimForm : public DimTest {
protected:
    // Five points along y = 25: the middle one (point 2) at x 40, the highest deviation at 50,
    // the lowest and largest absolute at 60; one point 0.01 below its lower tolerance.
    void SetUp() override
    {
        DimTest::SetUp();
        curve("C", {pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, 0.005), pt(50, 25, 0, 1, 0.02),
                    pt(60, 25, 0, 1, -0.03), pt(70, 25, 0, 1, -0.01)});
    }
};

TEST_F(DimForm, EachValueWithItsWordAndCurvePoint)
{
    struct Case {
        double kind;
        const char* text;
        double value, refX;
    } cases[] = {
        {12, " MinMax  0.050 ", 0.05, 40}, {13, " Min  -0.030 ", -0.03, 60},  {14, " Max  0.020 ", 0.02, 50},
        {15, " MaxAbs  0.030 ", 0.03, 60}, {16, " L  40.000 ", 40, 40},       {17, " Mean  -0.001 ", -0.001, 40},
        {18, " 6S  0.117 ", 0.11696, 40},
    };
    for (const Case& c : cases) {
        dim("D", c.kind, "C", "", 75, 40, {{0, 0, 0, 1, -1}});
        draw(true);
        EXPECT_NEAR(actual(1), c.value, 1e-5) << c.kind;
        EXPECT_EQ(texts(screen), std::vector<QString>{c.text}) << c.kind;
        EXPECT_DOUBLE_EQ(textOf(c.text)->x, 76);
        EXPECT_TRUE(hasSegment(75, 40, 76, 40));
        EXPECT_TRUE(hasSegment(75, 40, c.refX, 25)) << c.kind;
        EXPECT_EQ(headsAt(c.refX, 25), 1) << c.kind;
    }
    // Left of the point: the texts end half a label height before the label point.
    dim("D", 14, "C", "", 20, 40, {{0, 0, 0, 1, -1}});
    draw(true);
    EXPECT_DOUBLE_EQ(textOf(" Max  0.020 ")->x, 19 - 12);
}

TEST_F(DimForm, ToleranceAndNameStyles)
{
    PSeq& e = dim("D", 13, "C", "", 75, 40, {{1, 0, 0, 0.05, -0.05}});
    toleranceStyle(e);
    draw(true);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" Min  -0.030 ", "(Tol LT:-0.050) "}));
    // Out of tolerance: red with the marker; the limit itself is inside.
    e.Item(1).LT = -0.02;
    draw(true);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" Min  -0.030*", "(Tol LT:-0.020) "}));
    EXPECT_EQ(textOf(" Min  -0.030*")->color, kRed);
    EXPECT_EQ(d.frame().ForeColor, 0);
    e.Item(1).LT = -0.03;
    draw(true);
    EXPECT_TRUE(textOf(" Min  -0.030 "));
    // Hidden row: the tolerance but no value; the name style marks the name.
    e.Item(1).x = 0;
    e.Item(1).LT = -0.02;
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{"(Tol LT:-0.020) "});
    nameStyle(e, true);
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{" D* "});
    EXPECT_EQ(textOf(" D* ")->color, kRed);
    // The band of the length, mean and spread kinds.
    PSeq& l = dim("L", 16, "C", "", 75, 40, {{1, 40, 0, 0.1, -0.1}});
    toleranceStyle(l);
    draw(true);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" L  40.000 ", "(40.000 0.100 -0.100)"}));
}

TEST_F(DimForm, TableOfSevenRows)
{
    PSeq& e = dim("F", 20, "C", "", 75, 40, std::vector<Row>(7, Row{1, 0, 0, 0.04, -0.04}));
    toleranceStyle(e);
    draw(true);
    const double values[] = {0.05, 0.06, -0.03, 0.02, 0.03, 0, -0.01};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(actual(i + 1), values[i], 1e-12) << i + 1;
    const QString tol = " (0.000 0.040 -0.040) ";
    EXPECT_EQ(texts(screen), (std::vector<QString>{" MinMax*", "0.050 ", tol, " Form*", "0.060 ", tol, " Min ",
                                                   "-0.030 ", tol, " Max ", "0.020 ", tol, " MaxAbs ", "0.030 ", tol,
                                                   " SupUT ", "0.000 ", tol, " InfLT ", "-0.010 ", tol, "F "}));
    EXPECT_EQ(textOf(" MinMax*")->color, kRed);
    EXPECT_EQ(textOf("0.060 ")->color, kRed);
    EXPECT_EQ(textOf(" Min ")->color, 0);
    EXPECT_EQ(textOf(tol)->color, 0);
    EXPECT_DOUBLE_EQ(textOf(" SupUT ")->y, 40 - 5 * h);
    // Leader from the curve's middle point; a box 7.2 label heights wide, no separator.
    EXPECT_TRUE(hasSegment(40, 25, 75, 40));
    EXPECT_TRUE(hasSegment(75, 40, 89.4, 40));
    EXPECT_TRUE(hasSegment(89.4, 40, 89.4, 26));
    EXPECT_TRUE(hasSegment(75, 26, 89.4, 26));
    EXPECT_FALSE(hasSegment(79, 40, 79, 26));

    // Hidden rows leave no gap; the name style judges the shown rows only.
    for (int i : {1, 2})
        e.Item(i).x = 0;
    draw(true);
    EXPECT_EQ(texts(screen).front(), " Min ");
    EXPECT_TRUE(hasSegment(75, 30, 89.4, 30));
    nameStyle(e, true);
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{"F"});
    e.Item(3).x = 1;
    e.Item(3).LT = 0;
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{"F*"});
    EXPECT_EQ(textOf("F*")->color, kRed);
    EXPECT_FALSE(hasSegment(75, 38, 89.4, 38));
}

TEST_F(DimForm, TiesEqualDeviationsAndACurveOfOnePoint)
{
    struct Case {
        std::vector<plotwerk::Point> pts;
        double kind;
        const char* text;
        double refX;
    } cases[] = {
        // All deviations equal: no range; the middle of three points is point 1.
        {{pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, 0.01), pt(50, 25, 0, 1, 0.01)}, 12, " MinMax  0.000 ", 30},
        // Highest and lowest equally far out: the highest, at its first point.
        {{pt(30, 25, 0, 1, -0.03), pt(40, 25, 0, 1, 0.03), pt(50, 25, 0, 1, 0.03)}, 15, " MaxAbs  0.030 ", 40},
        {{pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, 0.03), pt(50, 25, 0, 1, 0.03)}, 14, " Max  0.030 ", 40},
        // One point: its own middle point, no length.
        {{pt(33, 25, 0, 1, 0.01)}, 16, " L  0.000 ", 33},
    };
    for (const Case& c : cases) {
        curve("T", c.pts);
        dim("D", c.kind, "T", "", 75, 40, {{0, 0, 0, 1, -1}});
        draw(true);
        EXPECT_EQ(texts(screen), std::vector<QString>{c.text}) << c.kind;
        EXPECT_TRUE(hasSegment(75, 40, c.refX, 25)) << c.kind;
    }
}

TEST_F(DimForm, TableLeftOfTheCurveAndNameOnly)
{
    PSeq& e = dim("F", 20, "C", "", 20, 40, std::vector<Row>(7, Row{0, 0, 5, 0.04, -0.04}));
    e.Item(1).x = 1;
    toleranceStyle(e);
    draw(true);
    // Hidden rows are recomputed as well.
    const double values[] = {0.05, 0.06, -0.03, 0.02, 0.03, 0, -0.01};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(actual(i + 1), values[i], 1e-12) << i + 1;
    // The box ends at the label point; the tolerances still stand right of it.
    EXPECT_TRUE(hasSegment(20 - 14.4, 40, 20, 40));
    EXPECT_TRUE(hasSegment(20 - 14.4, 38, 20, 38));
    EXPECT_DOUBLE_EQ(textOf(" MinMax*")->x, 20 - 14.4);
    EXPECT_DOUBLE_EQ(textOf(" (0.000 0.040 -0.040) ")->x, 20);
    // Name style not judged: the leader, the title and the top line.
    nameStyle(e, false);
    draw(true);
    EXPECT_EQ(texts(screen), std::vector<QString>{"F"});
    EXPECT_EQ(segments(screen).size(), 5u);
    EXPECT_TRUE(hasSegment(40, 25, 20, 40));
}
