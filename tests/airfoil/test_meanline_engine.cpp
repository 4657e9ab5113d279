// The mean line of sections known in closed form, through the real engine program, and the
// runs that must change nothing.
#include "AirfoilTest.h"

#include "airfoil/MeanLine.h"
#include "engine/EngineReport.h"

namespace {

// Diameter of the largest circle inside a symmetric section (its centre lies on the chord): the
// largest, over centres on the chord, of the smallest distance to the closed-form surface.
double nacaInscribedDiameterByBruteForce(const NacaSection& s)
{
    std::vector<std::pair<double, double>> surface;
    for (int i = 0; i <= 20000; ++i) {
        const double x = s.chord * (1 - std::cos(M_PI * i / 20000)) / 2;
        surface.emplace_back(x, s.halfThickness(x));
    }
    double best = 0;
    for (double x0 = 0.15 * s.chord; x0 <= 0.45 * s.chord; x0 += 0.005 * s.chord / 10) {
        double nearest = 1e300;
        for (const auto& [x, y] : surface)
            nearest = std::min(nearest, std::hypot(x - x0, y));
        best = std::max(best, nearest);
    }
    return 2 * best;
}

class MeanLineEngineTest : public AirfoilTest {};

TEST_F(MeanLineEngineTest, TurnedSymmetricSectionHasTheChordAsMeanLine)
{
    addTurnedNaca("N", 12, 100, 30);
    const airfoil::MeanLineOutcome out =
        airfoil::CalcMeanLine("N", "XY", 0, "N", airfoil::MeanLineChoice::All(), "5", "5");
    ASSERT_TRUE(out.ok) << engine::LastFailure().toStdString();
    EXPECT_EQ(main.active, "N_Segm_CV");

    const double reference = nacaInscribedDiameterByBruteForce(NacaSection::fromDigits(12, 100));
    ASSERT_TRUE(d.LoadPseqName("N_MaxDia"));
    const double dia = d.GetDoubleProp("A");
    EXPECT_NEAR(dia, reference, 0.002 * reference);
    EXPECT_NEAR(dia, 12.003, 0.002 * 12.003);

    // Ends at the turned chord ends: trailing edge (100, 0), leading edge (0, 0).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    ASSERT_TRUE(d.LoadPseqName("N_TE"));
    EXPECT_NEAR(std::hypot(d.GetDoubleProp("X") - 100 * c, d.GetDoubleProp("Y") - 100 * s), 0, 0.1);
    ASSERT_TRUE(d.LoadPseqName("N_LE"));
    EXPECT_NEAR(std::hypot(d.GetDoubleProp("X"), d.GetDoubleProp("Y")), 0, 0.1);

    // Every mean line point lies on the turned chord.
    const std::vector<plotwerk::Point> mcl = points("N_MCL");
    ASSERT_GT(mcl.size(), 20u);
    double worst = 0;
    for (const plotwerk::Point& p : mcl)
        worst = std::max(worst, std::abs(-s * p.x + c * p.y));
    EXPECT_LT(worst, 0.01);
}

TEST_F(MeanLineEngineTest, CircularCamberArcOfConstantThickness)
{
    addArcSection("A", 50, 3, 60, 120);
    ASSERT_TRUE(airfoil::CalcMeanLine("A", "XY", 0, "A", {1, 1, 0, 0, 0, 0}, "5", "5").ok)
        << engine::LastFailure().toStdString();
    const std::vector<plotwerk::Point> mcl = points("A_MCL");
    ASSERT_GT(mcl.size(), 20u);
    // Between the end caps both sides are arcs and the mean line is the camber arc.
    double worst = 0;
    int inside = 0;
    for (const plotwerk::Point& p : mcl) {
        const double angle = std::atan2(p.y, p.x) * 180 / M_PI;
        if (angle < 65 || angle > 115)
            continue;
        ++inside;
        worst = std::max(worst, std::abs(std::hypot(p.x, p.y) - 50));
    }
    EXPECT_GT(inside, 10);
    EXPECT_LT(worst, 0.01) << "the mean line is the camber arc";
    ASSERT_TRUE(d.LoadPseqName("A_MaxDia"));
    EXPECT_NEAR(d.GetDoubleProp("A"), 6, 0.01);
    EXPECT_NEAR(std::hypot(d.GetDoubleProp("X"), d.GetDoubleProp("Y")), 50, 0.05);
}

TEST_F(MeanLineEngineTest, FailedRunOrAbsentSectionChangesNothing)
{
    addTurnedNaca("N", 12, 100, 0, 100);
    ASSERT_TRUE(airfoil::CalcMeanLine("N", "XY", 0, "N", airfoil::MeanLineChoice::All(), "5", "5").ok);
    addCurve("BAD", 2, [](int k, double& x, double& y, double&) { x = k; y = 0; });
    const QStringList before = documentFingerprint();
    main.active = "N";

    struct Case {
        const char* what;
        const char* section;
    };
    for (const Case& c : {Case{"the engine refuses two points", "BAD"}, Case{"no such section", "GONE"}}) {
        boxes.clear();
        const airfoil::MeanLineOutcome out = airfoil::CalcMeanLine(
            QString::fromLatin1(c.section), "XY", 0, QString::fromLatin1(c.section), airfoil::MeanLineChoice::All(),
            "5", "5");
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_TRUE(out.made.isEmpty()) << c.what;
        EXPECT_EQ(documentFingerprint(), before) << c.what << ": no stale result is stored";
        EXPECT_EQ(main.active, "N") << c.what;
        EXPECT_EQ(boxes.shown().size(), 1) << c.what << ": the user is told";
    }
}

} // namespace
