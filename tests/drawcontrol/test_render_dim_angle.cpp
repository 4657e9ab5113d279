// Angle dimensions on the recording screen: a line against the plane axes with its symbol
// (kind 8) and the angle between two lines with its arms and arcs (kind 11).
#include "DimTestFixture.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

using geom::CosDeg;
using geom::SinDeg;
using plotwerk::PSeq;

class DimAngle : public DimTest {
protected:
    // Rows 1 to n with only row `shown` shown.
    static std::vector<Row> rowsShowing(int n, int shown)
    {
        std::vector<Row> r(n, Row{0, 0, 0, 1, -1});
        if (shown >= 1 && shown <= n)
            r[shown - 1].show = 1;
        return r;
    }
    static constexpr double s = 0.6 * h; // symbol size
};

TEST_F(DimAngle, AxisAngleSymbolFollowsTheShownRow)
{
    line("L", 50, 25, 1, 1);
    dim("D", 8, "L", "", 30, 25, rowsShowing(4, 1));
    draw(true);
    EXPECT_NEAR(actual(1), 45, 1e-9);
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" A +45°00'00'' ")});
    EXPECT_DOUBLE_EQ(textOf(QString::fromUtf8(" A +45°00'00'' "))->x, 32);
    EXPECT_TRUE(hasSegment(30, 25, 30 + s, 25));
    const auto red = segmentsOfColor(screen, kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(joins(red[0], devX(30), devY(25), devX(30 + s * CosDeg(45)), devY(25 + s * SinDeg(45)), 1e-9));
    const double r = 0.9 * s; // arc of diameter 1.8 s from 0 to 45 degrees in 60 chords
    EXPECT_TRUE(hasSegment(30 + r, 25, 30 + r * CosDeg(0.75), 25 + r * SinDeg(0.75), 1e-9));
    EXPECT_TRUE(hasSegment(30 + r * CosDeg(44.25), 25 + r * SinDeg(44.25), 30 + r * CosDeg(45), 25 + r * SinDeg(45),
                           1e-9));

    // Row 3 of a line at -30 degrees: the axis arm to smaller x, the arc from 180 to 330.
    line("L", 50, 25, CosDeg(-30), SinDeg(-30));
    dim("D", 8, "L", "", 30, 25, rowsShowing(4, 3));
    draw(true);
    EXPECT_NEAR(actual(3), -150, 1e-9);
    EXPECT_TRUE(hasSegment(30, 25, 30 - s, 25));
    EXPECT_TRUE(hasSegment(30 - r, 25, 30 + r * CosDeg(182.5), 25 + r * SinDeg(182.5), 1e-9));
    EXPECT_TRUE(hasSegment(30 + r * CosDeg(327.5), 25 + r * SinDeg(327.5), 30 + r * CosDeg(330),
                           25 + r * SinDeg(330), 1e-9));

    // Row 4: two arms and no arc; no row shown: no symbol, the text of the last row.
    dim("D", 8, "L", "", 30, 25, rowsShowing(4, 4));
    draw(true);
    EXPECT_EQ(segments(screen).size(), 2u);
    EXPECT_TRUE(hasSegment(30, 25, 30, 25 - s));
    std::vector<Row> none = rowsShowing(4, 0);
    none[3].actual = 12.5;
    dim("D", 8, "L", "", 30, 25, none);
    draw(true);
    EXPECT_TRUE(segments(screen).empty());
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" A +12°30'00'' ")});
    EXPECT_EQ(actual(4), 12.5);
}

TEST_F(DimAngle, AxisAngleWithAFittedCurveAndInToleranceStyle)
{
    line("L", 50, 25, 1, 0);
    curve("L_CRV", {pt(60, 20, 0, 1, 0), pt(70, 20, 0, 1, 0), pt(80, 20, 0, 1, 0)});
    PSeq& e = dim("D", 8, "L", "", 30, 25, rowsShowing(4, 1));
    draw(true);
    // The label on the side away from the curve's middle point (60, 20), without " A ".
    EXPECT_TRUE(hasSegment(60, 20, 30, 25));
    EXPECT_TRUE(hasSegment(30, 25, 30 - 0.2 * h, 25));
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" 00°00'00'' ")});
    EXPECT_DOUBLE_EQ(textOf(QString::fromUtf8(" 00°00'00'' "))->x, 28 - 12);
    EXPECT_TRUE(hasSegment(30 - 0.6 * h, 25, 30 - 0.6 * h + s, 25)); // the symbol moved towards the text

    toleranceStyle(e);
    e.Item(1).y = 1; // nominal 1 degree +-0.5: 0 is outside
    e.Item(1).UT = 0.5;
    e.Item(1).LT = -0.5;
    draw(true);
    EXPECT_EQ(texts(screen), (std::vector<QString>{QString::fromUtf8(" A  00°00'00''* "),
                                                   QString::fromUtf8("(+01°00'00'' +00°30'00'' -00°30'00'') ")}));
    EXPECT_EQ(records(screen, Kind::Text)[0].color, kRed);
    EXPECT_EQ(records(screen, Kind::Text)[1].color, kRed);
}

