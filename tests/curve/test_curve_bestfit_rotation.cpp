// Function 6 when the data leave the rotation open: a circle, or an arc of it, fitted onto a
// circle fits equally well turned any way about the circle's centre. The fit is then made by
// the shift alone and "B$FIT" says so in a fourth field; a curve without that symmetry (even a
// nearly round one) keeps its three fields and its rotation.
#include "FunctionsTest.h"

namespace {

// n points counter-clockwise on the ellipse of half axes a, b about (cx, cy), from angle t0 to t1
// (a full turn gives a closed curve, the last point not repeated).
PointList ellipseArc(int n, double a, double b, double cx, double cy, double t0 = 0, double t1 = 2 * kPi)
{
    const bool closed = std::fabs(t1 - t0 - 2 * kPi) < 1e-12;
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double t = t0 + (t1 - t0) * i / (closed ? n : n - 1);
        Point2D p;
        p.x = cx + a * std::cos(t);
        p.y = cy + b * std::sin(t);
        l.push_back(p);
    }
    return l;
}

} // namespace

class BestFitRotationTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.functionNumber = 6;
        par.xshift = par.yshift = par.rotation = true;
        par.minimize = true;
        par.method = "curve";
        par.closed = true;
    }
};

TEST_F(BestFitRotationTest, ACircleOntoACircleGivesTheShiftAndNoRotation)
{
    // The reference circle about (cx, cy); the moving curve about the origin, so the shift that
    // lays one onto the other without a turn is (cx, cy) in closed form.
    struct Case {
        const char* shows;
        double radius, cx, cy, t0, t1;
    } const cases[] = {
        {"full circle, shifted", 10, 1.5, -0.75, 0, 2 * kPi},
        {"full circle, shifted far", 25, -40, 12, 0, 2 * kPi},
        {"an arc of a third of it onto the full circle", 10, 0.6, 0.3, 0.4, 0.4 + 2 * kPi / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        setInputs({ellipseArc(400, c.radius, c.radius, 0, 0, c.t0, c.t1),
                   ellipseArc(1200, c.radius, c.radius, c.cx, c.cy)});
        ASSERT_TRUE(run(6));
        ASSERT_EQ(outputs.size(), 2u);
        const Element& fit = outputs.back();
        EXPECT_EQ(fit.nam, "B$FIT");
        EXPECT_EQ(fit.fld, "A,B,C,D");
        EXPECT_EQ(fit.columns, 4);
        const Row& r = fit.rows.at(0);
        EXPECT_NEAR(r.x, c.cx, 1e-4);
        EXPECT_NEAR(r.y, c.cy, 1e-4);
        EXPECT_EQ(r.z, 0);   // fitted without the turn, not a number left to chance
        EXPECT_EQ(r.r, 0);   // "D": the rotation is not determined
        double largest = 0;
        for (const Row& p : rows())
            largest = std::max(largest, std::fabs(p.a));
        EXPECT_LT(largest, 1e-4);
    }
}

TEST_F(BestFitRotationTest, ACurveWithoutThatSymmetryKeepsItsRotation)
{
    // Turned by a known angle about the origin after a known shift: the transform comes back in
    // closed form, with the usual three fields. The ellipse is round within 2 %.
    struct Case {
        const char* shows;
        double a, b, dx, dy, degrees;
    } const cases[] = {
        {"ellipse 2:1", 8, 4, 0.5, -0.3, 20},
        {"nearly round ellipse", 10, 9.8, -0.4, 0.2, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const double angle = c.degrees * kPi / 180;
        PointList reference = ellipseArc(1200, c.a, c.b, c.dx, c.dy);
        reference = MovedPoints(reference, 0, 0, angle);
        setInputs({ellipseArc(400, c.a, c.b, 0, 0), reference});
        ASSERT_TRUE(run(6));
        const Element& fit = outputs.back();
        EXPECT_EQ(fit.fld, "A,B,C");
        EXPECT_EQ(fit.columns, 3);
        const Row& r = fit.rows.at(0);
        EXPECT_NEAR(r.x, c.dx, 1e-3);
        EXPECT_NEAR(r.y, c.dy, 1e-3);
        EXPECT_NEAR(r.z, c.degrees, 0.05);
    }
}
