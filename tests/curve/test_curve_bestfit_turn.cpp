// Function 6 where the nominal's spline strays from the shape between its points (sharp
// corners, few points a side, lobes of five points, few-point sections): the turn the data fix
// is found and reported as determined, the pose is the least-squares one, and exact fits at
// several turns leave the turn open. Each case's pose is known in closed form (the measured
// points are nominal points, or points of the exact shape, placed by a known movement) or from
// an independent fit on the exact curve (FitReference.h). An open nominal keeps every measured
// point the fit brings within its span; a point past an end is counted in a note.
#include "FitReference.h"
#include "FunctionsTest.h"
#include "NacaSection.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

Point2D at(double x, double y)
{
    Point2D p;
    p.x = x;
    p.y = y;
    return p;
}

// R(turn) p + move for each point, rounded to the 5 decimals of the exchange files.
PointList placedPoints(const PointList& pts, double degrees, double mx, double my)
{
    const double t = degrees * kPi / 180, c = std::cos(t), s = std::sin(t);
    PointList out;
    for (const Point2D& p : pts) {
        Point2D q;
        q.x = std::round((c * p.x - s * p.y + mx) * 1e5) / 1e5;
        q.y = std::round((s * p.x + c * p.y + my) * 1e5) / 1e5;
        out.push_back(q);
    }
    return out;
}

// A regular polygon of `sides` sides with sharp corners, `perSide` points a side from each
// corner (the 20 x 20 square for four sides, else corners 10 from the centre).
PointList sharpPolygon(int sides, int perSide)
{
    std::vector<Vec2> corners;
    for (int j = 0; j < sides; ++j)
        corners.push_back(sides == 4 ? Vec2 {j == 0 || j == 3 ? -10.0 : 10.0, j < 2 ? -10.0 : 10.0}
                                     : Vec2 {10 * std::cos(2 * kPi * j / sides), 10 * std::sin(2 * kPi * j / sides)});
    PointList l;
    for (int j = 0; j < sides; ++j)
        for (int i = 0; i < perSide; ++i) {
            const Vec2 &a = corners[static_cast<size_t>(j)], &b = corners[static_cast<size_t>((j + 1) % sides)];
            l.push_back(at(a.x + (b.x - a.x) * i / perSide, a.y + (b.y - a.y) * i / perSide));
        }
    return l;
}

std::vector<fitref::P2> asP2(const PointList& l)
{
    std::vector<fitref::P2> out;
    for (const Point2D& p : l)
        out.push_back({p.x, p.y});
    return out;
}

} // namespace

class BestFitTurnTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        useCurveBestFit();
        par.closed = true;
    }
    // The engine's "B$FIT" row, and whether it says the turn is determined.
    bool fit(const PointList& measured, const PointList& nominal, Row& row, bool& determined)
    {
        setInputs({measured, nominal});
        if (!run(6))
            return false;
        const Element& f = outputs.back();
        EXPECT_EQ(f.nam, "B$FIT");
        row = f.rows.at(0);
        determined = f.fld == "A,B,C";
        return true;
    }
};

TEST_F(BestFitTurnTest, CorneredNominalsOfFewOrManyPointsASideFixTheTurn)
{
    // Every second point of a sharp polygon's nominal (every point of one of four points a side:
    // every second would be the corners and the middles, where turning slides the middles along
    // their sides and moves the corners where the spline rounds them), turned back by `turn` and
    // moved by (-0.1, -0.05): the fit is (0.1, 0.05) and the turn in closed form, and determined.
    // The 20 x 20 square with 25 points a side turned 1 degree among them.
    for (int sides : {3, 4, 5, 6, 8})
        for (int perSide : {4, 6, 12, 25})
            for (double turn : {1.0, -5.0, 20.0}) {
                SCOPED_TRACE(testing::Message() << sides << " sides, " << perSide << " points a side, turned " << turn);
                const PointList nominal = sharpPolygon(sides, perSide);
                PointList every;
                for (size_t i = 0; i < nominal.size(); i += perSide > 4 ? 2 : 1)
                    every.push_back(nominal[i]);
                // R(-turn) p - (0.1, 0.05): R(turn) (q + (0.1, 0.05)) is p again.
                const double t = -turn * kPi / 180;
                PointList measured;
                for (const Point2D& p : every)
                    measured.push_back(at(std::round((std::cos(t) * p.x - std::sin(t) * p.y - 0.1) * 1e5) / 1e5,
                                          std::round((std::sin(t) * p.x + std::cos(t) * p.y - 0.05) * 1e5) / 1e5));
                Row row;
                bool determined = false;
                ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
                EXPECT_TRUE(determined);
                EXPECT_NEAR(row.z, turn, 2e-4);
                EXPECT_NEAR(row.x, 0.1, 1e-4);
                EXPECT_NEAR(row.y, 0.05, 1e-4);
            }
}

