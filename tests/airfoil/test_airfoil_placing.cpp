// The airfoil evaluation of a section however it lies: NACA sections whose trailing edge closes
// to a point and a section made of exact arcs, measured as the nominal turned and moved, give
// the nominal's own parameters in every placing, and the closed form's where it knows them. A
// pointed edge has no radius, in every placing.
#include "AirfoilRunTest.h"
#include "TwoCircleSection.h"

#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/AirfoilRun.h"
#include "airfoil/MeanLine.h"
#include "engine/EngineReport.h"

#include <QFile>

#include <array>
#include <cmath>

namespace {

constexpr Placing kPlacings[] = {{0, 0, 0}, {7, 1, -0.5}, {90, -12.3, 40.7}, {213, 250, -130}};

// The difference of two direction angles (degrees), taken round the full turn: a rotation
// follows the section all round, never only its inclination.
double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

struct PlacingSection {
    const char* name;
    curve::PointList points;
    double thickness;   // largest thickness t c
    double noseRadius;  // 1.1019 t^2 c for a NACA section; the leading-edge arc's radius otherwise
    bool arcs;          // the section of exact arcs: edge radii 4 and 1, chord 80
};

PlacingSection placingNaca(const char* name, int digits, int perSide)
{
    const NacaSection s = NacaSection::fromDigits(digits, 80);
    return {name, s.closedPoints(perSide), s.t * 80, 1.1019 * s.t * s.t * 80, false};
}

PlacingSection placingArcs() { return {"exact arcs, 1,500 points", TwoCircleSection().points(1500), 8, 4, true}; }

class AirfoilPlacingTest : public AirfoilRunTest {
protected:
    // A point of the placed section carried back to where the nominal lies.
    static airfoil::PlanePoint back(const airfoil::PlanePoint& p, const Placing& at) { return at.back(p); }
    static double gap(const airfoil::PlanePoint& p, const airfoil::PlanePoint& q) { return std::hypot(p.a - q.a, p.b - q.b); }

    // The mean line construction of the section in each placing and every parameter measured on
    // it, compared with the section as it lies and with the closed form.
    void measureInEveryPlacing(const PlacingSection& section)
    {
        SCOPED_TRACE(section.name);
        airfoil::AirfoilMeasureInputs inputs;
        inputs.leAt = inputs.teAt = 5;
        airfoil::AirfoilMeasures first;
        for (const Placing& at : kPlacings) {
            SCOPED_TRACE(at.degrees);
            addPlaced("S", section.points, at);
            ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok)
                << engine::LastFailure().toStdString();
            const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(d, "S", "S", "XY", inputs);
            ASSERT_TRUE(m.missing.isEmpty());
            ASSERT_TRUE(m.hasMaxDia && m.hasA1 && m.hasC1 && m.hasC2 && m.leCut.measured && m.teCut.measured);
            ASSERT_TRUE(m.leRadius.measured);
            // Against the closed form.
            EXPECT_NEAR(m.D, section.thickness, section.arcs ? 1e-4 : 0.002 * section.thickness);
            if (section.arcs) {
                EXPECT_NEAR(m.leRadius.radius, 4, 1e-4);
                ASSERT_TRUE(m.teRadius.measured);
                EXPECT_NEAR(m.teRadius.radius, 1, 1e-4);
                EXPECT_NEAR(m.C1, 80, 1e-4);
                EXPECT_NEAR(m.C2, 80, 1e-4);
                EXPECT_LT(angleGap(m.A1, at.degrees), 1e-3);
            } else {
                // A circle over 120 degrees of the nose is no smaller than the nose's own radius,
                // and the closed trailing edge comes to a point: no radius there.
                EXPECT_GT(m.leRadius.radius, section.noseRadius);
                EXPECT_LT(m.leRadius.radius, 1.3 * section.noseRadius);
                EXPECT_FALSE(m.teRadius.measured);
                EXPECT_TRUE(m.teRadius.sharp);
            }
            if (at.degrees == 0) {
                first = m;
                continue;
            }
            // Against the section as it lies: lengths within 1e-4, angles within 1e-3 degrees.
            EXPECT_NEAR(m.D, first.D, 1e-4);
            EXPECT_NEAR(m.C1, first.C1, 1e-4);
            EXPECT_NEAR(m.C2, first.C2, 1e-4);
            EXPECT_NEAR(m.leCut.thickness, first.leCut.thickness, 1e-4);
            EXPECT_NEAR(m.teCut.thickness, first.teCut.thickness, 1e-4);
            EXPECT_NEAR(m.leRadius.radius, first.leRadius.radius, 1e-4);
            EXPECT_NEAR(m.teRadius.radius, first.teRadius.radius, 1e-4);
            EXPECT_LT(angleGap(m.A1, first.A1 + at.degrees), 1e-3);
            // A contact line fixes the section in every placing or in none (a section without a
            // concave side): the rotation and the chord along it with it.
            EXPECT_EQ(m.hasA0, first.hasA0);
            EXPECT_EQ(m.hasC0, first.hasC0);
            if (m.hasA0) {
                EXPECT_LT(angleGap(m.A0, first.A0 + at.degrees), 1e-3);
                EXPECT_NEAR(m.C0, first.C0, 1e-4);
            }
            EXPECT_LT(gap(back(m.te, at), first.te), 1e-4);
            EXPECT_LT(gap(back(m.le, at), first.le), 1e-4);
            EXPECT_LT(gap(back(m.gravity, at), first.gravity), 1e-4);
            EXPECT_LT(gap(back(m.centre, at), first.centre), 1e-3) << "the thickest place of a broad peak";
        }
    }

