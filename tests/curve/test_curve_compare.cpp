// Functions 4 (comparison of two curves) and 6 (best fit) called directly.
#include "ExactCurveCrossing.h"
#include "FunctionsTest.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace {

// n points counter-clockwise on a circle, starting at the angle `phase`.
PointList ring(int n, double radius, double phase)
{
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * kPi * i / n;
        Point2D p;
        p.x = radius * std::cos(a);
        p.y = radius * std::sin(a);
        l.push_back(p);
    }
    return l;
}

// An open curve with no symmetry: a spiral arc with a bump.
PointList spiralArc(int n)
{
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double t = 0.2 + 4.0 * i / (n - 1);
        const double r = 5 + 1.2 * t + 0.6 * std::sin(3 * t);
        Point2D p;
        p.x = 3 + r * std::cos(t);
        p.y = -1 + r * std::sin(t);
        l.push_back(p);
    }
    return l;
}

// An outline with no symmetry, elongated: n points counter-clockwise from the angle t0 to t1
// (a full turn gives a closed curve, the last point not repeated).
PointList outline(int n, double t0 = 0, double t1 = 2 * kPi)
{
    const bool closed = std::fabs(t1 - t0 - 2 * kPi) < 1e-12;
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double t = t0 + (t1 - t0) * i / (closed ? n : n - 1);
        Point2D p;
        p.x = 1 + 8 * std::cos(t) + 0.8 * std::cos(2 * t);
        p.y = -0.5 + 3 * std::sin(t) + 0.5 * std::sin(3 * t);
        l.push_back(p);
    }
    return l;
}

} // namespace

using CompareTest = CompareAlongNormalsTest;

TEST_F(CompareTest, CircleOfRadius1001AgainstItsNominalInEveryDirectionAndPlace)
{
    const PointList measured = ring(720, 10.01, 0.0043);
    const PointList nominal = ring(720, 10, 0);
    par.closed = true;
    for (int place : {1, 2}) {
        for (int direction : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "place " << place << " direction " << direction);
            par.evaluationPlace = place;
            par.evaluationDirection = direction;
            setInputs({measured, nominal});
            ASSERT_TRUE(run(4));
            ASSERT_EQ(rows().size(), 720u);
            const double evaluatedRadius = place == 1 ? 10.01 : 10;
            for (const Row& r : rows()) {
                EXPECT_NEAR(r.a, 0.01, 5e-6); // the spline through the nominal points is that close
                EXPECT_NEAR(std::hypot(r.x, r.y), evaluatedRadius, 1e-12); // positions unmoved
                EXPECT_NEAR(r.u * r.x + r.v * r.y, -evaluatedRadius, 1e-4); // normals to the centre
                EXPECT_EQ(r.z, 7);
            }
            // Place 1 measures from the measured point towards the nominal, place 2 the other way.
            const Row& r = rows()[17];
            const double sign = place == 1 ? 1 : -1;
            EXPECT_NEAR(std::hypot(r.x + sign * r.a * r.u, r.y + sign * r.a * r.v), place == 1 ? 10 : 10.01, 1e-6);
        }
    }
}

TEST_F(CompareTest, ManyPointsSearchedSideBySideKeepTheirOrder)
{
    // Enough points that their searches are spread over threads: every row keeps its own point
    // and gets that point's own deviation, the wobble of its radius over the nominal circle.
    const int n = 20000;
    auto radiusAt = [](double a) { return 100.01 + 0.002 * std::sin(5 * a); };
    PointList measured;
    for (int i = 0; i < n; ++i) {
        const double a = 0.0003 + 2 * kPi * i / n;
        Point2D p;
        p.x = radiusAt(a) * std::cos(a);
        p.y = radiusAt(a) * std::sin(a);
        measured.push_back(p);
    }
    par.closed = true;
    setInputs({measured, ring(n, 100, 0)});
    ASSERT_TRUE(run(4));
    ASSERT_EQ(rows().size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Row& r = rows()[static_cast<size_t>(i)];
        ASSERT_DOUBLE_EQ(r.x, measured[static_cast<size_t>(i)].x) << i;
        ASSERT_NEAR(r.a, radiusAt(0.0003 + 2 * kPi * i / n) - 100, 1e-6) << i;
    }
}

