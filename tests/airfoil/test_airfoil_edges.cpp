// The edge radii of a section with a blunt trailing edge, through the engine's mean line: a
// NACA 2412 of chord 80 cut 0.5 thick at its trailing edge and closed by a flat face of two to
// six segments has no trailing-edge radius and says so, closed by a half circle it has the half
// circle's radius; the leading edge keeps one radius. In every placing, wherever the list starts
// and whichever way it runs, and through the whole run, which leaves no radius of an earlier run.
// At a chord of 6, small trailing-edge rounds have a radius, or one too small for the search
// says so.
#include "AirfoilRunTest.h"

#include "airfoil/AirfoilMeasure.h"
#include "airfoil/MeanLine.h"
#include "engine/EngineReport.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

const NacaSection kBlunt = NacaSection::fromDigits(2412, 80).withEdgeThickness(0.5);

class AirfoilEdgesTest : public AirfoilRunTest {};

TEST_F(AirfoilEdgesTest, FlatFaceHasNoRadiusAndARoundOneItsOwnInEveryPlacingAndStart)
{
    const Placing placings[] = {{0, 0, 0}, {0.01, 3.5, -7.25}, {30, -12.3, 40.7}, {90, 0, 0}, {147, 250, -130}};
    // A share of the list before its first point: the upper trailing-edge corner, the nose, the
    // middle of the lower side, the middle of the upper side, the face itself.
    const double starts[] = {0, 0.5, 0.75, 0.25, 0.999};
    // The nose radius 1.1019 t^2 c, and a circle over 120 degrees of the nose no smaller.
    const double nose = 1.1019 * kBlunt.t * kBlunt.t * kBlunt.chord;
    airfoil::AirfoilMeasureInputs inputs;
    double leRadius = -1;
    for (int segments : {2, 3, 4, 5, 6, 0}) {
        const bool round = segments == 0;
        const curve::PointList drawn = kBlunt.facedPoints(400, round ? 24 : segments, round);
        for (size_t k = 0; k < std::size(placings); ++k) {
            const size_t first = static_cast<size_t>(starts[(k + static_cast<size_t>(segments)) % 5] * drawn.size());
            curve::PointList listed(drawn.begin() + static_cast<std::ptrdiff_t>(first), drawn.end());
            listed.insert(listed.end(), drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(first));
            if ((k + static_cast<size_t>(segments)) % 2 == 1)
                std::reverse(listed.begin(), listed.end());
            SCOPED_TRACE(testing::Message() << (round ? "half circle" : "flat face, segments: ") << segments
                                            << ", turned " << placings[k].degrees << ", from point " << first
                                            << ((k + static_cast<size_t>(segments)) % 2 == 1 ? " reversed" : ""));
            addPlaced("S", listed, placings[k]);
            ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok)
                << engine::LastFailure().toStdString();
            const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(d, "S", "S", "XY", inputs);
            ASSERT_TRUE(m.missing.isEmpty());
            ASSERT_TRUE(m.leRadius.measured);
            if (leRadius < 0)
                leRadius = m.leRadius.radius;
            EXPECT_NEAR(m.leRadius.radius, leRadius, 1e-4);
            EXPECT_GT(m.leRadius.radius, nose);
            EXPECT_LT(m.leRadius.radius, 1.3 * nose);
            EXPECT_FALSE(m.teRadius.sharp);
            if (round) {
                ASSERT_TRUE(m.teRadius.measured);
                EXPECT_NEAR(m.teRadius.radius, 0.25, 1e-4) << "the half circle's own radius";
            } else {
                EXPECT_FALSE(m.teRadius.measured);
                EXPECT_TRUE(m.teRadius.flat);
                EXPECT_EQ(airfoil::NoRadiusReason(m.teRadius), "the edge is a flat face, no circle fits it");
            }
        }
    }
}