TEST_F(BestFitTurnTest, PointsOnlyAtTheCornersAndMiddlesOfASharpPolygonFixTheTurn)
{
    // Measured at the nominal's corners and the middles of its sides only, all round or over
    // nine tenths of it: turning slides the middles along their flats, and moves the corners off
    // the outline into the intervals where the spline rounds them, by as much as the spline
    // strays there; the chords beside each corner are the outline. The fit is the movement in
    // closed form, and determined. (The spline passes each corner across the bisector, so its
    // sum of squares rises only with the fourth power of the turn there: the points' rounding to
    // 5 decimals leaves the turn to about a hundredth of a degree.)
    for (int sides : {3, 5, 8})
        for (int perSide : {4, 6})
            for (bool whole : {true, false})
                for (double turn : {0.89, -5.0, 20.0}) {
                    SCOPED_TRACE(testing::Message() << sides << " sides, " << perSide << " points a side, "
                                                    << (whole ? "all round" : "nine tenths") << ", turned " << turn);
                    const PointList nominal = sharpPolygon(sides, perSide);
                    PointList cornersAndMiddles;
                    const size_t reach = whole ? nominal.size() : nominal.size() * 9 / 10;
                    for (size_t i = 0; i < reach; i += static_cast<size_t>(perSide / 2))
                        cornersAndMiddles.push_back(nominal[i]);
                    // R(turn) p + (0.1, -0.2): the fit is R(-turn) (q - (0.1, -0.2)).
                    const PointList measured = placedPoints(cornersAndMiddles, turn, 0.1, -0.2);
                    Row row;
                    bool determined = false;
                    ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
                    EXPECT_TRUE(determined);
                    EXPECT_NEAR(row.z, -turn, 0.02);
                    EXPECT_NEAR(row.x, -0.1, 2e-3);
                    EXPECT_NEAR(row.y, 0.2, 2e-3);
                }
}

