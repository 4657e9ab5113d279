// The edge radii of a section with a blunt trailing edge, through the engine's mean line: a
// NACA 2412 of chord 80 cut 0.5 thick at its trailing edge and closed by a flat face of two to
// six segments has no trailing-edge radius and says so, closed by a half circle it has the half
// circle's radius; the leading edge keeps one radius. In every placing, wherever the list starts
// and whichever way it runs, and through the whole run, which leaves no radius of an earlier run.
#include "AirfoilRunTest.h"

#include "airfoil/AirfoilMeasure.h"
#include "airfoil/MeanLine.h"
#include "engine/EngineReport.h"

#include <algorithm>
#include <cmath>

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

} // namespace