    void rotationFollowsTheTurn(int algorithm);

    // The measured copy in each placing gives the values of the unmoved one, and the fit gives
    // back the placing: the shift negated and the turn negated (within 1e-4 and 1e-3 degrees).
    void runInEveryPlacing(const PlacingSection& section, int rotationAlgorithm, int chordAlgorithm)
    {
        SCOPED_TRACE(section.name);
        RunValues first;
        for (const Placing& at : kPlacings) {
            SCOPED_TRACE(at.degrees);
            const RunValues v = runPlaced(section.points, section.points, at, rotationAlgorithm, chordAlgorithm);
            ASSERT_TRUE(v.completed) << v.lines.join("\n").toStdString();
            EXPECT_TRUE(v.bladeErrors.isEmpty()) << "a run that succeeds logs no error\n"
                                                 << v.bladeErrors.join("\n").toStdString();
            EXPECT_NEAR(v.fit[0], -at.dx, 1e-4);
            EXPECT_NEAR(v.fit[1], -at.dy, 1e-4);
            EXPECT_NEAR(std::remainder(v.fit[2] + at.degrees, 360.0), 0, 1e-3);
            const QString sharp = QStringLiteral(" %1: the edge is sharp, no circle fits it")
                                      .arg(airfoil::airfoilParameterTable().Row(10).Caption);
            if (section.arcs) {
                EXPECT_NEAR(v.leRadius, 4, 1e-4);
                EXPECT_NEAR(v.teRadius, 1, 1e-4);
                EXPECT_NEAR(v.D, 8, 1e-4);
            } else {
                EXPECT_TRUE(std::isnan(v.teRadius)) << "no radius dimension for a pointed edge";
                EXPECT_TRUE(v.lines.contains(sharp)) << v.lines.join("\n").toStdString();
            }
            if (at.degrees == 0) {
                first = v;
                continue;
            }
            for (const auto& [value, unmoved] : {std::pair{v.D, first.D}, {v.chord, first.chord},
                                                  {v.leThick, first.leThick}, {v.teThick, first.teThick},
                                                  {v.leRadius, first.leRadius}}) {
                EXPECT_NEAR(value, unmoved, 1e-4);
            }
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(v.forms[k], first.forms[k], 1e-4) << "form " << k;
            EXPECT_LT(angleGap(v.rotation, first.rotation + at.degrees), 1e-3);
        }
    }
};

