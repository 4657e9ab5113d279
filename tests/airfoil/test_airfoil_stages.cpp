// The dimension stages of the airfoil run on hand-made mean line results: the worked cases of
// the rotation and the chord, labels and rows per work plane, and inputs that are missing.
#include "AirfoilRunTest.h"

#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/MeanLine.h"
#include "drawcontrol/DimRow.h"

#include <cmath>

namespace {

class AirfoilStageTest : public AirfoilRunTest {
protected:
    void SetUp() override
    {
        AirfoilRunTest::SetUp();
        settings.N = "N";
        settings.M = "M";
        for (auto& r : settings.rows)
            r.Enabled = true;
    }
    void stagePoint(const QString& name, double x, double y, double z = 0)
    {
        d.InitPSeq();
        d.SetStringProp("EleType", "PNT");
        d.SetDoubleProp("X", x);
        d.SetDoubleProp("Y", y);
        d.SetDoubleProp("Z", z);
        d.SavePseq(name);
    }
    void stageLine(const QString& name, double u, double v)
    {
        d.InitPSeq();
        d.SetStringProp("EleType", "LIN");
        d.SetDoubleProp("U", u);
        d.SetDoubleProp("V", v);
        d.SavePseq(name);
    }
    // A stage on a context of the settings; the progress lines it adds.
    QStringList runStage(void (*stage)(airfoil::AirfoilRunContext&))
    {
        KeptView view(*this);
        airfoil::AirfoilRunContext ctx{settings};
        ctx.view = &view;
        stage(ctx);
        return view.lines;
    }
    airfoil::AirfoilRunSettings settings;
};

TEST_F(AirfoilStageTest, RotationWorkedCases)
{
    // The rotation line runs from the leading towards the trailing edge, whichever way the
    // contact line was written: a section turned half round reads 180 degrees more, never the
    // same angle again.
    struct Case {
        const char* what;
        int algorithm;
        double teA, teB, leA, leB;
        double u, v;   // the contact line's direction (bitangent)
        double am;
    } const cases[] = {
        {"LE-TE, leading edge ahead", 1, -30, -5, 10, 5, 0, 0, -165.9637565},
        {"LE-TE, leading edge behind", 1, 10, -5, -30, 5, 0, 0, -14.0362435},
        {"LE-TE, along the second axis", 1, 0, -40, 0, 0, 0, 0, -90},
        {"LE-TE, turned half round", 1, -40, 0, 0, 0, 0, 0, 180},
        {"bitangent (-1, -1), trailing edge up the diagonal", 0, 10, 10, 0, 0, -1, -1, 45},
        {"bitangent (-1, -1), trailing edge down the diagonal", 0, 0, 0, 10, 10, -1, -1, -135},
        {"bitangent (0, -1), trailing edge below", 0, 0, -40, 0, 0, 0, -1, -90},
        {"bitangent (0, -1), trailing edge above", 0, 0, 40, 0, 0, 0, -1, 90},
        {"bitangent (0, 1), trailing edge above", 0, 0, 40, 0, 0, 0, 1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.rows[5].AlgorithmIndex = c.algorithm;
        settings.rows[5].Nominal = 7;
        stagePoint("_M_TE", c.teA, c.teB);
        stagePoint("_M_LE", c.leA, c.leB);
        if (c.algorithm == 0)
            stageLine("_M_CntctL", c.u, c.v);
        airfoil::AirfoilRunContext ctx{settings};
        airfoil::CreateRotationDim(ctx);
        EXPECT_NEAR(actualOf("N_Rotation-AM"), c.am, 1e-6);
        EXPECT_EQ(d.PeekPseqName("N_Rotation-AM")->Item(1).y, 7);
        EXPECT_EQ(d.PeekPseqName("N_Rotation-AM")->C, 9);
        EXPECT_EQ(d.PeekPseqName("N_Rotation-AM")->Rif, "_M_Rotation");
        // The nominal is worked out alike.
        const airfoil::PlanePoint te{c.teA, c.teB}, le{c.leA, c.leB};
        const airfoil::PlanePoint dir = c.algorithm == 0 ? airfoil::PlanePoint{c.u, c.v}
                                                          : airfoil::PlanePoint{le.a - te.a, le.b - te.b};
        EXPECT_NEAR(airfoil::RotationAngle(dir, le, te), c.am, 1e-6);
    }
    // The LE-TE line passes through the middle of the ends.
    EXPECT_FALSE(d.HasPseqName("_M_Rotation-AM"));
}

TEST_F(AirfoilStageTest, RotationNearHalfATurnIsJudgedAcrossTheWrap)
{
    // Sections turned a little either side of half a turn (LE-TE): the rotation reads in
    // (-180, 180], so 180.01 reads -179.99; against the nominal 180 +-0.02 (or -180) both sides
    // are inside and shown on the nominal's side, 0.03 off is out.
    settings.rows[5].AlgorithmIndex = 1;
    for (const double nominal : {180.0, -180.0}) {
        for (const double off : {-0.01, -0.0001, 0.0001, 0.01, 0.03, -0.03}) {
            SCOPED_TRACE(testing::Message() << "nominal " << nominal << ", turned " << off << " past half a turn");
            const double turn = 180 + off;   // the direction from the leading to the trailing edge
            settings.rows[5].Nominal = nominal;
            settings.rows[5].UT = 0.02;
            settings.rows[5].LT = -0.02;
            stagePoint("_M_LE", 3, 4);
            stagePoint("_M_TE", 3 + 40 * std::cos(turn * M_PI / 180), 4 + 40 * std::sin(turn * M_PI / 180));
            airfoil::AirfoilRunContext ctx{settings};
            airfoil::CreateRotationDim(ctx);
            const auto e = d.PeekPseqName("N_Rotation-AM");
            ASSERT_TRUE(e);
            const plotwerk::Point& p = e->Item(1);
            EXPECT_NEAR(p.w, off > 0 ? turn - 360 : turn, 1e-7) << "the reading keeps its range";
            const plotwerk::DimRow r = plotwerk::DimRow::Of(e->a, 1, p.x, p.y, p.w, p.UT, p.LT, false, {3, true});
            EXPECT_NEAR(r.reading(), nominal + off, 1e-7);
            EXPECT_EQ(r.inTolerance(), std::abs(off) <= 0.02);
        }
    }
}

TEST_F(AirfoilStageTest, BitangentRotationOnlyWhereTheContactLineTouchesTwice)
{
    // The section turned rigidly by 1 degree must turn the rotation angle by 1 degree. A NACA
    // 4412 has a concave side: the contact line bridges it and AM follows the turn. A NACA 2412
    // and a 0012 have none: the line can touch at one point only, its angle is left to chance,
    // and the stage says so instead of making a dimension (nor keeps an earlier one).
    settings.rows[5].AlgorithmIndex = 0;
    struct Case {
        int digits;
        bool determined;
    } const cases[] = {{4412, true}, {2412, false}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        double am[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            addTurnedNaca("_M", c.digits, 80, k, 1000);
            ASSERT_TRUE(airfoil::CalcMeanLine("_M", "XY", 0, "_M", airfoil::MeanLineChoice::All(), "5", "5").ok);
            stageLine("N_Rotation-AM", 1, 0);   // a dimension of an earlier run
            KeptView view(*this);
            airfoil::AirfoilRunContext ctx{settings};
            ctx.view = &view;
            airfoil::CreateRotationDim(ctx);
            EXPECT_EQ(d.HasPseqName("N_Rotation-AM"), c.determined);
            EXPECT_EQ(view.lines.filter("not determined, the contact line touches the section at one point").size(),
                      c.determined ? 0 : 1)
                << view.lines.join('|').toStdString();
            am[k] = actualOf("N_Rotation-AM");
            // The nominal parameters measure alike: no rotation by the bitangent where it is open.
            const airfoil::AirfoilMeasures measured = airfoil::MeasureAirfoil(d, "_M", "_M", "XY", {});
            EXPECT_EQ(measured.hasA0, c.determined);
            EXPECT_EQ(measured.a0Undetermined, !c.determined);
        }
        if (c.determined) {
            EXPECT_NEAR(am[1] - am[0], 1, 1e-3);
        }
    }
}

// The chord by the bitangent reference runs along the contact line: where that line is left to
// chance (a section without a concave side) the chord is too, and the stage says so instead of
// making a dimension (nor keeps an earlier one); the nominal parameters leave it open alike.
TEST_F(AirfoilStageTest, BitangentChordOnlyWhereTheContactLineTouchesTwice)
{
    settings.rows[6].AlgorithmIndex = 0;
    for (const auto& [digits, determined] : {std::pair{4412, true}, {12, false}}) {
        SCOPED_TRACE(digits);
        addTurnedNaca("_M", digits, 80, 0, 1000);
        ASSERT_TRUE(airfoil::CalcMeanLine("_M", "XY", 0, "_M", airfoil::MeanLineChoice::All(), "5", "5").ok);
        stageLine("N_Chord", 1, 0);   // a dimension of an earlier run
        const QStringList lines = runStage(airfoil::CreateChordDim);
        EXPECT_EQ(d.HasPseqName("N_Chord"), determined);
        EXPECT_EQ(lines.filter("not determined, the contact line touches the section at one point").size(),
                  determined ? 0 : 1)
            << lines.join('|').toStdString();
        const airfoil::AirfoilMeasures measured = airfoil::MeasureAirfoil(d, "_M", "_M", "XY", {});
        EXPECT_EQ(measured.hasC0, determined);
        if (determined) {
            EXPECT_NEAR(actualOf("N_Chord"), measured.C0, 1e-6);
        }
    }
}

TEST_F(AirfoilStageTest, DirectChordAndItsDimension)
{
    stagePoint("_M_LE", 40, 3);
    stagePoint("_M_TE", -20, -5);
    settings.rows[6] = {};
    settings.rows[6].Enabled = true;
    settings.rows[6].AlgorithmIndex = 1;
    settings.rows[6].Nominal = 60;
    settings.rows[6].UT = 0.1;
    airfoil::AirfoilRunContext ctx{settings};
    airfoil::CreateChordDim(ctx);
    EXPECT_NEAR(actualOf("N_Chord"), std::hypot(60, 8), 1e-9);
    EXPECT_NEAR(actualOf("N_Chord"), 60.5310, 1e-4);
    const auto e = d.PeekPseqName("N_Chord");
    EXPECT_EQ(e->a, 10);
    EXPECT_EQ(e->Rif, "_MChord1");
    EXPECT_EQ(e->Rif1, "_MChord2");
    EXPECT_EQ(e->Item(1).UT, 0.1);
}

TEST_F(AirfoilStageTest, CentreLabelsAndRowsPerPlane)
{
    struct Case {
        const char* plane;
        int xdRow, ydRow;
        double xdLabel[3];
    } const cases[] = {
        {"XY", 1, 2, {1 - 2, 2 + 2, 0}},
        {"YZ", 2, 3, {0, 2 - 2, 3 + 2}},
        {"ZX", 3, 1, {1 + 2, 0, 3 - 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        core::CurrentWorkPlane = c.plane;
        settings.wpl = c.plane;
        d.InitPSeq();
        d.SetStringProp("EleType", "CIR");
        d.SetDoubleProp("X", 1);
        d.SetDoubleProp("Y", 2);
        d.SetDoubleProp("Z", 3);
        d.SetDoubleProp("A", 2);
        d.SavePseq("_M_MaxDia");
        settings.rows[1].Nominal = 11;
        airfoil::AirfoilRunContext ctx{settings};
        airfoil::CreateCentreDim(ctx, 1);
        airfoil::CreateCentreDim(ctx, 2);
        const auto xd = d.PeekPseqName("N XD");
        ASSERT_TRUE(xd);
        EXPECT_EQ(xd->x, c.xdLabel[0]);
        EXPECT_EQ(xd->y, c.xdLabel[1]);
        EXPECT_EQ(xd->z, c.xdLabel[2]);
        EXPECT_EQ(xd->Item(c.xdRow).x, 1);
        EXPECT_EQ(xd->Item(c.xdRow).y, 11);
        EXPECT_EQ(d.PeekPseqName("N YD")->Item(c.ydRow).x, 1);
        EXPECT_EQ(xd->C, 9);
    }
}

TEST_F(AirfoilStageTest, MissingInputSkipsTheStageAndTouchesNothing)
{
    KeptView view(*this);
    stagePoint("OTHER", 5, 5);
    d.LoadPseqName("OTHER");
    const QStringList before = documentFingerprint();
    airfoil::AirfoilRunContext ctx{settings};
    ctx.view = &view;
    airfoil::CreateMaxDiameterDim(ctx);
    airfoil::CreateGravityPointDims(ctx);
    airfoil::CreateEdgeThicknessDim(ctx, true);
    airfoil::CreateEdgeRadiusDim(ctx, false);
    EXPECT_EQ(documentFingerprint(), before);
    ASSERT_EQ(view.lines.size(), 4);
    EXPECT_EQ(view.lines[0], " Create dimension 0 skipped: \"_M_MaxDia\" is missing");
    EXPECT_TRUE(view.lines[3].contains("\"_M\""));
}

} // namespace