TEST_F(CompareTest, PointsBeyondTheEndsOfAnOpenReferenceAreDropped)
{
    PointList reference, evaluated;
    for (int i = 0; i <= 10; ++i)
        reference.push_back(pt(i, 0));
    for (int i = 0; i <= 32; ++i)
        evaluated.push_back(pt(-3.25 + 0.5 * i, 1));
    par.material = 'R'; // normals up, away from the material below
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        par.evaluationDirection = direction;
        setInputs({evaluated, reference});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), 20u); // x = 0.25 ... 9.75
        for (const Row& r : rows()) {
            // Each row still belongs to its point: r carries the input index.
            EXPECT_DOUBLE_EQ(r.x, -3.25 + 0.5 * (r.r - 100));
            EXPECT_EQ(r.d, 200 + r.r);
            EXPECT_NEAR(r.a, 1, 1e-9);
            EXPECT_NEAR(r.v, -1, 1e-9);
        }
    }
}

TEST_F(CompareTest, NomtolDropsDeviationsThatReachIt)
{
    PointList wavy;
    for (int i = 0; i < 200; ++i) {
        const double a = 2 * kPi * i / 200;
        wavy.push_back(pt((10 + 0.6 * std::sin(a)) * std::cos(a), (10 + 0.6 * std::sin(a)) * std::sin(a)));
    }
    par.closed = true;
    par.evaluationDirection = 2;
    setInputs({wavy, ring(300, 10, 0)});
    ASSERT_TRUE(run(4));
    const std::vector<Row> all = rows();
    size_t reaching = 0;
    for (const Row& r : all)
        reaching += std::fabs(r.a) >= 0.5 ? 1 : 0;
    ASSERT_GT(reaching, 20u);
    for (double nomtol : {0.5, -0.5}) {
        par.nomtol = nomtol;
        setInputs({wavy, ring(300, 10, 0)});
        ASSERT_TRUE(run(4));
        EXPECT_EQ(rows().size(), all.size() - reaching);
        for (const Row& r : rows())
            EXPECT_LT(std::fabs(r.a), 0.5);
    }
}

TEST_F(CompareTest, UnknownPlaceOrDirectionAndMissingReferenceFail)
{
    setInputs({ring(20, 5, 0), ring(20, 5, 0.1)});
    par.evaluationPlace = 3;
    EXPECT_FALSE(run(4));
    EXPECT_EQ(logCount("ERROR: EvaluationPlace unknown"), 1);
    par.evaluationPlace = 2;
    par.evaluationDirection = 3;
    EXPECT_FALSE(run(4));
    EXPECT_EQ(logCount("ERROR: EvaluationDirection unknown"), 1);
    par.evaluationPlace = 1; // place 1 takes any other direction as 1
    EXPECT_TRUE(run(4));
    setInputs({ring(20, 5, 0)});
    EXPECT_FALSE(run(4));
    EXPECT_EQ(logCount("ERROR: Missing input element 2"), 1);
}

// Points at the angles from..to (degrees, `step` apart) on a circle round the origin whose
// radius at angle a is radius(a): an open scan of a closed contour.
template <typename Radius>
PointList arcScan(double from, double to, double step, Radius radius)
{
    PointList l;
    for (double deg = from; deg <= to + 1e-9; deg += step) {
        const double a = deg * kPi / 180;
        l.push_back(Point2D {radius(a) * std::cos(a), radius(a) * std::sin(a)});
    }
    return l;
}

// The angle of a point round the origin, in degrees from 0 to 360.
double angleOf(double x, double y)
{
    const double deg = std::atan2(y, x) * 180 / kPi;
    return deg < 0 ? deg + 360 : deg;
}