TEST_F(BestFitTurnTest, LobesOfFivePointsAndFewPointSectionsFitAtTheLeastSquaresPose)
{
    // Nominals whose spline strays from the shape between their points by more than the noise:
    // the fit's deviations from the exact shape lie within that of the independent least-squares
    // pose plus what the spline strays by (measured on the exact shape), and the turn the data
    // fix to a small fraction of a degree is determined.
    struct Case {
        const char* shows;
        fitref::ExactCurve shape;
        std::vector<double> nominalAt; // parameters of the nominal points
        double strays;                 // how far a spline through them strays at most (measured apart)
    };
    const NacaSection naca = NacaSection::fromDigits(2412, 50).closedEdge();
    const auto section = fitref::exactCurve([naca](double t) {
        const Point2D p = naca.outline(t / kPi);
        return fitref::P2 {p.x, p.y};
    });
    std::vector<double> nacaAt;
    for (int i = 0; i < 72; ++i) { // crowding towards both edges, the trailing edge a point
        const double u = i / 72.0;
        nacaAt.push_back(u < 0.5 ? kPi * (1 - std::cos(2 * kPi * u)) / 2 : kPi + kPi * (1 - std::cos(2 * kPi * (u - 0.5))) / 2);
    }
    const Case cases[] = {
        {"r = 23.65 + 0.419 cos 5t by 24 points", fitref::lobedCurve(23.65, 0.419, 5), fitref::spread(24, 0, 2 * kPi, true), 0.0067},
        {"ellipse 40 x 20 by 24 points", fitref::ellipseCurve(20, 10), fitref::spread(24, 0.1, 0.1 + 2 * kPi, true), 0.01},
        {"NACA 2412 chord 50 by 72 points", section, nacaAt, 0.002},
    };
    for (const Case& c : cases) {
        for (double turn : {4.536, -0.5, 12.0}) {
            SCOPED_TRACE(testing::Message() << c.shows << ", turned " << turn);
            PointList nominal;
            for (double t : c.nominalAt) {
                const fitref::P2 p = c.shape.at(t);
                nominal.push_back(at(std::round(p.x * 1e5) / 1e5, std::round(p.y * 1e5) / 1e5));
            }
            std::mt19937 gen(11);
            std::normal_distribution<double> noise(0, 0.002);
            PointList exact;
            for (double t : fitref::spread(200, 0.3, 0.3 + 2 * kPi, true)) {
                const fitref::P2 p = c.shape.at(t), d = c.shape.d1(t);
                const double l = std::hypot(d.x, d.y), e = noise(gen);
                exact.push_back(at(p.x + e * d.y / l, p.y - e * d.x / l));
            }
            const PointList measured = placedPoints(exact, turn, 0.3, -0.2);
            Row row;
            bool determined = false;
            ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
            const std::vector<fitref::P2> m = asP2(measured);
            const double t = -turn * kPi / 180;
            const fitref::Pose truth {-(std::cos(t) * 0.3 - std::sin(t) * -0.2), -(std::sin(t) * 0.3 + std::cos(t) * -0.2), t};
            const fitref::Pose got {row.x, row.y, row.z * kPi / 180};
            const fitref::PoseFit ref = fitref::bestPose(c.shape, m, {truth, got}, {});
            EXPECT_LE(fitref::poseRms(c.shape, m, got), ref.rms + c.strays);
            EXPECT_TRUE(determined);
            EXPECT_NEAR(row.z, -turn, 0.05);
        }
    }
}

TEST_F(BestFitTurnTest, ThinSectionsWithASharpTrailingEdgeFitAtTheLeastSquaresPose)
{
    // Thin sections closing to a sharp trailing edge, the nominal's points crowding towards both
    // edges, measured at exact points of the section all round: the spline through the nominal
    // loops past the edge, and a degree off the best pose the measured points there leave the
    // thin edge. The pose is the least-squares one within what the spline strays by where the
    // points lie (measured apart, at the true pose), and the turn the data fix is determined.
    struct Case {
        double camber, thickness, chord;
        int nominalPoints;
        double nominalFrom;
        int measuredPoints;
        double measuredFrom, span, turn, mx, my, strays;
    };
    const Case cases[] = {
        {0.0, 0.0613, 63.594, 97, 0.7506, 60, 0.0627, 0.9669, 2.28469, -3.24477, 1.42970, 2.4e-4},
        {0.04, 0.0620, 24.706, 90, 0.9580, 137, 0.5774, 1.0, -1.00907, 2.49198, -0.41950, 1.3e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << c.thickness << ", chord " << c.chord);
        NacaSection naca;
        naca.m = c.camber;
        naca.p = 0.4;
        naca.t = c.thickness;
        naca.chord = c.chord;
        naca = naca.closedEdge();
        // u from 0 to 1 once round: the upper side from the trailing edge, then the lower side.
        const auto outline = [&](double u) { return naca.outline(2 * (u - std::floor(u))); };
        const auto shape = fitref::exactCurve([&](double t) {
            const Point2D p = outline(t / (2 * kPi));
            return fitref::P2 {p.x, p.y};
        });
        PointList nominal, exact;
        for (int i = 0; i < c.nominalPoints; ++i) {
            const Point2D p = outline((i + c.nominalFrom) / c.nominalPoints);
            nominal.push_back(at(std::round(p.x * 1e5) / 1e5, std::round(p.y * 1e5) / 1e5));
        }
        for (int k = 0; k < c.measuredPoints; ++k)
            exact.push_back(outline(c.measuredFrom + c.span * (k + 0.5) / c.measuredPoints));
        const PointList measured = placedPoints(exact, c.turn, c.mx, c.my);
        Row row;
        bool determined = false;
        ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
        const std::vector<fitref::P2> m = asP2(measured);
        // In the engine's order p -> R(t) (p + s): s = -move, t = -turn.
        const fitref::Pose truth {-c.mx, -c.my, -c.turn * kPi / 180};
        const fitref::Pose got {row.x, row.y, row.z * kPi / 180};
        const fitref::PoseFit ref = fitref::bestPose(shape, m, {truth, got}, {});
        EXPECT_LE(fitref::poseRms(shape, m, got), ref.rms + c.strays);
        EXPECT_TRUE(determined);
        EXPECT_NEAR(row.z, -c.turn, 0.01);
    }
}

