// Functions 11 (line fit), 12 (circle fit) and 13 (harmonic filter) called directly.
#include "FitReference.h"
#include "FunctionsTest.h"

#include <array>
#include <complex>
#include <functional>
#include <random>
#include <sstream>

TEST_F(FunctionsTest, LineFitThroughTheHalfCentroids)
{
    struct Case {
        const char* name;
        PointList points;
        char material;
        std::vector<double> deviations;
        double nu, nv;             // every normal
        double fx, fy, fu, fv;     // LINE$FIT point and direction
    } cases[] = {
        {"on the line", line({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 'R', {0, 0, 0, 0}, 0, 1, 1.5, 0, 1, 0},
        {"zigzag", line({{0, 1}, {1, -1}, {2, 1}, {3, -1}}), 'L', {-1, 1, -1, 1}, 0, -1, 1.5, 0, 1, 0},
        {"right to left", line({{3, 2}, {2, 2}, {1, 2}, {0, 2}}), 'R', {0, 0, 0, 0}, 0, -1, 1.5, 2, -1, 0},
        {"vertical", line({{4, 0}, {4, 1}, {4, 2}}), 'L', {0, 0, 0}, 1, 0, 4, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        par.material = c.material;
        setInput(c.points);
        ASSERT_TRUE(run(11));
        ASSERT_EQ(rows().size(), c.points.size());
        for (size_t i = 0; i < rows().size(); ++i) {
            EXPECT_NEAR(rows()[i].a, c.deviations[i], 1e-12);
            EXPECT_NEAR(rows()[i].u, c.nu, 1e-12);
            EXPECT_NEAR(rows()[i].v, c.nv, 1e-12);
            EXPECT_EQ(rows()[i].x, c.points[i].x);
            EXPECT_EQ(rows()[i].z, 7);
        }
        ASSERT_EQ(outputs.size(), 2u);
        const Element& fit = outputs[1];
        EXPECT_EQ(fit.nam, "LINE$FIT");
        EXPECT_EQ(fit.fld, "X,Y,Z,U,V,W");
        EXPECT_NEAR(fit.rows.at(0).x, c.fx, 1e-12);
        EXPECT_NEAR(fit.rows.at(0).y, c.fy, 1e-12);
        EXPECT_NEAR(fit.rows.at(0).u, c.fu, 1e-12);
        EXPECT_NEAR(fit.rows.at(0).v, c.fv, 1e-12);
    }
    setInput(line({{1, 1}}));
    EXPECT_FALSE(run(11));
    setInput(line({{0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}}));
    EXPECT_FALSE(run(11)); // both halves average to the same point
}

class CircleFitTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.algorithm = "Gauss";
        par.external = false;
    }
    const Row& fitRow() const
    {
        EXPECT_EQ(outputs.size(), 2u);
        EXPECT_EQ(outputs.back().nam, "CIRCLE$FIT");
        EXPECT_EQ(outputs.back().fld, "X,Y,Z,R");
        return outputs.back().rows.at(0);
    }
};

TEST_F(CircleFitTest, GaussWithAndWithoutAFixedRadius)
{
    setInput(circle(12, 5, 1, 2));
    par.algorithm = "gauss";
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().x, 1, 1e-6);
    EXPECT_NEAR(fitRow().y, 2, 1e-6);
    EXPECT_NEAR(fitRow().a, 5, 1e-6);
    for (const Row& r : rows())
        EXPECT_NEAR(r.a, 0, 1e-6);

    par.radius = 6;
    par.radiusGiven = true;
    par.external = true;
    ASSERT_TRUE(run(12));
    EXPECT_EQ(fitRow().a, 6);
    for (const Row& r : rows()) {
        EXPECT_NEAR(r.a, -1, 1e-4);
        EXPECT_NEAR(r.u * (r.x - 1) + r.v * (r.y - 2), 5, 1e-4); // out of the circle
    }
}

TEST_F(CircleFitTest, InscribedAndOutscribed)
{
    par.algorithm = "Inscribed";
    setInput(line({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}));
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().x, 0, 1e-6);
    EXPECT_NEAR(fitRow().a, std::sqrt(2.0), 1e-6);

    par.algorithm = "OUTSCRIBED";
    par.xcenter = 50;
    par.xcenterGiven = true; // no effect on the enclosing circle
    setInput(line({{0, 0}, {4, 0}, {0, 3}, {1, 1}}));
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().x, 2, 1e-12);
    EXPECT_NEAR(fitRow().y, 1.5, 1e-12);
    EXPECT_NEAR(fitRow().a, 2.5, 1e-12);
    EXPECT_NEAR(rows()[3].a, 2.5 - std::hypot(1, 0.5), 1e-12); // inside: positive with external N

    par.algorithm = "Minimum";
    EXPECT_FALSE(run(12));
    EXPECT_EQ(logCount("ERROR: Unsupported algorithm: Minimum"), 1);
}

