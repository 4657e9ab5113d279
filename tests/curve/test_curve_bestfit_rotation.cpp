// Function 6 when the data leave the rotation open: a circle, or an arc of it, fitted onto a
// circle fits equally well turned any way about the circle's centre. The fit is then made by
// the shift alone and "B$FIT" says so in a fourth field; a curve without that symmetry (even a
// nearly round one) keeps its three fields and its rotation.
#include "FitReference.h"
#include "FunctionsTest.h"

#include <random>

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

TEST_F(BestFitRotationTest, ARoundReferenceLeavesTheTurnOpenWhateverItsSamplingTheScanOrThePlace)
{
    // A circle of radius 25 as the reference, given by 720 down to 36 points (a polygon standing
    // for the circle), against all of it or a part, with noise and a bump, turned and moved far:
    // the turn is not determined and taken as 0, and the shift lays the centre of the circle of
    // radius 25 that fits the measured points best (an independent fit) onto the reference's.
    struct Case {
        int referencePoints;
        double from, span, turn, dx, dy, noise, bump;
    } const cases[] = {
        {720, 0, 360, 5, 3, 4, 0.002, 0},    {720, 0, 180, 30, 3, 4, 0, 0},     {720, 40, 90, 30, 3, 4, 0.002, 0},
        {720, 200, 120, 150, -30, 20, 0, 0.03}, {720, 10, 60, 100, -20, 30, 0.002, 0.03}, {720, 0, 300, -75, 1, 1, 0.002, 0},
        {360, 0, 360, 37, 100, -50, 0.002, 0.03}, {360, 0, 240, 0, 0, 0, 0, 0.03}, {72, 0, 360, 10, 1, 1, 0.002, 0},
        {36, 0, 360, 10, 1, 1, 0.002, 0},       {720, 0, 360, 5, 1e4, -1e4, 0.002, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referencePoints << " reference points, scan from " << c.from << " over "
                                        << c.span << ", turned " << c.turn << ", moved (" << c.dx << ", " << c.dy
                                        << "), noise " << c.noise << ", bump " << c.bump);
        std::mt19937 gen(4);
        std::normal_distribution<double> jitter(0, 1);
        const bool whole = c.span >= 360;
        const int n = whole ? 360 : 2 * static_cast<int>(c.span);
        PointList measured;
        std::vector<fitref::P2> pts;
        const double turn = c.turn * kPi / 180;
        for (int i = 0; i < n; ++i) {
            const double a = (c.from + c.span * i / (whole ? n : n - 1)) * kPi / 180;
            const double u = std::remainder(a - (c.from + c.span / 3) * kPi / 180, 2 * kPi) / 0.2;
            const double r = 25 + c.noise * jitter(gen) + (std::fabs(u) < 0.5 ? c.bump * std::pow(std::cos(kPi * u), 2) : 0);
            const double x = r * std::cos(a), y = r * std::sin(a);
            pts.push_back({std::cos(turn) * x - std::sin(turn) * y + c.dx, std::sin(turn) * x + std::cos(turn) * y + c.dy});
            measured.push_back(pt(pts.back().x, pts.back().y));
        }
        setInputs({measured, ellipseArc(c.referencePoints, 25, 25, 0, 0)});
        ASSERT_TRUE(run(6)) << logText();
        const Element& fit = outputs.back();
        ASSERT_EQ(fit.fld, "A,B,C,D");
        const Row& r = fit.rows.at(0);
        EXPECT_EQ(r.z, 0);
        const fitref::P2 centre = fitref::fixedRadiusCentre(pts, 25, {c.dx, c.dy});
        EXPECT_NEAR(r.x, -centre.x, 1e-4);
        EXPECT_NEAR(r.y, -centre.y, 1e-4);
    }
}
