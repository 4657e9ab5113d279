// The runout and pitch numbers against closed forms and brute force: an eccentric circle, teeth
// with known angular errors, rows along X with known spacings.
#include <gtest/gtest.h>

#include "gear/PitchRunoutMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMathPi = 3.14159265358979323846;

std::vector<pitchmath::PlaneSample> mathCircleSamples(double cx, double cy, double r, const std::vector<double>& deg,
                                                      const std::vector<double>& radiusOf = {})
{
    std::vector<pitchmath::PlaneSample> s;
    for (size_t k = 0; k < deg.size(); ++k) {
        const double rk = radiusOf.empty() ? r : radiusOf[k];
        s.push_back({cx + rk * std::cos(deg[k] * kMathPi / 180), cy + rk * std::sin(deg[k] * kMathPi / 180), 0});
    }
    return s;
}

// Total cumulative deviation by brute force: the largest sum of any run of neighbouring
// single deviations in size (a run of none counts 0).
double mathBruteCumulative(const std::vector<double>& fp)
{
    double worst = 0;
    for (size_t i = 0; i < fp.size(); ++i) {
        double s = 0;
        for (size_t j = i; j < fp.size(); ++j) {
            s += fp[j];
            worst = std::max(worst, std::fabs(s));
        }
    }
    return worst;
}

} // namespace