TEST_F(CircleFitTest, TooFewOrCollinearPointsFail)
{
    struct Case {
        const char* shows;
        const char* algorithm;
        PointList points;
        const char* logLine;
    } cases[] = {
        {"two points", "Gauss", line({{0, 0}, {1, 1}}), "ERROR: A circle fit needs at least 3 points, the curve has 2"},
        {"two points, enclosing", "Outscribed", line({{0, 0}, {1, 1}}), "at least 3 points, the curve has 2"},
        {"four on a diagonal", "Gauss", line({{0, 0}, {1, 1}, {2, 2}, {3, 3}}),
         "ERROR: The points lie on one line: no circle can be fitted to them"},
        {"four on a line far from the origin", "Inscribed",
         line({{1000.5, -2000.25}, {1001.5, -2001.75}, {1003.5, -2004.75}, {1004.5, -2006.25}}),
         "ERROR: The points lie on one line"},
        {"three coincident points", "Gauss", line({{2, 3}, {2, 3}, {2, 3}}), "ERROR: The points lie on one line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        par.algorithm = c.algorithm;
        setInput(c.points);
        const int before = logCount(c.logLine);
        EXPECT_FALSE(run(12));
        EXPECT_EQ(logCount(c.logLine), before + 1);
    }

    // The smallest enclosing circle of points on a line is the one over their ends.
    par.algorithm = "Outscribed";
    setInput(line({{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().x, 1.5, 1e-12);
    EXPECT_NEAR(fitRow().y, 1.5, 1e-12);
    EXPECT_NEAR(fitRow().a, 1.5 * std::sqrt(2.0), 1e-12);

    // A shallow arc stays a circle: its points are clearly off any line.
    par.algorithm = "Gauss";
    PointList arc;
    for (int i = 0; i <= 8; ++i) {
        const double t = 0.01 * (i - 4);
        arc.push_back(pt(1000 * std::sin(t), 1000 * std::cos(t)));
    }
    setInput(arc);
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().a, 1000, 0.1);
}

// The same fifty points on one 40 mm line, written with 5 decimals: refused as on one line in
// every placing (turned, the rounding bent them into circles of radius 10^5 to 10^6 on either
// side). With a scatter of 1e-4 or 1e-3 the fit gives the same kind of answer in every placing,
// and where it gives a circle the same one over the points: every point's deviation from it
// alike to a few roundings (its radius of some kilometres is only as sharp as the points' rise
// against their rounding). A shallow arc whose rise is a few hundred roundings stays a circle.
TEST_F(CircleFitTest, PointsOnOneLineAreRefusedInEveryPlacing)
{
    const double turns[] = {0, 7, 30, 37.3, 45, 90, 123.4, 200, 271, 333.3};
    std::mt19937 gen(55);
    for (double scatter : {0.0, 1e-4, 1e-3}) {
        std::uniform_real_distribution<double> jitter(-scatter, scatter);
        std::vector<std::array<double, 2>> drawn;
        for (int i = 0; i < 50; ++i)
            drawn.push_back({40.0 * i / 49 + (scatter > 0 ? jitter(gen) : 0), scatter > 0 ? jitter(gen) : 0});
        int fitted = 0;
        std::vector<double> deviations;
        for (double degrees : turns) {
            SCOPED_TRACE(testing::Message() << "scatter " << scatter << ", turned " << degrees);
            const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
            PointList pts;
            for (const auto& p : drawn)
                pts.push_back(pt(std::round((c * p[0] - s * p[1] + 3) * 1e5) / 1e5,
                                 std::round((s * p[0] + c * p[1] - 8) * 1e5) / 1e5));
            setInput(pts);
            const int before = logCount("ERROR: The points lie on one line");
            if (!run(12)) {
                if (scatter == 0) {
                    EXPECT_EQ(logCount("ERROR: The points lie on one line"), before + 1);
                }
                continue;
            }
            ++fitted;
            ASSERT_EQ(rows().size(), drawn.size());
            if (deviations.empty())
                for (const Row& r : rows())
                    deviations.push_back(r.a);
            for (size_t i = 0; i < drawn.size(); ++i)
                EXPECT_NEAR(rows()[i].a, deviations[i], 3e-5) << "point " << i;
        }
        EXPECT_TRUE(fitted == 0 || fitted == static_cast<int>(std::size(turns))) << fitted << " of the placings fitted";
        if (scatter == 0) {
            EXPECT_EQ(fitted, 0);
        }
    }
    // Nine points of radius 10^4 over 16 mm rise by 3.2e-3, hundreds of roundings: a circle.
    PointList arc;
    for (int i = 0; i <= 8; ++i) {
        const double t = 2e-4 * (i - 4);
        arc.push_back(pt(std::round(1e9 * std::sin(t)) / 1e5, std::round(1e9 * std::cos(t)) / 1e5));
    }
    setInput(arc);
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(fitRow().a, 1e4, 100);
}

TEST_F(CircleFitTest, CircleRowInThePlaneOfTheRun)
{
    par.plane = PlaneZX;
    par.zcenter = 3; // the first in-plane coordinate of ZX
    par.zcenterGiven = true;
    inputs.assign(1, Element {"IN", "APT", "X,Y,Z", {}, 9});
    for (const Point2D& p : circle(20, 2, 3, -1)) // in-plane (z, x)
        inputs[0].addRow(Row {p.y, 9, p.x, 0, 0, 0, 0, 0, 0});
    outputs.assign(1, Element {par.result, "APT", "X,Y,Z", {}, 9});
    ASSERT_TRUE(run(12));
    EXPECT_EQ(fitRow().z, 3);
    EXPECT_NEAR(fitRow().x, -1, 1e-6);
    EXPECT_EQ(fitRow().y, 9); // the circle lies at the level of its points
    EXPECT_NEAR(fitRow().a, 2, 1e-6);
    EXPECT_EQ(rows()[0].y, 9); // the out-of-plane coordinate of the points stays
}

namespace {

// Keeps the harmonics that `keep` accepts, by the DFT's definition.
std::vector<double> naiveFilter(const std::vector<double>& x, const std::function<bool(size_t)>& keep)
{
    const size_t n = x.size();
    std::vector<std::complex<double>> spectrum(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t j = 0; j < n; ++j)
            spectrum[k] += x[j] * std::polar(1.0, -2 * kPi * static_cast<double>((j * k) % n) / n);
    std::vector<double> out(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        const size_t harmonic = std::min(k, n - k);
        if (!keep(harmonic))
            continue;
        for (size_t j = 0; j < n; ++j)
            out[j] += (spectrum[k] * std::polar(1.0, 2 * kPi * static_cast<double>((j * k) % n) / n)).real() / n;
    }
    return out;
}

} // namespace

class FilterTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.filter = "polar";
    }
    void setValues(const std::vector<double>& values)
    {
        PointList pts;
        for (size_t i = 0; i < values.size(); ++i) {
            Point2D p = pt(static_cast<double>(i), std::sin(0.1 * i));
            p.a = values[i];
            pts.push_back(p);
        }
        setInput(pts);
        for (size_t i = 0; i < values.size(); ++i)
            inputs[0].rows[i].a = values[i];
    }
    std::vector<double> filtered(const char* type, const char* factor)
    {
        par.filterType = type;
        par.filterFactor = factor;
        EXPECT_TRUE(run(13));
        std::vector<double> out;
        for (const Row& r : rows())
            out.push_back(r.a);
        return out;
    }
};

TEST_F(FilterTest, AgreesWithTheDefinitionForAnyLength)
{
    std::mt19937 gen(1);
    std::normal_distribution<double> value(0, 1);
    // Small factors and primes beyond the mixed-radix factors.
    for (size_t n : {8u, 45u, 101u, 257u, 1000u}) {
        SCOPED_TRACE(n);
        std::vector<double> x(n);
        for (double& v : x)
            v = value(gen);
        setValues(x);
        struct Rule {
            const char* type;
            const char* factor;
            std::function<bool(size_t)> keep;
        } rules[] = {
            {"low_pass", "5", [](size_t h) { return h <= 5; }},
            {"HIGH_PASS", "3", [](size_t h) { return h > 3; }},
            {"band", "2,7", [](size_t h) { return h > 2 && h <= 7; }},
        };
        for (const Rule& rule : rules) {
            const std::vector<double> got = filtered(rule.type, rule.factor);
            const std::vector<double> want = naiveFilter(x, rule.keep);
            ASSERT_EQ(got.size(), n);
            for (size_t i = 0; i < n; ++i)
                EXPECT_NEAR(got[i], want[i], 1e-9) << rule.type << " at " << i;
        }
    }
}

TEST_F(FilterTest, EdgeCasesOfTheRules)
{
    setValues({1, 2, 3, 4});
    for (double v : filtered("low_pass", "0"))
        EXPECT_NEAR(v, 2.5, 1e-12);
    EXPECT_EQ(logCount("ERROR: filter_factor is 0"), 1);
    const std::vector<double> noMean = filtered("high_pass", "0");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(noMean[i], -1.5 + static_cast<double>(i), 1e-12);

    setValues({1, 5, 2, 8, 3, 3, 9, 4});
    for (double v : filtered("high_pass", "4"))
        EXPECT_NEAR(v, 0, 1e-12);
    for (double v : filtered("band", "5,2"))
        EXPECT_NEAR(v, 0, 1e-12);
    for (double v : filtered("band", "3")) // no comma: (0, 0)
        EXPECT_NEAR(v, 0, 1e-12);
    EXPECT_EQ(logCount("ERROR: filter_factor 2 is 0"), 1);
    const std::vector<double> truncated = filtered("low_pass", "1.7");
    const std::vector<double> one = filtered("low_pass", "1");
    for (size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(truncated[i], one[i]);
    // Only column 8 changes.
    for (size_t i = 0; i < rows().size(); ++i) {
        const Row& in = inputs[0].rows[i];
        const Row& out = rows()[i];
        EXPECT_EQ(out.x, in.x);
        EXPECT_EQ(out.y, in.y);
        EXPECT_EQ(out.z, in.z);
        EXPECT_EQ(out.r, in.r);
        EXPECT_EQ(out.d, in.d);
    }

    par.filterType = "median";
    EXPECT_FALSE(run(13));
    EXPECT_EQ(logCount("ERROR: Unknown filter_type: median"), 1);
}

TEST_F(CircleFitTest, GaussReachesTheLeastSquaresMinimumWithAnyValueHeld)
{
    // Arcs of 3 to 200 points over 5 to 360 degrees, radii 0.5 to 5000, about the origin and
    // about (1e4, -1e4), noise 0 to 0.02, each with nothing, the radius, a centre coordinate,
    // the centre or a coordinate and the radius held (away from the truth): the circle's root
    // mean square radial distance equals an independent least-squares fit's (from several
    // starts), and so does the radius wherever the data fix it to 1 %. Where the sum falls
    // without end (a coordinate held, points close to a line) the run fails instead.
    struct Hold {
        const char* name;
        bool cx, cy, r;
    } const holds[] = {{"nothing", false, false, false}, {"the radius", false, false, true},
                       {"x", true, false, false},        {"y", false, true, false},
                       {"the centre", true, true, false}, {"x and the radius", true, false, true}};
    std::mt19937 gen(17);
    double worstRms = 0, worstRadius = 0;
    std::string worstRmsCase, worstRadiusCase;
    int unbounded = 0;
    for (int n : {3, 5, 12, 200})
        for (double span : {5.0, 10.0, 30.0, 90.0, 180.0, 360.0})
            for (double radius : {0.5, 5.0, 50.0, 5000.0})
                for (bool far : {false, true})
                    for (double noise : {0.0, 0.002, 0.02})
                        for (const Hold& h : holds) {
                            const double cx = far ? 1e4 : 0, cy = far ? -1e4 : 0;
                            std::normal_distribution<double> jitter(0, noise > 0 ? noise : 1);
                            std::vector<fitref::P2> pts;
                            PointList list;
                            const bool whole = span >= 360;
                            for (int i = 0; i < n; ++i) {
                                const double a = 0.4 + span * kPi / 180 * i / (whole ? n : n - 1);
                                const double r = radius + (noise > 0 ? jitter(gen) : 0);
                                pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
                                list.push_back(pt(pts.back().x, pts.back().y));
                            }
                            fitref::CircleHold hold;
                            hold.cx = h.cx;
                            hold.cy = h.cy;
                            hold.r = h.r;
                            hold.value = {cx + 0.03 * radius, cy - 0.02 * radius, 1.05 * radius};
                            par.xcenterGiven = h.cx;
                            par.xcenter = hold.value.cx;
                            par.ycenterGiven = h.cy;
                            par.ycenter = hold.value.cy;
                            par.radiusGiven = h.r;
                            par.radius = hold.value.r;
                            setInput(list);
                            std::ostringstream name;
                            name << n << " points over " << span << " degrees of radius " << radius << (far ? " far out" : "")
                                 << ", noise " << noise << ", " << h.name << " held";
                            SCOPED_TRACE(name.str());
                            const fitref::CircleFit want = fitref::bestCircle(pts, hold, {cx, cy, radius});
                            if (!run(12)) {
                                ++unbounded;
                                EXPECT_TRUE(h.cx || h.cy);
                                EXPECT_GT(want.circle.r, 1e3 * radius) << "the reference ends far out too";
                                const std::string log = logText();
                                EXPECT_EQ(log.compare(log.rfind("ERROR: "), 52,
                                                      "ERROR: The circle fit found no least-squares minimum"),
                                          0);
                                continue;
                            }
                            const Row& f = fitRow();
                            const fitref::Circle got {f.x, f.y, f.a};
                            if (h.r) {
                                EXPECT_EQ(got.r, hold.value.r);
                            }
                            if (h.cx) {
                                EXPECT_EQ(got.cx, hold.value.cx);
                            }
                            if (h.cy) {
                                EXPECT_EQ(got.cy, hold.value.cy);
                            }
                            const double rms = fitref::circleRms(pts, got);
                            EXPECT_NEAR(rms, want.rms, 1e-4);
                            if (std::fabs(rms - want.rms) > worstRms) {
                                worstRms = std::fabs(rms - want.rms);
                                worstRmsCase = name.str();
                            }
                            if (!h.r && want.radiusSpread * std::max(want.rms, 1e-12) < 1e-2 * want.circle.r) {
                                const double rel = std::fabs(got.r - want.circle.r) / want.circle.r;
                                EXPECT_LT(rel, 1e-6);
                                if (rel > worstRadius) {
                                    worstRadius = rel;
                                    worstRadiusCase = name.str();
                                }
                            }
                        }
    // Points off the line x = 5 by an odd wave across its middle, the centre held at that
    // middle: every circle is symmetric about it and fits worse than the line it tends to.
    PointList wave;
    for (int t = -5; t <= 5; ++t)
        wave.push_back(pt(5 + 1e-3 / 36 * (t * t * t - 17.8 * t), 5 + t));
    par.xcenterGiven = par.radiusGiven = false;
    par.ycenterGiven = true;
    par.ycenter = 5;
    setInput(wave);
    EXPECT_FALSE(run(12));
    EXPECT_EQ(logCount("ERROR: The circle fit found no least-squares minimum"), 1);
    std::printf("worst root mean square difference %.3g (%s); worst relative radius difference %.3g (%s); %d without a "
                "minimum\n",
                worstRms, worstRmsCase.c_str(), worstRadius, worstRadiusCase.c_str(), unbounded);
}

TEST_F(CircleFitTest, FivePointsOfAShortNoisyArcAndAHundredThousandPoints)
{
    // Five points of a 10 degree arc of radius 50 with noise 0.02: the least-squares circle, not
    // one of radius 3371 that a search stopped early gives; and 10^5 points of a whole circle.
    std::mt19937 gen(21);
    std::normal_distribution<double> jitter(0, 0.02);
    for (int n : {5, 100000}) {
        SCOPED_TRACE(n);
        const double span = n == 5 ? 10 * kPi / 180 : 2 * kPi;
        std::vector<fitref::P2> pts;
        PointList list;
        for (int i = 0; i < n; ++i) {
            const double a = span * i / (n == 5 ? n - 1 : n), r = 50 + jitter(gen);
            pts.push_back({r * std::cos(a), r * std::sin(a)});
            list.push_back(pt(pts.back().x, pts.back().y));
        }
        setInput(list);
        ASSERT_TRUE(run(12));
        const fitref::CircleFit want = fitref::bestCircle(pts, {}, {0, 0, 50});
        EXPECT_NEAR(fitRow().x, want.circle.cx, 1e-6 * (1 + std::fabs(want.circle.cx)));
        EXPECT_NEAR(fitRow().y, want.circle.cy, 1e-6 * (1 + std::fabs(want.circle.cy)));
        EXPECT_NEAR(fitRow().a, want.circle.r, 1e-6 * want.circle.r);
        EXPECT_LT(want.circle.r, 100);
    }
}