TEST_F(CompareTest, AnOpenFullCircleScanDropsThePointsAcrossItsSeamInsteadOfTakingTheFarSide)
{
    // A circle of radius 25 measured 0.097 oversize with a 3 um wobble, and its nominal of 72
    // points, both open (the default of an imported scan). A normal through the gap of the
    // other curve's seam used to meet its far side: a deviation of about the diameter. Within
    // 25 degrees of its ends the open spline through the 72 nominal points runs up to 0.01
    // inside the circle (it straightens towards its free ends).
    auto measuredRadius = [](double a) { return 25.097 + 0.003 * std::sin(7 * a); };
    auto nominalRadius = [](double) { return 25.0; };
    const PointList nominal = arcScan(0, 355, 5, nominalRadius);
    struct Case {
        const char* what;
        PointList evaluated, reference;
        double sign; // of the deviation: the evaluated point inside the reference is negative
        // whether the evaluated point at this angle lies across the reference's seam
        bool (*acrossSeam)(double deg);
        double nearEnds; // the tolerance within 25 degrees of the reference's ends
    } cases[] = {
        {"nominal evaluated, the measured scan's seam at its point 0", nominal, arcScan(0.25, 359.75, 0.5, measuredRadius),
         -1, [](double deg) { return deg < 0.25 || deg > 359.75; }, 2e-4},
        {"measured scan evaluated against the open nominal", arcScan(0.25, 359.75, 0.5, measuredRadius), nominal, 1,
         [](double deg) { return deg > 355; }, 0.012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t across = 0;
        for (const Point2D& p : c.evaluated)
            across += c.acrossSeam(angleOf(p.x, p.y)) ? 1 : 0;
        ASSERT_GT(across, 0u);
        setInputs({c.evaluated, c.reference});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), c.evaluated.size() - across);
        for (const Row& r : rows()) {
            const double deg = angleOf(r.x, r.y);
            EXPECT_FALSE(c.acrossSeam(deg)) << deg;
            // Along the (radial) normal the deviation is the measured radius over 25.
            const bool nearEnds = deg < 25 || deg > 335;
            EXPECT_NEAR(r.a, c.sign * (measuredRadius(deg * kPi / 180) - 25), nearEnds ? c.nearEnds : 2e-4) << deg;
        }
        EXPECT_EQ(logCount(std::to_string(across) + " of " + std::to_string(c.evaluated.size())
                           + " points were dropped: no counterpart on the reference curve (" + std::to_string(across)
                           + " of them crossed it only far beyond their distance from it)"),
                  1);
    }
}

TEST_F(CompareTest, ANormalPassingTheEndOfAnOpenScanHasNoCounterpartWhereverItsPointLies)
{
    // A nominal circle of radius 25 (open at 180 degrees, every 0.05 degrees) against a lobed
    // scan, r = 25.5 + 0.5 sin 5a, open between -0.5 and 0.5 degrees. Each nominal point's
    // radial line meets the full lobed curve at its own angle a: the point is measured there,
    // r(a) - 25, when a lies in the scanned range, and has no counterpart in the gap. The
    // lobes tilt the scan's normals by about 5.6 degrees, so the points of the scan nearest to
    // the nominal's points at -0.45 and -0.4 degrees lie inside it, at -0.565 and -0.515,
    // while their radial lines pass its end and meet only its far side.
    auto measuredRadius = [](double a) { return 25.5 + 0.5 * std::sin(5 * a); };
    const PointList nominal = arcScan(-180, 179.95, 0.05, [](double) { return 25.0; });
    setInputs({nominal, arcScan(0.5, 359.5, 0.05, measuredRadius)});
    ASSERT_TRUE(run(4));
    size_t kept = 0, gap = 0;
    for (const Point2D& p : nominal) {
        const double deg = std::remainder(angleOf(p.x, p.y), 360);
        const bool found = kept < rows().size() && rows()[kept].x == p.x && rows()[kept].y == p.y;
        kept += found ? 1 : 0;
        if (std::fabs(std::fabs(deg) - 0.5) < 1e-6)
            continue; // on the scan's end
        if (std::fabs(deg) < 0.5) {
            ++gap;
            EXPECT_FALSE(found) << "at " << deg << " degrees, its line meets the scan only past its end";
        } else {
            EXPECT_TRUE(found) << "at " << deg << " degrees";
            if (found) {
                EXPECT_NEAR(rows()[kept - 1].a, -(measuredRadius(deg * kPi / 180) - 25), 1e-4) << "at " << deg << " degrees";
            }
        }
    }
    EXPECT_EQ(gap, 19u);
    EXPECT_EQ(kept, rows().size());
}