TEST(PitchRunoutMath, RunoutOfAnEccentricCircleIsTwiceTheOffset)
{
    std::vector<double> deg;
    for (int k = 0; k < 360; ++k)
        deg.push_back(k);
    struct Case {
        const char* what;
        double cx, cy, ref1, ref2, Fr;
    } cases[] = {
        {"centre off by 0.05 in x", 0.05, 0, 0, 0, 0.1},
        {"centre typed off by 0.05 in y", 10, 20, 10, 19.95, 0.1},
        {"centred: no runout", -5, 7, -5, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = pitchmath::EvaluateRunout(mathCircleSamples(c.cx, c.cy, 20, deg), c.ref1, c.ref2);
        ASSERT_EQ(r.points.size(), 360u);
        EXPECT_EQ(r.points[0].value, 0.0);
        // Every value against the distance from the centre, brute force.
        const auto s = mathCircleSamples(c.cx, c.cy, 20, deg);
        const double r0 = std::hypot(s[0].a - c.ref1, s[0].b - c.ref2);
        for (size_t k = 0; k < s.size(); ++k)
            ASSERT_NEAR(r.points[k].value, std::hypot(s[k].a - c.ref1, s[k].b - c.ref2) - r0, 1e-12) << k;
        EXPECT_NEAR(r.Fr, c.Fr, 1e-9);
    }
}

TEST(PitchRunoutMath, RunoutDirectionsDeviationsAndOnePoint)
{
    // A deviation shortens the corrected radius; a point at the centre looks along the first axis.
    const std::vector<pitchmath::PlaneSample> s = {{20, 0, 0}, {0, 20, 0.01}, {0, 0, 0.5}, {-3, -4, 0}};
    const auto r = pitchmath::EvaluateRunout(s, 0, 0);
    EXPECT_NEAR(r.points[1].value, -0.01, 1e-12);
    EXPECT_NEAR(r.points[1].cosT, 0, 1e-9);
    EXPECT_NEAR(r.points[1].sinT, 1, 1e-9);
    EXPECT_NEAR(r.points[2].value, -20.5, 1e-12);
    EXPECT_EQ(r.points[2].cosT, 1.0);
    EXPECT_NEAR(r.points[3].cosT, -0.6, 1e-9);
    EXPECT_NEAR(r.points[3].sinT, -0.8, 1e-9);
    EXPECT_NEAR(r.Fr, 20.5, 1e-12);
    EXPECT_NEAR(r.lastRadius, 5, 1e-12);
    const auto one = pitchmath::EvaluateRunout(std::vector<pitchmath::PlaneSample>{{3, 4, 0}}, 0, 0);
    EXPECT_EQ(one.Fr, 0.0);
    EXPECT_NEAR(one.lastRadius, 5, 1e-12);
}

TEST(PitchRunoutMath, CircularPitchOfKnownErrors)
{
    // Four points at radii 9, 11, 10, 10: R 10, chords of 100, 80, 90, 90 degrees less 2 R sin 45.
    {
        const auto p = pitchmath::CircularPitch(mathCircleSamples(0, 0, 0, {0, 100, 180, 270}, {9, 11, 10, 10}), 0,
                                                0, true, 0);
        ASSERT_EQ(p.fp.size(), 4u);
        EXPECT_NEAR(p.meanRadius, 10, 1e-12);
        EXPECT_NEAR(p.chord, 14.1421, 1e-4);
        const double deltas[4] = {100, 80, 90, 90};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(p.fp[k], 20 * (std::sin(deltas[k] * kMathPi / 360) - std::sin(kMathPi / 4)), 1e-9) << k;
        EXPECT_NEAR(p.fp[0], 1.1788, 1e-4);
        EXPECT_NEAR(p.fp[1], -1.2864, 1e-4);
        EXPECT_NEAR(pitchmath::SinglePitchLabel(p.fp), 1.2864, 1e-4);
        EXPECT_NEAR(pitchmath::CumulativePitchLabel(p.fp), 1.2864, 1e-4) << "from 1.1788 down to -0.1076";
    }
    // Twelve holes on R 50 about (3, -2) at 30 k degrees plus known angular errors.
    const std::vector<double> err = {0, 0.01, -0.02, 0.015, 0, 0, 0.005, -0.01, 0, 0.02, -0.005, 0};
    std::vector<double> deg;
    for (int k = 0; k < 12; ++k)
        deg.push_back(30 * k + err[k]);
    const auto p = pitchmath::CircularPitch(mathCircleSamples(3, -2, 50, deg), 3, -2, true, 0);
    ASSERT_EQ(p.fp.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const double delta = 30 + err[(k + 1) % 12] - err[k];
        EXPECT_NEAR(p.fp[k], 100 * (std::sin(delta * kMathPi / 360) - std::sin(15 * kMathPi / 180)), 1e-8) << k;
    }
    const double listed[6] = {0.008429, -0.025289, 0.029501, -0.012644, 0, 0.004215};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(p.fp[k], listed[k], 1e-6) << k;
    EXPECT_NEAR(pitchmath::SinglePitchLabel(p.fp), 0.0295, 1e-4);
    EXPECT_NEAR(pitchmath::CumulativePitchLabel(p.fp), mathBruteCumulative(p.fp), 1e-12);
    EXPECT_NEAR(pitchmath::CumulativePitchLabel(p.fp), 0.0337, 1e-4);

    // An open row of five of them divided by 30 degrees: four pitches, none repeated.
    const std::vector<pitchmath::PlaneSample> five = mathCircleSamples(3, -2, 50, {deg.begin(), deg.begin() + 5});
    const auto open = pitchmath::CircularPitch(five, 3, -2, false, 30);
    ASSERT_EQ(open.fp.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(open.fp[k], p.fp[k], 1e-9) << k;
    EXPECT_EQ(open.end.back(), 5.0);
}

TEST(PitchRunoutMath, LinearPitchAndItsLabels)
{
    struct Case {
        const char* what;
        std::vector<double> x;
        double nominal;
        std::vector<double> fp;
        double single, cumulative;
    } cases[] = {
        {"rising row", {0, 12.001, 24.003, 36.007}, 12, {0.001, 0.002, 0.004}, 0.004, 0.007},
        {"an open row spaced 12.004: the datum's 0 counts", {0, 12.004, 24.008, 36.012}, 12, {0.004, 0.004, 0.004},
         0.004, 0.012},
        {"falling X: pitches stay positive", {30, 20.01, 9.99}, 10, {-0.01, 0.02}, 0.02, 0.02},
        {"two points: one pitch", {5, 15.02}, 10, {0.02}, 0.02, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = pitchmath::LinearPitch(c.x, c.nominal);
        ASSERT_EQ(p.fp.size(), c.fp.size());
        for (size_t k = 0; k < c.fp.size(); ++k) {
            EXPECT_NEAR(p.fp[k], c.fp[k], 1e-9) << k;
            EXPECT_EQ(p.start[k], c.x[k]);
            EXPECT_EQ(p.end[k], c.x[k + 1]);
        }
        EXPECT_NEAR(pitchmath::SinglePitchLabel(p.fp), c.single, 1e-9);
        EXPECT_NEAR(pitchmath::CumulativePitchLabel(p.fp), c.cumulative, 1e-9);
        EXPECT_NEAR(pitchmath::CumulativePitchLabel(p.fp), mathBruteCumulative(p.fp), 1e-12);
    }
    // Labels of fp 0.01, -0.02, 0.005: sums 0.01, -0.01, -0.005.
    const std::vector<double> fp = {0.01, -0.02, 0.005};
    EXPECT_NEAR(pitchmath::SinglePitchLabel(fp), 0.02, 1e-12);
    EXPECT_NEAR(pitchmath::CumulativePitchLabel(fp), 0.02, 1e-12);
}

TEST(PitchRunoutMath, ActualPitchIsTheSpanOverTheGaps)
{
    EXPECT_NEAR(*pitchmath::ActualPitch(std::vector<double>{0, 10.1, 19.9, 30.3}), 10.1, 1e-12);
    EXPECT_NEAR(*pitchmath::ActualPitch(std::vector<double>{0, 5, 25, 30.3}), 10.1, 1e-12) << "middle points free";
    EXPECT_NEAR(*pitchmath::ActualPitch(std::vector<double>{30.3, 20, 0}), 15.15, 1e-12) << "falling X";
    EXPECT_FALSE(pitchmath::ActualPitch(std::vector<double>{4}).has_value());
    EXPECT_FALSE(pitchmath::ActualPitch(std::vector<double>{}).has_value());
}
