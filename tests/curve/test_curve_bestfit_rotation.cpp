// Function 6 when the data leave the rotation open: a circle, or an arc of it, fitted onto a
// circle fits equally well turned any way about the circle's centre, also where the nominal
// circle is given by a few points whose spline has facets, and an arc fits alike wherever it
// lies along a longer nominal arc. The turn is then the one nearest to 0 that fits as well (0
// itself where no turn is needed) and "B$FIT" says so in a fourth field; a curve without that
// symmetry (even a nearly round one) keeps its three fields and its rotation.
#include "FitReference.h"
#include "FunctionsTest.h"

#include <algorithm>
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
        useCurveBestFit();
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

namespace {

// n points of the circle of radius r at the angles `from` + span i / n (a whole turn) or
// / (n - 1) (an arc), pushed out by noise, turned by `turn` about the origin, moved by (dx, dy)
// and rounded to the 5 decimals of the exchange files.
std::vector<fitref::P2> measuredCircle(int n, double r, double from, double span, double noise, unsigned seed, double turn,
                                       double dx, double dy)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> jitter(0, 1);
    const bool whole = span >= 2 * kPi;
    std::vector<fitref::P2> pts;
    for (int i = 0; i < n; ++i) {
        const double a = from + span * i / (whole ? n : n - 1), radius = r + noise * jitter(gen);
        const double x = radius * std::cos(a), y = radius * std::sin(a);
        pts.push_back({std::round((std::cos(turn) * x - std::sin(turn) * y + dx) * 1e5) / 1e5,
                       std::round((std::sin(turn) * x + std::cos(turn) * y + dy) * 1e5) / 1e5});
    }
    return pts;
}

PointList asList(const std::vector<fitref::P2>& pts)
{
    PointList l;
    for (const fitref::P2& p : pts) {
        Point2D q;
        q.x = p.x;
        q.y = p.y;
        l.push_back(q);
    }
    return l;
}

// Root mean square distance of the points, moved by the pose, from the circle of radius r about
// the origin.
double circleRms(const std::vector<fitref::P2>& pts, const fitref::Pose& pose, double r)
{
    double sum = 0;
    for (const fitref::P2& p : pts) {
        const fitref::P2 q = fitref::apply(pose, p);
        sum += std::pow(std::hypot(q.x, q.y) - r, 2);
    }
    return std::sqrt(sum / static_cast<double>(pts.size()));
}

// How far a cubic spline through n evenly spread points of a circle of radius r may stray from
// it: 5 h^4 / 384 times the fourth derivative 1 / r^3, h the spacing.
double splineBound(int n, double r) { return 5 * std::pow(2 * kPi * r / n, 4) / (384 * std::pow(r, 3)); }

} // namespace

TEST_F(BestFitRotationTest, CircleNominalsOfAnySpacingLeaveTheTurnOpenAndFitAtTheLeastSquaresMinimum)
{
    // A circle nominal given by 8 to 3600 points (a spline through few of them has facets that
    // favour some turns), against whole circles and arcs, exact or noisy, of few or many points,
    // turned and moved anywhere: the turn is not determined, and the deviations from the exact
    // circle are the least possible with the radius held (an independent fit), but for what the
    // nominal's spline strays by. The turn is 0 where the facets lie below the scan's noise and
    // precision; above it an exact scan may fit the facets at one turn much better than at 0
    // (twelve points onto the twelve nominal points), and that turn is kept.
    std::mt19937 gen(101);
    std::uniform_real_distribution<double> unit(0, 1);
    double worst = 0;
    const struct {
        int points;
        bool whole;
        double noise;
    } scans[] = {{12, true, 0}, {60, true, 0.001}, {120, true, 0.01}, {40, false, 0.005}, {100, false, 0}};
    for (int nominalPoints : {8, 12, 17, 24, 36, 360, 3600}) {
        for (const auto& scan : scans) {
            const double r = 5 + 45 * unit(gen), phase = unit(gen);
            const int n = scan.points;
            const double span = scan.whole ? 2 * kPi : (0.5 + 4.5 * unit(gen)), noise = scan.noise;
            const double turn = 2 * kPi * unit(gen), dx = 40 * unit(gen) - 20, dy = 40 * unit(gen) - 20;
            SCOPED_TRACE(testing::Message() << "nominal of " << nominalPoints << " points, radius " << r << "; measured " << n
                                            << " points over " << span * 180 / kPi << " deg, noise " << noise << ", turned "
                                            << turn * 180 / kPi << ", moved (" << dx << ", " << dy << ")");
            const std::vector<fitref::P2> pts = measuredCircle(n, r, 2 * kPi * unit(gen), span, noise, static_cast<unsigned>(n), turn, dx, dy);
            PointList nominal;
            for (int i = 0; i < nominalPoints; ++i) {
                const double a = 2 * kPi * (i + phase) / nominalPoints;
                nominal.push_back(pt(r * std::cos(a), r * std::sin(a)));
            }
            setInputs({asList(pts), nominal});
            ASSERT_TRUE(run(6)) << logText();
            const Element& fit = outputs.back();
            ASSERT_EQ(fit.fld, "A,B,C,D");
            const Row& row = fit.rows.at(0);
            if (splineBound(nominalPoints, r) < std::max(noise, 1e-5)) {
                EXPECT_EQ(row.z, 0);
            }
            const fitref::P2 centre = fitref::fixedRadiusCentre(pts, r, {dx, dy});
            const double best = circleRms(pts, {-centre.x, -centre.y, 0}, r);
            const double got = circleRms(pts, {row.x, row.y, 0}, r);
            EXPECT_LE(got, best + std::max(1e-6, 1e-4 * best) + splineBound(nominalPoints, r));
            worst = std::max(worst, got - best);
        }
    }
    std::printf("largest rise of the deviations over the reference %.3g\n", worst);
}