TEST_F(AirfoilPlacingTest, Naca4412ClosedEdgeMeasuresAlikeInEveryPlacing)
{
    measureInEveryPlacing(placingNaca("NACA 4412, closed edge, 1,598 points", 4412, 799));
    measureInEveryPlacing(placingNaca("NACA 4412, closed edge, 300 points", 4412, 150));
}

TEST_F(AirfoilPlacingTest, Naca6409And0012ClosedEdgeMeasureAlikeInEveryPlacing)
{
    measureInEveryPlacing(placingNaca("NACA 6409, closed edge, 1,998 points", 6409, 999));
    measureInEveryPlacing(placingNaca("NACA 0012, closed edge, 398 points", 12, 199));
    measureInEveryPlacing(placingNaca("NACA 0012, closed edge, 1,398 points", 12, 699));
}

TEST_F(AirfoilPlacingTest, ExactArcsMeasureTheirClosedFormInEveryPlacing)
{
    measureInEveryPlacing(placingArcs());
}

// The parameters of a section whose trailing edge closes to a point, listed from the trailing
// edge, from the nose and from the middle of the upper side, each way round: the same values
// (lengths within 1e-4, angles within 1e-3 degrees), and the closed form's where it knows them.
TEST_F(AirfoilPlacingTest, EveryParameterTheSameWhereverTheListStartsAndWhicheverWayItRuns)
{
    struct Case {
        const char* name;
        NacaSection naca;
        bool concave;   // a concave side fixes the contact line, and the rotation and chord along it
    } const cases[] = {
        {"NACA 2412, chord 80", NacaSection::fromDigits(2412, 80), false},
        {"NACA 8418, chord 80", NacaSection::fromDigits(8418, 80), true},
        {"NACA 0006, chord 120", NacaSection::fromDigits(6, 120), false},
    };
    struct Start {
        const char* name;
        double at;   // share of the list before its first point
        bool reversed;
    } const starts[] = {{"trailing edge", 0, false}, {"nose", 0.5, false}, {"mid-upper side", 0.25, false},
                        {"trailing edge, reversed", 0, true}, {"nose, reversed", 0.5, true},
                        {"mid-upper side, reversed", 0.25, true}};
    airfoil::AirfoilMeasureInputs inputs;
    inputs.leAt = inputs.teAt = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const curve::PointList all = c.naca.closedPoints(400);
        const double chord = c.naca.chord;
        airfoil::AirfoilMeasures first;
        for (const Start& start : starts) {
            SCOPED_TRACE(start.name);
            const size_t n = all.size(), k = static_cast<size_t>(start.at * static_cast<double>(n));
            curve::PointList pts(all.begin() + static_cast<std::ptrdiff_t>(k), all.end());
            pts.insert(pts.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k));
            if (start.reversed)
                std::reverse(pts.begin(), pts.end());
            addPlaced("S", pts, {0, 0, 0});
            ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok)
                << engine::LastFailure().toStdString();
            const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(d, "S", "S", "XY", inputs);
            ASSERT_TRUE(m.missing.isEmpty());
            ASSERT_TRUE(m.hasMaxDia && m.hasGravity && m.hasA1 && m.hasC1 && m.hasC2 && m.leCut.measured
                        && m.teCut.measured && m.leRadius.measured);
            EXPECT_EQ(m.hasA0, c.concave);

            // Against the closed form: the trailing edge is the tip at the chord's far end, the
            // largest inscribed circle the largest thickness, the rotation along the chord, and
            // the cut near the edge, made on the camber line, the closed form's thickness there.
            EXPECT_LT(gap(m.te, {chord, 0}), 1e-4);
            EXPECT_NEAR(m.D, c.naca.t * chord, 0.002 * c.naca.t * chord);
            EXPECT_NEAR(m.A1, 0, 0.05) << "the chord from the nose to the tip lies along the first axis";
            EXPECT_NEAR(m.teCut.thickness, c.naca.closedEdge().cutThickness({m.teCut.q.a, m.teCut.q.b}, {m.teCut.end.a, m.teCut.end.b}), 1e-4);
            EXPECT_NEAR(c.naca.camber(m.teCut.q.a), m.teCut.q.b, 2.04 * chord * 5e-5) << "the cut lies on the camber line";
            EXPECT_TRUE(m.teRadius.sharp);

            if (start.at == 0 && !start.reversed) {
                first = m;
                continue;
            }
            // Against the list from the trailing edge.
            for (const auto& [value, then] : {std::pair{m.D, first.D}, {m.C1, first.C1}, {m.C2, first.C2},
                                              {m.leCut.thickness, first.leCut.thickness},
                                              {m.teCut.thickness, first.teCut.thickness},
                                              {m.leRadius.radius, first.leRadius.radius}})
                EXPECT_NEAR(value, then, 1e-4);
            for (const auto& [point, then] : {std::pair{m.te, first.te}, {m.le, first.le}, {m.gravity, first.gravity},
                                              {m.centre, first.centre}, {m.teCut.q, first.teCut.q},
                                              {m.leCut.q, first.leCut.q}})
                EXPECT_LT(gap(point, then), 1e-4);
            EXPECT_LT(angleGap(m.A1, first.A1), 1e-3);
            if (c.concave) {
                EXPECT_LT(angleGap(m.A0, first.A0), 1e-3);
                EXPECT_NEAR(m.C0, first.C0, 1e-4);
            }
        }
    }
}

