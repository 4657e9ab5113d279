// The rotor editor's rules: name cleaning, proposed centring points, diameters of a profile
// of known geometry, and the lobe count.
#include "rotor/RotorEditorRules.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RotorEditorRules, NamesAreCleanedAndControlCharactersFound)
{
    EXPECT_EQ(rotor::CleanRotorId("a/b\\c?d:e*f\"g|h.i"), "a_b_c_d_e_f_g_h_i");
    EXPECT_EQ(rotor::CleanRotorId("R40 male"), "R40 male");
    EXPECT_TRUE(rotor::RotorIdHasControlCharacter("R\t1"));
    EXPECT_FALSE(rotor::RotorIdHasControlCharacter("R 1"));
}

TEST(RotorEditorRules, CentringAndLobesRoundHalvesToEven)
{
    const struct {
        long long count, first, second;
    } centring[] = {{100, 34, 68}, {3, 2, 3}, {10, 4, 8}, {0, 1, 1}};
    for (const auto& row : centring) {
        const auto c = rotor::DefaultCentring(row.count);
        EXPECT_EQ(c.first, row.first) << row.count;
        EXPECT_EQ(c.second, row.second) << row.count;
    }
    EXPECT_EQ(rotor::LobeCountFromValue(2.5), 2);
    EXPECT_EQ(rotor::LobeCountFromValue(3.5), 4);
    EXPECT_EQ(rotor::LobeCountFromValue(1), 1);
    EXPECT_FALSE(rotor::LobeCountFromValue(0.5).has_value()) << "rounds to 0 lobes";
    EXPECT_FALSE(rotor::LobeCountFromValue(-3).has_value());
    EXPECT_FALSE(rotor::LobeCountFromValue(NAN).has_value());
}

TEST(RotorEditorRules, LobeCountIsBoundedWithTheReasonSaid)
{
    const struct {
        double value;
        int count;            // 0: refused
        const char* problem;
    } rows[] = {
        {100, 100, ""},
        {100.4, 100, ""},
        {100.5, 100, ""},   // halves go to the even neighbour
        {100.6, 0, "The number of lobes must be 100 or fewer."},
        {101, 0, "The number of lobes must be 100 or fewer."},
        {200000000, 0, "The number of lobes must be 100 or fewer."},
        {2000000000, 0, "The number of lobes must be 100 or fewer."},
        {0.4, 0, "The number of lobes must be 1 or more."},
        {-2, 0, "The number of lobes must be 1 or more."},
    };
    for (const auto& row : rows) {
        const auto count = rotor::LobeCountFromValue(row.value);
        EXPECT_EQ(count.value_or(0), row.count) << row.value;
        EXPECT_EQ(rotor::LobeCountProblem(row.value), row.problem) << row.value;
    }
}

// 101 points on the arc of radius 12 about (37, 0), from the point nearest the origin
// (radius 25) to the point at radius 40: diameters 50 and 80 by construction.
TEST(RotorEditorRules, DiametersOfACircularArcProfile)
{
    const double cx = 37, rc = 12;
    const double xEnd = (40.0 * 40.0 - rc * rc + cx * cx) / (2 * cx);   // |p| = 40 on the circle
    const double aEnd = std::atan2(std::sqrt(40.0 * 40.0 - xEnd * xEnd), xEnd - cx);
    const double pi = std::acos(-1.0);
    std::vector<core::Point> arc;
    for (int k = 0; k <= 100; ++k) {
        const double a = pi + (aEnd - pi) * k / 100.0;
        core::Point p;
        p.X = cx + rc * std::cos(a);
        p.Y = rc * std::sin(a);
        arc.push_back(p);
    }
    const auto d = rotor::ProfileDiameters(arc);
    EXPECT_NEAR(d.inner, 50, 1e-9);
    EXPECT_NEAR(d.outer, 80, 1e-9);
    EXPECT_EQ(rotor::ProfileDiameters({}).outer, 0);
}