TEST_F(CompareTest, RealDeviationsOfAnySizeAgainstAReferenceThatIsThereAreKept)
{
    // A closed circle of radius 25 with a bump 1 mm high (Gaussian of the given width in
    // degrees), scanned densely, against its nominal: each way round, every point is measured.
    for (double width : {10.0, 3.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "bump width " << width);
        const double w = width * kPi / 180;
        auto bumped = [w](double a) { return 25 + std::exp(-std::pow((a - 1) / w, 2)); };
        const PointList measured = arcScan(0, 359.9, 0.1, bumped);
        const PointList nominal = arcScan(0, 359.5, 0.5, [](double) { return 25.0; });
        par.closed = true;
        // The nominal evaluated along its radial normals: the bump's radius over 25.
        setInputs({nominal, measured});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), nominal.size());
        double largest = 0;
        for (const Row& r : rows()) {
            EXPECT_NEAR(r.a, -(bumped(angleOf(r.x, r.y) * kPi / 180) - 25), 1e-4) << angleOf(r.x, r.y);
            largest = std::max(largest, std::fabs(r.a));
        }
        EXPECT_GT(largest, 0.95); // the bump is measured, not dropped
        // The bump evaluated along its own normals, tilted on its flanks: each point's crossing
        // with the nominal circle lies on that circle.
        setInputs({measured, nominal});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), measured.size());
        for (const Row& r : rows())
            EXPECT_NEAR(std::hypot(r.x + r.a * r.u, r.y + r.a * r.v), 25, 1e-5) << angleOf(r.x, r.y);
    }

    // Points 1 to 2 mm off an open line inside its ends, on lines at an angle to it: the
    // crossing lies 1 / cos(angle) times the distance away, inside the line's ends, and is
    // measured at every angle (at 75 degrees up to 3.9 times the distance, 7.6 mm away).
    PointList reference;
    for (int i = 0; i <= 10; ++i)
        reference.push_back(pt(i, 0));
    par.closed = false;
    par.material = 'R'; // normals away from the reference below
    for (double angle : {0.0, 30.0, 45.0, 60.0, 65.0, 75.0}) {
        SCOPED_TRACE(testing::Message() << "at " << angle << " degrees");
        const double t = angle * kPi / 180;
        PointList evaluated;
        for (int i = 0; i <= 5; ++i)
            evaluated.push_back(pt(1 + 0.2 * i * std::cos(t), 1 + 0.2 * i * std::sin(t)));
        setInputs({evaluated, reference});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), evaluated.size());
        for (const Row& r : rows())
            EXPECT_NEAR(r.a, r.y / std::cos(t), 1e-5); // the crossing is refined to about 1e-6
    }
}

namespace {

// A circle of radius 25 round the origin with a feature centred at 90 degrees, `height` mm
// out (a bump) or in (a dent), `width` degrees wide: r = 25 + height cos^2(pi (theta - 90) /
// width) within width / 2 of 90 degrees; with a flat top `flat` degrees wide, the height
// within flat / 2 and cos^2 shoulders from there to width / 2. Placed by R(turn)(p + shift).
struct CircleFeature {
    double height, width, flat;
    double turn = 0, dx = 0, dy = 0;

