// The edge thickness worker on an ellipse with a straight mean line, where the thickness at a
// distance d from an end is 2 b sqrt(1 - ((a - d) / a)^2), in every work plane; and the inputs
// it refuses without making anything.
#include "BladeTest.h"

#include "profile/BladeMacroReplay.h"
#include "profile/EdgeThickness.h"
#include "core/clsMacro.h"
#include "engine/EngineReport.h"

namespace {

class EdgeThicknessTest : public BladeTest {};

double ellipseThicknessAt(double a, double b, double d)
{
    const double u = (a - d) / a;
    return 2 * b * std::sqrt(1 - u * u);
}

TEST_F(EdgeThicknessTest, EllipseThicknessMatchesTheClosedFormInEveryPlane)
{
    struct Case {
        const char* plane;
        const char* edge;   // as passed; only "LE" is the leading edge
        const char* dist;
        int createDim;
        double d;           // the distance the text stands for
        bool leading;
    };
    main.vars[1] = 1;
    const Case cases[] = {
        {"XY", "LE", "2", 1, 2, true},       {"XY", "TE", "2", 1, 2, false},
        {"YZ", "LE", "MacroVar1*2", 1, 2, true}, {"ZX", "TE", "7.5", 1, 7.5, false},
        {"XY", "le", "2", 0, 2, false},      {"ZX", "LE", "0.5", 2, 0.5, true},
    };
    for (const Case& c : cases) {
        const QString wpl = QString::fromLatin1(c.plane), K = QString::fromLatin1(c.edge);
        const QString what = wpl + " " + K + " " + QString::fromLatin1(c.dist);
        for (const QString& n : names())
            d.DeletePseqName(n);
        core::CurrentWorkPlane = wpl;
        addPlaneEllipse("E", wpl, 50, 5, 3600);
        addStraightMeanLine("E", wpl, 50, 1000);

        const blade::EdgeThicknessOutcome out =
            blade::CalculateEdgeTchk("E", K, 3, QString::fromLatin1(c.dist), c.createDim);
        ASSERT_TRUE(out.ok) << what.toStdString() << " " << engine::LastFailure().toStdString();
        const double reference = ellipseThicknessAt(50, 5, c.d);
        EXPECT_NEAR(out.thickness, reference, 0.01) << what.toStdString();

        // The points lie on the cut across the mean line, at the distance from the chosen end.
        const double at = c.leading ? -50 + c.d : 50 - c.d;
        const BladePlanePosition p1 = planePosition("E" + K + "_Thck_1", wpl);
        const BladePlanePosition p2 = planePosition("E" + K + "_Thck_2", wpl);
        for (const BladePlanePosition& p : {p1, p2}) {
            EXPECT_NEAR(p.a, at, 1e-9) << what.toStdString();
            EXPECT_NEAR(std::abs(p.b), reference / 2, 0.005) << what.toStdString();
            EXPECT_EQ(p.off, 0) << what.toStdString();
        }
        EXPECT_LT(p1.b * p2.b, 0) << "one point on either side";
        EXPECT_NEAR(std::hypot(p1.a - p2.a, p1.b - p2.b), out.thickness, 1e-12);

        const QString dim = "E_" + K + "_Thck";
        if (c.createDim == 1) {
            ASSERT_TRUE(d.LoadPseqName(dim)) << what.toStdString();
            EXPECT_EQ(d.GetStringProp("EleType"), "DIM");
            EXPECT_EQ(d.GetStringProp("Rif"), "E" + K + "_Thck_1");
            EXPECT_EQ(d.GetStringProp("Rif1"), "E" + K + "_Thck_2");
            EXPECT_EQ(d.GetDoubleProp("A"), 10);
            EXPECT_EQ(d.CountLines(), 1);
            EXPECT_EQ(d.GetValueFromLine(1, "X"), 1);
            EXPECT_EQ(d.GetValueFromLine(1, "Y"), 0);
            EXPECT_NEAR(d.GetValueFromLine(1, "K"), reference, 0.01) << "the drawn distance";
            EXPECT_EQ(main.active, dim);
            const BladePlanePosition label = planePosition(dim, wpl);
            EXPECT_NEAR(label.a, at, 1e-9);
            EXPECT_NEAR(label.b, 0, 1e-9);
        } else {
            EXPECT_FALSE(d.HasPseqName(dim)) << what.toStdString();
            EXPECT_EQ(main.active, "E" + K + "_Thck_1");
        }
        EXPECT_EQ(out.made.size(), c.createDim == 1 ? 3 : 2);
    }
}

TEST_F(EdgeThicknessTest, RefusedInputsMakeNothing)
{
    addPlaneEllipse("E", "XY", 50, 5, 720);
    addStraightMeanLine("E", "XY", 50, 200);
    addPlaneEllipse("BARE", "XY", 50, 5, 720);
    struct Case {
        const char* section;
        const char* dist;
    };
    const Case cases[] = {
        {"E", "100.5"},   // beyond the mean line's reach
        {"E", "abc"},     // not a number
        {"E", "0"},       {"E", "-3"},
        {"NOPE", "2"},    // no such section
        {"BARE", "2"},    // a section without its mean line
    };
    const QStringList before = documentFingerprint();
    core::MacroRunningFlag = true;
    for (const Case& c : cases) {
        core::MacroAbortFlag = false;
        const auto out = blade::CalculateEdgeTchk(c.section, "LE", 0, c.dist, 1);
        EXPECT_FALSE(out.ok) << c.section << " " << c.dist;
        EXPECT_TRUE(core::MacroAbortFlag) << c.section << " " << c.dist;
        EXPECT_EQ(documentFingerprint(), before) << c.section << " " << c.dist;
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box while a macro runs";

    // Outside a macro the user is told.
    core::MacroRunningFlag = false;
    EXPECT_FALSE(blade::CalculateEdgeTchk("E", "TE", 0, "120", 1).ok);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().prompt.contains("Nothing was made"));
    EXPECT_EQ(documentFingerprint(), before);
}

TEST_F(EdgeThicknessTest, ReplayMeasuresTheRecordedEdge)
{
    addPlaneEllipse("E", "XY", 50, 5, 3600);
    addStraightMeanLine("E", "XY", 50, 1000);
    core::MacroRunningFlag = true;
    struct Case {
        const char* what;
        std::vector<clsCommand> lines;
        engine::ReplayOutcome outcome;
    };
    const Case cases[] = {
        {"trailing edge", {clsCommand::Line("CalcAirfoilEdge", {"Start", "E", "TE", "0", "2", "1"}),
                           clsCommand::Line("CalcAirfoilEdge", {"End"})}, engine::ReplayOutcome::Done},
        {"bad distance", {clsCommand::Line("CalcAirfoilEdge", {"Start", "E", "LE", "0", "x+", "1"})},
         engine::ReplayOutcome::Failed},
        {"no start line", {clsCommand::Line("CalcAirfoilEdge", {"End"})}, engine::ReplayOutcome::Failed},
        {"another command", {clsCommand::Line("CalcAirfoil", {"Start"})}, engine::ReplayOutcome::NotEngineBlock},
    };
    for (const Case& c : cases) {
        core::MacroAbortFlag = false;
        EXPECT_EQ(blade::ReplayBladeToolBlock(c.lines), c.outcome) << c.what;
        EXPECT_EQ(core::MacroAbortFlag, c.outcome == engine::ReplayOutcome::Failed) << c.what;
    }
    EXPECT_EQ(names(), QStringList({"E", "E_MCL", "ETE_Thck_1", "ETE_Thck_2", "E_TE_Thck"}));
    ASSERT_TRUE(d.LoadPseqName("E_TE_Thck"));
    EXPECT_NEAR(d.GetValueFromLine(1, "K"), ellipseThicknessAt(50, 5, 2), 0.01);
}

} // namespace