// Through the engine's mean line, whose trailing-edge point lies somewhere on the face: faces of
// four segments 0.5 and 2.0 wide, and a chamfered edge, at turns that read a radius before,
// written with 5 decimals, every other one with a scatter of 0.001.
TEST_F(AirfoilEdgesTest, FacesOfFourSegmentsAreFlatAtEveryTurnThroughTheMeanLine)
{
    std::mt19937 gen(1009);
    std::uniform_real_distribution<double> jitter(-1e-3, 1e-3);
    const NacaSection wide = NacaSection::fromDigits(2412, 80).withEdgeThickness(2.0);
    // A 1.0 edge whose corners are cut by 45-degree chamfers 0.2 deep, the face between of 3.
    curve::PointList chamfered = NacaSection::fromDigits(2412, 80).withEdgeThickness(1.0).points(400);
    {
        const curve::Point2D lo = chamfered.back(), up = chamfered.front();
        const double w = std::hypot(up.x - lo.x, up.y - lo.y), ux = (up.x - lo.x) / w, uy = (up.y - lo.y) / w;
        for (int j = 0; j <= 3; ++j) {
            const double along = 0.2 + (w - 0.4) * j / 3;
            curve::Point2D q;
            q.x = lo.x + along * ux + 0.2 * uy;
            q.y = lo.y + along * uy - 0.2 * ux;
            chamfered.push_back(q);
        }
    }
    // The turns each read a radius at before; the sweep over every turn is EdgeFaceTest's.
    const struct {
        const char* what;
        curve::PointList points;
        std::vector<double> turns;
    } parts[] = {{"0.5 face of 4", kBlunt.facedPoints(400, 4, false), {10, 147, 251}},
                 {"2.0 face of 4", wide.facedPoints(400, 4, false), {45, 120, 300}},
                 {"chamfered", chamfered, {147, 200}}};
    airfoil::AirfoilMeasureInputs inputs;
    int k = 0;
    for (const auto& part : parts) {
        for (double turn : part.turns) {
            const bool noisy = ++k % 2 == 0;
            curve::PointList listed = part.points;
            for (curve::Point2D& p : listed) {
                if (noisy)
                    p.x += jitter(gen), p.y += jitter(gen);
            }
            SCOPED_TRACE(testing::Message() << part.what << ", turned " << turn << (noisy ? ", scatter 0.001" : ""));
            addPlaced("S", listed, {turn, 12.5, -40});
            ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok)
                << engine::LastFailure().toStdString();
            const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(d, "S", "S", "XY", inputs);
            ASSERT_TRUE(m.missing.isEmpty());
            EXPECT_TRUE(m.teRadius.flat) << "radius " << m.teRadius.radius;
            EXPECT_FALSE(m.teRadius.measured);
            EXPECT_FALSE(m.leRadius.flat);
            EXPECT_TRUE(m.leRadius.measured);
        }
    }
}

// The run names the flat face in its progress and leaves no radius dimension, not even the one
// an earlier run made of a round edge; the leading-edge radius stands. A thickness not measured
// (no distance "At") leaves none of an earlier run either.
TEST_F(AirfoilEdgesTest, RunNamesTheFlatFaceAndLeavesNoEarlierRadius)
{
    const curve::PointList round = kBlunt.facedPoints(400, 24, true), flat = kBlunt.facedPoints(400, 5, false);
    const RunValues first = runPlaced(round, round, {30, -12.3, 40.7}, 1, 1);
    ASSERT_TRUE(first.completed) << first.lines.join("\n").toStdString();
    EXPECT_NEAR(first.teRadius, 0.25, 1e-4);
    // The same document: a second run on a measured section whose edge is flat.
    d.DeletePseqName("MEA");
    addPlaced("MEA", flat, {30, -12.3, 40.7});
    airfoil::AirfoilRunSettings s;
    s.N = "NOM";
    s.M = "MEA";
    airfoil::airfoilParameterTable().Reset();
    for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row)
        s.rows[static_cast<size_t>(row)] = airfoil::airfoilParameterTable().Row(row);
    s.rows[7].PositionValue = 5;   // the trailing edge's row 8 keeps "At" 0
    KeptView view(*this);
    ASSERT_TRUE(airfoil::RunAirfoilStages(s, true, &view).completed) << view.lines.join("\n").toStdString();
    const QString caption = airfoil::airfoilParameterTable().Row(10).Caption;
    EXPECT_TRUE(view.lines.contains(QStringLiteral(" %1: the edge is a flat face, no circle fits it").arg(caption)))
        << view.lines.join("\n").toStdString();
    EXPECT_FALSE(d.HasPseqName("NOM_TERad-R"));
    EXPECT_FALSE(d.HasPseqName("NOM_TERad"));
    EXPECT_NEAR(actualOf("NOM_LERad-R"), first.leRadius, 1e-4);
    ASSERT_FALSE(std::isnan(first.teThick));
    EXPECT_FALSE(d.HasPseqName("NOM_TE_Thck"));
    EXPECT_TRUE(view.lines.contains(QStringLiteral(" %1: not measured").arg(airfoil::airfoilParameterTable().Row(8).Caption)));
    EXPECT_NEAR(actualOf("NOM_LE_Thck"), first.leThick, 1e-4);
}