    double radius(double deg) const
    {
        const double off = std::fabs(deg - 90);
        if (off >= width / 2)
            return 25;
        if (off <= flat / 2)
            return 25 + height;
        const double c = std::cos(kPi / 2 * (off - flat / 2) / ((width - flat) / 2));
        return 25 + height * c * c;
    }
    Vec2 place(double x, double y) const
    {
        x += dx;
        y += dy;
        return {x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
    }
    Vec2 at(double deg) const
    {
        const double a = deg * kPi / 180, r = radius(deg);
        return place(r * std::cos(a), r * std::sin(a));
    }
    PointList points(int n, double baseRadius = -1) const
    {
        PointList l;
        for (int k = 0; k < n; ++k) {
            const double deg = 360.0 * k / n, a = deg * kPi / 180;
            const double r = baseRadius < 0 ? radius(deg) : baseRadius;
            const Vec2 q = place(r * std::cos(a), r * std::sin(a));
            l.push_back(Point2D {q.x, q.y});
        }
        return l;
    }
    // The exact curve, walked finer across the feature.
    ExactCurve exact() const
    {
        return ExactCurve([this](double deg) { return at(deg); }, 90 - width / 2, 90 + width / 2);
    }
};

} // namespace

TEST_F(CompareTest, BumpsAndDentsOfAnyWidthAreMeasuredAtEveryNominalPointAlongItsNormal)
{
    // A closed nominal circle of radius 25 in 720 points evaluated against a closed scan of 7200
    // points of the circle with a real feature. Each nominal point's deviation is where its
    // normal meets the exact measured curve; the point at 90 degrees reads the feature's height
    // (its radial normal meets the curve at r = 25 + height). Narrow features once lost that
    // point (or their shoulders) as "crossing only far away".
    const CircleFeature features[] = {
        {1, 10, 0}, {1, 3, 0}, {1, 1.5, 0}, {1, 1, 0}, {1, 0.6, 0}, {1, 3, 1.8}, // shoulders 0.933 at 89, 91
        {-0.5, 10, 0}, {-0.5, 3, 0}, {-0.5, 1.5, 0}, {-0.5, 1, 0}, {-0.5, 0.6, 0},
    };
    par.closed = true;
    for (const CircleFeature& feature : features) {
        for (const auto& [turn, dx, dy] : {std::tuple {0.0, 0.0, 0.0}, std::tuple {0.61, 7.0, -4.0}}) {
            CircleFeature f = feature;
            f.turn = turn;
            f.dx = dx;
            f.dy = dy;
            SCOPED_TRACE(testing::Message() << "height " << f.height << " width " << f.width << " flat " << f.flat
                                            << " turned " << turn);
            setInputs({f.points(720, 25), f.points(7200)});
            ASSERT_TRUE(run(4));
            ASSERT_EQ(rows().size(), 720u) << "no point is dropped";
            const Vec2 centre = f.place(0, 0);
            const ExactCurve exact = f.exact();
            double peak = 0;
            for (size_t i = 0; i < rows().size(); ++i) {
                const Row& r = rows()[i];
                const Vec2 p {r.x, r.y}, n {r.u, r.v};
                // The nominal's normal is radial (within 1e-4 radians).
                const double cx = r.x - centre.x, cy = r.y - centre.y;
                ASSERT_NEAR(n.x * cy - n.y * cx, 0, 1e-4 * 25) << i;
                EXPECT_NEAR(r.a, exact.nearestCrossing(p, n), 1e-3) << "at " << i / 2.0 << " degrees";
                if (i == 180)
                    peak = r.a * (n.x * cx + n.y * cy) / 25;
            }
            EXPECT_NEAR(peak, f.height, 1e-3) << "the point at 90 degrees";
        }
    }
}

class BestFitTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        useCurveBestFit();
    }
    // The "B$FIT" row: shift and rotation in degrees.
    const Row& fit() const
    {
        EXPECT_EQ(outputs.size(), 2u);
        EXPECT_EQ(outputs.back().nam, "B$FIT");
        EXPECT_EQ(outputs.back().columns, 3);
        return outputs.back().rows.at(0);
    }
};