// The whole evaluation, each section with other algorithms for the rotation and the chord.
TEST_F(AirfoilPlacingTest, WholeRunOfNaca4412GivesBackItsPlacing)
{
    runInEveryPlacing(placingNaca("NACA 4412, closed edge, 1,598 points", 4412, 799), 0, 0);
}

TEST_F(AirfoilPlacingTest, WholeRunOfNaca0012GivesBackItsPlacing)
{
    runInEveryPlacing(placingNaca("NACA 0012, closed edge, 398 points", 12, 199), 1, 1);
}

TEST_F(AirfoilPlacingTest, WholeRunOfExactArcsGivesBackItsPlacing)
{
    runInEveryPlacing(placingArcs(), 1, 2);
}

// The rotation follows the measured copy all round: turned by any angle and moved, it reads the
// nominal's own rotation turned by as much, within (-180, 180], and that is the turn the best
// fit of the whole profile undoes.
void AirfoilPlacingTest::rotationFollowsTheTurn(int algorithm)
{
    const PlacingSection section = placingNaca("NACA 4412, closed edge, 300 points", 4412, 150);
    addPlaced("S", section.points, {0, 0, 0});
    ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok);
    const airfoil::AirfoilMeasures nominal = airfoil::MeasureAirfoil(d, "S", "S", "XY", {});
    ASSERT_TRUE(nominal.hasA0 && nominal.hasA1);
    // The chord from the nose to the tip lies along the first axis, the contact line near it.
    EXPECT_NEAR(nominal.A1, 0, 0.05);
    EXPECT_LT(std::abs(nominal.A0), 5);
    const double own = algorithm == 0 ? nominal.A0 : nominal.A1;
    const Placing turns[] = {{0, 3, -2}, {90, 0, 0}, {147, -12.3, 40.7}, {180, 0, 0}, {271, 250, -130}, {-30, 1, -0.5}};
    for (const Placing& at : turns) {
        SCOPED_TRACE(at.degrees);
        const RunValues v = runPlaced(section.points, section.points, at, algorithm, 1);
        ASSERT_TRUE(v.completed) << v.lines.join("\n").toStdString();
        EXPECT_TRUE(v.bladeErrors.isEmpty()) << v.bladeErrors.join("\n").toStdString();
        EXPECT_GT(v.rotation, -180);
        EXPECT_LE(v.rotation, 180);
        EXPECT_LT(angleGap(v.rotation, own + at.degrees), 1e-3);
        EXPECT_LT(angleGap(v.rotation - own, -v.fit[2]), 1e-3) << "the turn the best fit undoes";
    }
}

TEST_F(AirfoilPlacingTest, RotationByTheContactLineFollowsTheTurnAllRound)
{
    rotationFollowsTheTurn(0);
}

TEST_F(AirfoilPlacingTest, RotationByTheEdgesFollowsTheTurnAllRound)
{
    rotationFollowsTheTurn(1);
}

} // namespace