// A chord of 6 with a small trailing-edge round: a NACA 2412 cut 2 r thick and closed by a half
// circle of radius r with 24 points on it. Through the engine's mean line, rounds of 0.05, 0.06
// and 0.08 have a trailing-edge radius, within half a search step of their own (the search's
// step of 0.05 reaches past rounds that small onto the sides); one of 0.03, whose ends the first
// search radius already passes, has none and the run says why, with the search's nearest
// radius. Neither is ever flat or sharp.
TEST_F(AirfoilEdgesTest, SmallTrailingEdgeRoundsOfAChordOfSixHaveARadiusOrSaySo)
{
    const auto drawn = [](double r) {
        return NacaSection::fromDigits(2412, 6).withEdgeThickness(2 * r).facedPoints(400, 23, true);
    };
    airfoil::AirfoilMeasureInputs inputs;
    for (double r : {0.03, 0.05, 0.06, 0.08}) {
        SCOPED_TRACE(testing::Message() << "round of " << r);
        addPlaced("S", drawn(r), {147, 250, -130});
        ASSERT_TRUE(airfoil::CalcMeanLine("S", "XY", 0, "S", airfoil::MeanLineChoice::All(), "5", "5").ok)
            << engine::LastFailure().toStdString();
        const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(d, "S", "S", "XY", inputs);
        EXPECT_FALSE(m.teRadius.sharp);
        EXPECT_FALSE(m.teRadius.flat);
        EXPECT_EQ(m.teRadius.smallRound, r < 0.04);
        EXPECT_EQ(m.teRadius.measured, r >= 0.04);
        EXPECT_NEAR(m.teRadius.radius, r, airfoil::kEdgeRadiusStep / 2);
        EXPECT_TRUE(m.leRadius.measured);
    }

    const QString caption = airfoil::airfoilParameterTable().Row(10).Caption;
    const RunValues round = runPlaced(drawn(0.06), drawn(0.06), {30, -12.3, 40.7}, 1, 1);
    ASSERT_TRUE(round.completed) << round.lines.join("\n").toStdString();
    EXPECT_NEAR(round.teRadius, 0.06, airfoil::kEdgeRadiusStep / 2);
    const RunValues small = runPlaced(drawn(0.03), drawn(0.03), {30, -12.3, 40.7}, 1, 1);
    ASSERT_TRUE(small.completed) << small.lines.join("\n").toStdString();
    EXPECT_TRUE(std::isnan(small.teRadius)) << "no radius dimension for a round the search passes";
    const QString said = QStringLiteral(" %1: the edge is round, smaller than the radius search's step of 0.05 resolves "
                                        "(the search's nearest radius 0.0")
                             .arg(caption);
    EXPECT_TRUE(std::any_of(small.lines.begin(), small.lines.end(), [&](const QString& l) { return l.startsWith(said); }))
        << small.lines.join("\n").toStdString();
}

} // namespace