TEST_F(CompareTest, APartOfAClosedOutlineReadsAsTheWholeOutlineDoesWhateverPartAndOrder)
{
    // Under the closed flag, a nominal listing part of the outline takes its side from the
    // outline: a circle, an ellipse 40 x 16, a five-lobed part and a rounded square, 720
    // nominal points, the measured outline 0.02 inside, whole or scanned over 250 degrees,
    // either way round, material inside (external) or outside; parts of 10 to 350 degrees from
    // two starts listed either way, as drawn and turned and moved. Every point reads the
    // offset with the sign the whole nominal gives it; the whole one reads it at every point.
    // So do parts of 3 to 6 points (a few points along a flat or a short arc do not close).
    // (Before, the side came from the first point's normal against the outline closed by the
    // chord: an arc under a half turn listed counter-clockwise read with its sign turned.)
    par.closed = true;
    const std::function<Vec2(double)> shapes[] = {
        [](double t) { return Vec2 {10 * std::cos(t), 10 * std::sin(t)}; },
        [](double t) { return Vec2 {20 * std::cos(t), 8 * std::sin(t)}; },
        [](double t) { return Vec2 {(15 + 1.5 * std::cos(5 * t)) * std::cos(t), (15 + 1.5 * std::cos(5 * t)) * std::sin(t)}; },
        [](double t) {
            // |x|^4 + |y|^4 = 15^4: a square with round corners.
            const double c = std::cos(t), sn = std::sin(t);
            const double r = 15 / std::pow(std::pow(c, 4) + std::pow(sn, 4), 0.25);
            return Vec2 {r * c, r * sn};
        }};
    constexpr int kPoints = 720;
    int runs = 0;
    for (size_t shape = 0; shape < std::size(shapes); ++shape) {
        const auto& at = shapes[shape];
        PointList nominal, measured;
        for (int k = 0; k < kPoints; ++k) {
            const double t = 2 * kPi * k / kPoints;
            const Vec2 p = at(t), a = at(t - 1e-6), b = at(t + 1e-6);
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            nominal.push_back(Point2D {p.x, p.y});
            measured.push_back(Point2D {p.x - 0.02 * (b.y - a.y) / l, p.y + 0.02 * (b.x - a.x) / l});
        }
        for (const bool external : {true, false}) {
            par.external = external;
            for (const bool scanned : {false, true}) {
                const int n = runs++;
                const Placing placing = n % 2 ? kTurnedAndMoved : kAsDrawn;
                PointList mea;
                for (int k = 0; k < (scanned ? 500 : kPoints); ++k)
                    mea.push_back(measured[static_cast<size_t>((k + 100) % kPoints)]);
                if (n % 3 == 1)
                    std::reverse(mea.begin(), mea.end());
                mea = MovedPoints(mea, placing.dx, placing.dy, placing.turn);
                // The whole nominal: every point reads the offset, with one sign.
                setInputs({MovedPoints(nominal, placing.dx, placing.dy, placing.turn), mea});
                ASSERT_TRUE(run(4));
                std::vector<double> whole(kPoints, std::nan(""));
                for (const Row& r : rows())
                    whole.at(static_cast<size_t>(std::lround(r.r - 100))) = r.a;
                ASSERT_FALSE(std::isnan(whole[300]));
                const double sign = whole[300] > 0 ? 1 : -1;
                for (int k = 120; k < 580; ++k)
                    ASSERT_NEAR(whole[static_cast<size_t>(k)], sign * 0.02, 1e-5) << "shape " << shape << ", point " << k;
                for (const int count : {3, 4, 5, 6, 20, 90, 180, 340, 360, 400, 600, 700}) {
                    for (const int start : {130, 350}) {
                        for (const bool reversed : {false, true}) {
                            PointList part;
                            std::vector<int> from;
                            for (int k = 0; k < count; ++k) {
                                from.push_back((start + k) % kPoints);
                                part.push_back(nominal[static_cast<size_t>(from.back())]);
                            }
                            if (reversed) {
                                std::reverse(part.begin(), part.end());
                                std::reverse(from.begin(), from.end());
                            }
                            setInputs({MovedPoints(part, placing.dx, placing.dy, placing.turn), mea});
                            ASSERT_TRUE(run(4));
                            for (const Row& r : rows()) {
                                const int k = from.at(static_cast<size_t>(std::lround(r.r - 100)));
                                if (std::isnan(whole[static_cast<size_t>(k)]))
                                    continue;
                                ASSERT_NEAR(r.a, whole[static_cast<size_t>(k)], 1e-4)
                                    << "shape " << shape << (external ? ", external" : ", internal")
                                    << (scanned ? ", measured over 250 degrees" : "") << ", part of " << count
                                    << " points from point " << start << (reversed ? " listed clockwise" : "")
                                    << ", point " << k;
                            }
                        }
                    }
                }
            }
        }
    }
    par.closed = false;
    par.external = true;
}