TEST_F(DimAngle, TwoLinesArcCrossesZeroDegrees)
{
    line("A", 50, 25, CosDeg(10), SinDeg(10));
    line("B", 50, 25, CosDeg(350), SinDeg(350));
    PSeq& e = dim("D", 11, "A", "B", 80, 25, rowsShowing(2, 1));
    e.Item(1).w = 20;
    draw(true);
    EXPECT_EQ(actual(1), 20); // nothing is recomputed for this kind
    const double tol = 1e-6;
    auto at = [](double g) { return std::pair{50 + 30 * CosDeg(g), 25 + 30 * SinDeg(g)}; };
    const auto [x10, y10] = at(10);
    const auto [x350, y350] = at(350);
    EXPECT_TRUE(hasSegment(50, 25, x10, y10, tol));
    EXPECT_TRUE(hasSegment(50, 25, x350, y350, tol));
    // Two arcs, 350 to 360 and 0 to 10, with heads at 350 and at 10; nothing the long way round.
    EXPECT_EQ(headsAt(x350, y350, tol), 1);
    EXPECT_EQ(headsAt(x10, y10, tol), 1);
    EXPECT_EQ(headsAt(80, 25, tol), 0);
    for (const Segment& g : segments(screen))
        EXPECT_GE(std::min(userX(g.x1), userX(g.x2)), 50 - tol);
    // Both arcs meet at 0 degrees: one chord ends there and one starts there.
    auto atZero = [&](double x, double y) { return std::hypot(x - devX(80), y - devY(25)) < tol * 10; };
    int ends = 0;
    for (const Segment& g : segments(screen))
        ends += atZero(g.x1, g.y1) + atZero(g.x2, g.y2);
    EXPECT_EQ(ends, 2);
    // The label right of the vertex and level with it.
    EXPECT_EQ(texts(screen), std::vector<QString>{QString::fromUtf8(" A 20°00'00'' ")});
    EXPECT_DOUBLE_EQ(textOf(QString::fromUtf8(" A 20°00'00'' "))->x, 80);
    EXPECT_NEAR(textOf(QString::fromUtf8(" A 20°00'00'' "))->y, 25 + 2.12, 1e-9);
    // With the degree format off the angle is a plain number.
    d.SetDegreeFormat(0);
    draw();
    EXPECT_EQ(texts(screen), std::vector<QString>{" A 20.000 "});
}

TEST_F(DimAngle, TwoLinesSupplementAndLabelAboveTheVertex)
{
    line("A", 50, 20, CosDeg(10), SinDeg(10));
    line("B", 50, 20, CosDeg(80), SinDeg(80));
    PSeq& e = dim("D", 11, "A", "B", 50, 40, rowsShowing(2, 2));
    e.Item(2).w = 110;
    toleranceStyle(e);
    e.Item(2).y = 110;
    draw();
    const double tol = 1e-6;
    auto at = [](double g) { return std::pair{50 + 20 * CosDeg(g), 20 + 20 * SinDeg(g)}; };
    const auto [x80, y80] = at(80);
    const auto [x190, y190] = at(190);
    EXPECT_TRUE(hasSegment(50, 20, x190, y190, tol));
    EXPECT_TRUE(hasSegment(50, 20, x80, y80, tol));
    EXPECT_EQ(headsAt(x80, y80, tol), 1);
    EXPECT_EQ(headsAt(x190, y190, tol), 1);
    // Straight above the vertex: centred, standing on the label point.
    EXPECT_EQ(texts(screen), (std::vector<QString>{QString::fromUtf8(" A 110°00'00''  "), "(110.000 1.000 -1.000) "}));
    const auto t = textOf(QString::fromUtf8(" A 110°00'00''  "));
    EXPECT_DOUBLE_EQ(t->x, 50 - 8);
    EXPECT_DOUBLE_EQ(t->y, 40 + 4.24);

    // Parallel lines meet nowhere: the vertex is the first line's position, the arms coincide
    // and the arc between them is empty.
    line("B", 50, 30, 1, 0);
    line("A", 50, 20, 1, 0);
    e.Item(1).x = 1;
    d.LoadPseqName("D");
    draw();
    EXPECT_TRUE(hasSegment(50, 20, 70, 20, tol));
    EXPECT_EQ(headsAt(70, 20, tol), 0);
}