TEST_F(BestFitTurnTest, AClosedNominalOfThreePointsFitsItsPointsExactly)
{
    // The three points turned and moved: the fit lays them back onto themselves.
    for (const PointList& nominal : {PointList {at(10, 0), at(-5, 7), at(-4, -9)}, PointList {at(10, 0), at(-5, 8.66025), at(-5, -8.66025)}})
        for (double turn : {20.0, -3.0}) {
            SCOPED_TRACE(testing::Message() << "turned " << turn);
            const PointList measured = placedPoints(nominal, turn, 0.4, -0.3);
            Row row;
            bool determined = false;
            ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
            double largest = 0;
            for (const Row& p : rows())
                largest = std::max(largest, std::fabs(p.a));
            EXPECT_LT(largest, 1e-3);
            EXPECT_NEAR(std::remainder(row.z + turn, 120.0), 0, 0.2);
        }
}

TEST_F(BestFitTurnTest, ExactFitsAtManyTurnsLeaveTheTurnOpen)
{
    // Two places on opposite sides of a 40 x 20 ellipse, listed once or ten times each: a chord
    // of the ellipse as long fits exactly at every turn where the ellipse is that wide, so the
    // turn is not determined, and the fit is one of the exact ones.
    PointList nominal;
    for (int i = 0; i < 720; ++i)
        nominal.push_back(at(20 * std::cos(2 * kPi * i / 720), 10 * std::sin(2 * kPi * i / 720)));
    for (double place : {0.3, 1.0, 2.2})
        for (int repeats : {1, 10}) {
            SCOPED_TRACE(testing::Message() << "places at " << place << " and opposite, " << repeats << " times each");
            PointList two;
            for (double t : {place, place + kPi})
                for (int k = 0; k < repeats; ++k)
                    two.push_back(at(20 * std::cos(t), 10 * std::sin(t)));
            Row row;
            bool determined = true;
            ASSERT_TRUE(fit(placedPoints(two, 15, 1, 0.5), nominal, row, determined)) << logText();
            EXPECT_FALSE(determined);
            for (const Row& p : rows())
                EXPECT_LT(std::fabs(p.a), 1e-4);
        }
}