TEST_F(CompareTest, AReferenceWhoseSideTheInputDoesNotTellGivesNoCounterpartAndSaysWhy)
{
    // A straight nominal and a short straight scan standing square on its middle, 1 to 3 above
    // it: no pair of points faces either way, their ends follow one another neither way round,
    // and neither bends. The nominal point under the scan's end meets it, but whether that is
    // its own wall the input does not tell: it has no counterpart, and the note says why. As
    // drawn and turned and moved, either list reversed, either material side.
    PointList nominal, scan;
    for (int i = 0; i <= 40; ++i)
        nominal.push_back(pt(-10 + 0.5 * i, 0));
    for (int k = 0; k <= 20; ++k)
        scan.push_back(pt(0, 1 + 0.1 * k));
    for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
        for (const bool reversed : {false, true}) {
            for (const char material : {'L', 'R'}) {
                par.material = material;
                PointList a = MovedPoints(nominal, placing.dx, placing.dy, placing.turn);
                PointList b = MovedPoints(scan, placing.dx, placing.dy, placing.turn);
                if (reversed)
                    std::reverse(b.begin(), b.end());
                setInputs({a, b});
                ASSERT_TRUE(run(4));
                EXPECT_TRUE(rows().empty()) << "turned " << placing.turn << (reversed ? ", scan reversed" : "");
                EXPECT_EQ(dropNote().undecided, 1) << logText();
            }
        }
    }
    par.material = 'L';
}

TEST_F(BestFitTest, RecoversAKnownShiftAndRotation)
{
    struct Case {
        const char* method;
        bool minimize;
        double dx, dy, degrees;
        double tolerance;
    } cases[] = {
        {"Curve", true, 0.3, -0.2, 5, 1e-3},
        {"curve", true, -1.1, 0.8, -12, 1e-3},
        {"point", true, -1, 2, 0, 1e-4},
        {"point", true, 1.5, -0.5, 120, 1e-4}, // beyond 90 degrees
        {"point", false, 2, 1, 150, 1e-9},     // the closed form takes any angle
    };
    const PointList base = spiralArc(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.degrees);
        par.method = c.method;
        par.minimize = c.minimize;
        const PointList reference = MovedPoints(base, c.dx, c.dy, c.degrees * kPi / 180);
        // The closed form maps centroids and half-centroid directions, so it is given a pure
        // transform; the curve method gets a denser reference to measure against.
        const bool dense = c.minimize && par.method != "point";
        setInputs({base, dense ? MovedPoints(spiralArc(1200), c.dx, c.dy, c.degrees * kPi / 180) : reference});
        ASSERT_TRUE(run(6));
        EXPECT_NEAR(fit().x, c.dx, c.tolerance);
        EXPECT_NEAR(fit().y, c.dy, c.tolerance);
        EXPECT_NEAR(std::remainder(fit().z - c.degrees, 360.0), 0, c.tolerance * 100);
        // The curve method may drop an end point whose foot falls just beyond the reference.
        ASSERT_GE(rows().size(), 398u);
        for (size_t i = 0; i < rows().size(); i += 37) {
            const size_t k = static_cast<size_t>(rows()[i].r - 100);
            EXPECT_NEAR(rows()[i].x, reference[k].x, c.tolerance * 20);
            EXPECT_NEAR(rows()[i].a, 0, c.tolerance * 20);
        }
    }
}