TEST_F(BestFitRotationTest, NoisyCirclesOfFewPointsFitByTheShiftAlone)
{
    // 8 to 100 measured points of a circle with noise up to 0.02, turned 77 degrees and moved,
    // onto a closed nominal circle of radius 25 and 720 points: never refused; the turn is not
    // determined, and the shift is the least-squares centre with the radius held.
    PointList nominal;
    for (int i = 0; i < 720; ++i)
        nominal.push_back(pt(25 * std::cos(2 * kPi * i / 720), 25 * std::sin(2 * kPi * i / 720)));
    unsigned seed = 0;
    for (int n : {8, 12, 24, 48, 100})
        for (double noise : {0.001, 0.005, 0.01, 0.02}) {
            ++seed; // each a draw of its own
            SCOPED_TRACE(testing::Message() << n << " points, noise " << noise << ", seed " << seed);
            const double from = 0.7 * seed + 0.1 * n;
            const std::vector<fitref::P2> pts = measuredCircle(n, 25, from, 2 * kPi, noise, seed + 10 * n, 77 * kPi / 180, -2.5, 1.5);
            setInputs({asList(pts), nominal});
            ASSERT_TRUE(run(6)) << logText();
            const Element& fit = outputs.back();
            ASSERT_EQ(fit.fld, "A,B,C,D");
            const Row& row = fit.rows.at(0);
            EXPECT_EQ(row.z, 0);
            const fitref::P2 centre = fitref::fixedRadiusCentre(pts, 25, {-2.5, 1.5});
            EXPECT_NEAR(row.x, -centre.x, 1e-4);
            EXPECT_NEAR(row.y, -centre.y, 1e-4);
        }
}

TEST_F(BestFitRotationTest, AnArcThatSlidesAlongALongerNominalArcTakesTheTurnNearestToZero)
{
    // An arc of 2 rad of a circle of radius 10, turned by `turn` and moved, onto the open nominal
    // arc of 2.5 rad: every turn that keeps it on the nominal arc fits alike. Not determined; of
    // those turns the one nearest to 0, and the deviations of the least-squares reference.
    par.closed = false;
    fitref::ExactCurve arc = fitref::exactCurve([](double t) { return fitref::P2 {10 * std::cos(t), 10 * std::sin(t)}; },
                                                false, 0, 2.5);
    arc.coarse = 500;
    PointList nominal;
    for (int i = 0; i <= 2500; ++i)
        nominal.push_back(pt(10 * std::cos(2.5 * i / 2500), 10 * std::sin(2.5 * i / 2500)));
    for (const auto& [degrees, noise] : {std::pair {-1.0, 0.0}, {-1.0, 0.002}, {5.0, 0.0}, {40.0, 0.002}}) {
        SCOPED_TRACE(testing::Message() << "turned " << degrees << ", noise " << noise);
        const double turn = degrees * kPi / 180;
        const std::vector<fitref::P2> pts = measuredCircle(200, 10, 0, 2, noise, 5, turn, 0.1, 0.1);
        setInputs({asList(pts), nominal});
        ASSERT_TRUE(run(6)) << logText();
        const Element& fit = outputs.back();
        ASSERT_EQ(fit.fld, "A,B,C,D");
        const Row& row = fit.rows.at(0);
        // On the nominal at angles t + turn + fitted turn, t in [0, 2]: the fitted turn lies in
        // [-turn, 0.5 - turn].
        EXPECT_NEAR(row.z, std::clamp(0.0, -degrees, 0.5 * 180 / kPi - degrees), 0.05);
        const fitref::Pose got {row.x, row.y, row.z * kPi / 180};
        const fitref::PoseFit ref = fitref::bestPose(arc, pts, {{-0.1, -0.1, -turn}, got}, {});
        EXPECT_LE(fitref::poseRms(arc, pts, got), ref.rms + std::max(1e-6, 1e-4 * ref.rms));
    }
}