TEST_F(BestFitTurnTest, AnArcSlidingAlongALongerNominalArcKeepsEveryPointAndNotesThosePastAnEnd)
{
    // An arc of 2 rad of a circle of radius 10 placed anywhere, fitted onto the open nominal arc
    // of 2.5 rad: it fits wherever it lies along the nominal, and the turn nearest to 0 keeps
    // all of it on the nominal: every row stays, no note. An arc of 3 rad cannot: the points
    // left past an end are dropped and counted in a note.
    par.closed = false;
    PointList nominal;
    for (int i = 0; i <= 250; ++i)
        nominal.push_back(at(10 * std::cos(2.5 * i / 250), 10 * std::sin(2.5 * i / 250)));
    std::mt19937 gen(100);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 10; ++k) {
        const double from = 0.5 * unit(gen), turn = 40 * unit(gen) - 20, mx = 2 * unit(gen) - 1, my = 2 * unit(gen) - 1;
        SCOPED_TRACE(testing::Message() << "arc from " << from << ", turned " << turn);
        PointList arc;
        for (int i = 0; i < 60; ++i)
            arc.push_back(at(10 * std::cos(from + 2.0 * i / 59), 10 * std::sin(from + 2.0 * i / 59)));
        Row row;
        bool determined = true;
        ASSERT_TRUE(fit(placedPoints(arc, turn, mx, my), nominal, row, determined)) << logText();
        EXPECT_FALSE(determined);
        EXPECT_EQ(rows().size(), 60u);
        EXPECT_EQ(logText().find("NOTE"), std::string::npos);
    }
    PointList longer;
    for (int i = 0; i < 61; ++i)
        longer.push_back(at(10 * std::cos(-0.25 + 3.0 * i / 60), 10 * std::sin(-0.25 + 3.0 * i / 60)));
    Row row;
    bool determined = true;
    ASSERT_TRUE(fit(longer, nominal, row, determined)) << logText();
    const size_t dropped = 61 - rows().size();
    EXPECT_GT(dropped, 0u);
    std::ostringstream note;
    note << "NOTE: " << dropped << " of 61 points were dropped: they lie past an end of the reference curve";
    EXPECT_NE(logText().find(note.str()), std::string::npos) << logText();
}

namespace {

// A regular polygon of `sides` sides 2 * `half` across its flats with corners of radius `r`,
// centred on the origin, a corner on the x axis, walked by its length from there.
struct RoundedPolygon {
    int sides;
    double half, r;
    double flat() const { return 2 * (half - r) * std::tan(kPi / sides); }
    double length() const { return sides * (flat() + 2 * kPi * r / sides); }
    Vec2 at(double s) const
    {
        const double arc = 2 * kPi * r / sides, piece = flat() + arc, centre = (half - r) / std::cos(kPi / sides);
        s = std::fmod(std::fmod(s, length()) + length(), length());
        const int j = static_cast<int>(s / piece);
        const double along = s - j * piece, corner = 2 * kPi * j / sides;
        const Vec2 c {centre * std::cos(corner), centre * std::sin(corner)};
        if (along <= arc) { // round the corner, its normal from half a step before to half a step after
            const double n = corner - kPi / sides + along / r;
            return {c.x + r * std::cos(n), c.y + r * std::sin(n)};
        }
        const double n = corner + kPi / sides, t = along - arc; // along the flat to the next corner
        return {c.x + r * std::cos(n) - t * std::sin(n), c.y + r * std::sin(n) + t * std::cos(n)};
    }
};

} // namespace