TEST_F(BestFitTest, CurveMethodFindsTheBestFitWhateverTheRotation)
{
    struct Case {
        const char* shows;
        bool closed;
        double dx, dy, degrees;
    } cases[] = {
        {"closed, turned a third of a turn", true, 0.7, -0.4, 120},
        {"closed, turned backwards past a half turn", true, -0.3, 0.5, -150},
        {"open, turned nearly half a turn", false, 0.4, 0.9, 170},
        {"open, turned a quarter turn backwards", false, -1, 0.2, -95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        par.closed = c.closed;
        const PointList base = c.closed ? outline(400) : outline(400, 0.3, 3.9);
        const PointList dense = c.closed ? outline(1200) : outline(1200, 0.3, 3.9);
        setInputs({base, MovedPoints(dense, c.dx, c.dy, c.degrees * kPi / 180)});
        ASSERT_TRUE(run(6));
        EXPECT_NEAR(fit().x, c.dx, 1e-3);
        EXPECT_NEAR(fit().y, c.dy, 1e-3);
        EXPECT_NEAR(std::remainder(fit().z - c.degrees, 360.0), 0, 0.05);
        double largest = 0;
        for (const Row& r : rows())
            largest = std::max(largest, std::fabs(r.a));
        EXPECT_LT(largest, 0.02);
    }
}

TEST_F(BestFitTest, PointMethodPairsBothCurvesCleanedAlike)
{
    // 202 rows on each side, each with one point repeated at its own place.
    const PointList base = spiralArc(201);
    PointList moving = base;
    moving.insert(moving.begin() + 50, moving[50]);
    PointList reference = MovedPoints(base, 1, -2, 0);
    reference.insert(reference.begin() + 150, reference[150]);
    par.method = "point";
    setInputs({moving, reference});
    ASSERT_TRUE(run(6));
    EXPECT_NEAR(fit().x, 1, 1e-4);
    EXPECT_NEAR(fit().y, -2, 1e-4);
    EXPECT_NEAR(fit().z, 0, 1e-3);
    EXPECT_EQ(logCount("ERROR"), 0);
    ASSERT_EQ(rows().size(), 201u);
    double largest = 0;
    for (const Row& r : rows())
        largest = std::max(largest, std::fabs(r.a));
    EXPECT_LT(largest, 1e-3);
}

TEST_F(BestFitTest, SwitchedOffComponentsAndIdenticalCurves)
{
    const PointList base = spiralArc(100);
    par.xshift = false;
    par.rotation = false;
    setInputs({base, MovedPoints(base, 0.5, 0.25, 0.1)});
    ASSERT_TRUE(run(6));
    EXPECT_EQ(fit().x, 0);
    EXPECT_NE(fit().y, 0);
    EXPECT_EQ(fit().z, 0);

    par.xshift = par.rotation = true;
    setInputs({base, base});
    ASSERT_TRUE(run(6));
    EXPECT_NEAR(fit().x, 0, 1e-6);
    EXPECT_NEAR(fit().z, 0, 1e-4);
    for (const Row& r : rows()) {
        EXPECT_EQ(r.u, 0);
        EXPECT_EQ(r.v, 1);
        EXPECT_EQ(r.a, 0);
    }
}

TEST_F(BestFitTest, PointMethodRefusesCurvesOfDifferentCounts)
{
    par.method = "point";
    setInputs({spiralArc(100), spiralArc(101)});
    EXPECT_FALSE(run(6));
    EXPECT_EQ(logCount("ERROR: The point method needs curves of equal point counts after coincident points are "
                       "removed: 100 101"),
              1);
    PointList doubled = spiralArc(100);
    doubled[5] = doubled[4];
    setInputs({spiralArc(100), doubled});
    EXPECT_FALSE(run(6));
    EXPECT_EQ(logCount("after coincident points are removed: 100 99"), 1);
}
