// Functions 11 (line fit), 12 (circle fit) and 13 (harmonic filter) called directly.
#include "FunctionsTest.h"

#include <complex>
#include <functional>
#include <random>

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