TEST_F(BestFitTurnTest, SparseRoundedPolygonsMeasuredOffTheirPointsFitAtTheirPlacing)
{
    // Rounded 3-, 4- and 6-gons with small corner radii and 5 or 9 nominal points a side, where
    // the spline strays up to millimetres at the corners, measured at 21 places of the exact
    // outline over nine tenths of it, turned and moved: the pose is the movement back, up to
    // the polygon's symmetry (a local minimum far above the least, nearer turn 0, is no twin).
    // Where the spline strays so far the turn stays free by a degree or two (the fit then takes
    // the turn nearest to 0 that fits as well); the shift is the movement back within a
    // hundredth of the polygon's size.
    const double fractions[] = {0.013, 0.061, 0.102, 0.148, 0.187, 0.231, 0.274, 0.322, 0.359, 0.404, 0.447,
                                0.489, 0.532, 0.577, 0.618, 0.661, 0.703, 0.748, 0.791, 0.834, 0.879};
    for (int sides : {3, 4, 6})
        for (int perSide : {5, 9})
            for (double r : {0.3, 0.707})
                for (double turn : {-7.583, 13.0}) {
                    SCOPED_TRACE(testing::Message() << sides << " sides, " << perSide << " points a side, R " << r
                                                    << ", turned " << turn);
                    const RoundedPolygon o {sides, 24.1, r};
                    PointList nominal, exact;
                    const int m = sides * perSide;
                    for (int k = 0; k < m; ++k) {
                        const Vec2 q = o.at(o.length() * (k + 0.37) / m);
                        nominal.push_back(at(std::round(q.x * 1e5) / 1e5, std::round(q.y * 1e5) / 1e5));
                    }
                    for (double f : fractions) {
                        const Vec2 q = o.at(o.length() * f);
                        exact.push_back(at(q.x, q.y));
                    }
                    // R(turn) p + (-4.161, -4.265): the fit is the shift back and the turn back.
                    const PointList measured = placedPoints(exact, turn, -4.161, -4.265);
                    Row row;
                    bool determined = false;
                    ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
                    const double step = 360.0 / sides;
                    EXPECT_NEAR(std::remainder(row.z + turn, step), 0, 2.5);
                    EXPECT_NEAR(row.x, 4.161, 0.25);
                    EXPECT_NEAR(row.y, 4.265, 0.25);
                }
}

TEST_F(BestFitTurnTest, ALocalMinimumFarAboveTheLeastIsNoTwinOfIt)
{
    // A rounded triangle 48.2 across its flats, R 0.707, of 9 nominal points a side (its spline
    // strays up to 2 at the corners), measured at 21 places of the exact outline over 326
    // degrees, turned by -7.583 degrees and moved. The least-squares pose on the exact outline,
    // (4.1614, 4.2653) and 7.5833 degrees up to the triangle's thirds, is found at its three
    // places; a local minimum near turn 0 with deviations 25 times as large moves the points
    // less, but is no twin of them.
    const PointList measured = {
        at(-28.8424, -40.517), at(-11.5703, -33.392), at(0.62561, -28.3611), at(12.1716, -23.5982), at(41.0433, -8.64461),
        at(39.4572, -7.42387), at(38.6921, -6.835),   at(7.10154, 17.4783),   at(3.6608, 20.1264),   at(3.33887, 20.3742),
        at(-2.16276, 24.6085), at(-8.12057, 29.1939), at(-8.64654, 29.5987),  at(-24.1498, 28.22),    at(-24.6918, 24.1486),
        at(-25.0488, 21.4666), at(-25.1808, 20.4756), at(-25.8868, 15.172),   at(-27.1137, 5.95671),  at(-29.0053, -8.25155),
        at(-29.0948, -8.92395)};
    const PointList nominal = {
        at(47.322, -0.46246),  at(40.2781, 4.57428),   at(32.3378, 9.15865),   at(24.3974, 13.743),    at(16.457, 18.3274),
        at(8.51668, 22.9118),  at(0.57632, 27.4961),   at(-7.36404, 32.0805),  at(-15.3044, 36.6649),  at(-23.2605, 41.2133),
        at(-24.1005, 32.5947), at(-24.1005, 23.426),   at(-24.1005, 14.2573),  at(-24.1005, 5.08852),  at(-24.1005, -4.08022),
        at(-24.1005, -13.249), at(-24.1005, -22.4177), at(-24.1005, -31.5864), at(-24.0615, -40.7508), at(-16.1776, -37.169),
        at(-8.23726, -32.5847), at(-0.2969, -28.0003), at(7.64346, -23.4159),  at(15.5838, -18.8315),  at(23.5242, -14.2472),
        at(31.4645, -9.6628),  at(39.4049, -5.07843)};
    Row row;
    bool determined = false;
    ASSERT_TRUE(fit(measured, nominal, row, determined)) << logText();
    EXPECT_NEAR(std::remainder(row.z - 7.5833, 120.0), 0, 0.5);
    EXPECT_NEAR(row.x, 4.1614, 0.1);
    EXPECT_NEAR(row.y, 4.2653, 0.1);
}
