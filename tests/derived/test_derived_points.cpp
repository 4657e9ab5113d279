// The point workers: projected, mid, extreme and extracted points on the document, per work
// plane, with their refusals and the replay of missing elements.
#include "DerivedTest.h"

#include "derived/DerivedMacroReplay.h"
#include "derived/DerivedSupport.h"
#include "derived/ExtremePoints.h"
#include "derived/PointConstructions.h"

namespace {

class DerivedPointsTest : public DerivedTest {};

TEST_F(DerivedPointsTest, ProjectedPointPerPlane)
{
    struct Case {
        const char* what;
        const char* plane;
        std::array<double, 3> point, linePoint, lineDir, expected;
    };
    const Case cases[] = {
        {"XY: third coordinate from the line", "XY", {3, 4, 9}, {0, 0, 1}, {1, 1, 0}, {3.5, 3.5, 1}},
        {"XY: line along X, exact foot", "XY", {5, 7, 0}, {0, 2, 0}, {1, 0, 0}, {5, 2, 0}},
        {"XY: line along Y, exact foot", "XY", {5, 7, 0}, {2, 0, 0}, {0, 1, 0}, {2, 7, 0}},
        {"XY: no direction in the plane", "XY", {5, 7, 0}, {1, 1, 4}, {0, 0, 1}, {5, 7, 4}},
        {"YZ: h is Y, v is Z, X from the line", "YZ", {9, 3, 4}, {1, 0, 0}, {0, 1, 1}, {1, 3.5, 3.5}},
        {"ZX: h is Z, v is X, Y from the line", "ZX", {4, 9, 3}, {0, 1, 0}, {1, 0, 1}, {3.5, 1, 3.5}},
    };
    for (const Case& c : cases) {
        d.DeletePseqName("P");
        d.DeletePseqName("L");
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        addPnt("P", c.point);
        addLin("L", c.linePoint, c.lineDir);
        ASSERT_TRUE(derived::CreatePerPnt("P", "L", "R")) << c.what;
        const Stored r = stored("R");
        EXPECT_EQ(r.type, QStringLiteral("PNT")) << c.what;
        EXPECT_NEAR(r.x, c.expected[0], 1e-12) << c.what;
        EXPECT_NEAR(r.y, c.expected[1], 1e-12) << c.what;
        EXPECT_NEAR(r.z, c.expected[2], 1e-12) << c.what;
        EXPECT_EQ(main.active, QStringLiteral("R"));
    }
    // A circle's centre is projected; its diameter plays no part.
    core::CurrentWorkPlane = QStringLiteral("XY");
    addLin("DIAG", {0, 0, 0}, {1, 1, 0});
    addCir("C", {3, 4, 0}, 50);
    ASSERT_TRUE(derived::CreatePerPnt("C", "DIAG", "RC"));
    EXPECT_POSITION(stored("RC"), 3.5, 3.5, 0);
}

TEST_F(DerivedPointsTest, MidPointInEveryPlaneAndResultReplacingAnInput)
{
    addPnt("A", {0, 0, 0});
    addPnt("B", {2, 4, 6});
    for (const char* plane : {"XY", "YZ", "ZX"}) {
        core::CurrentWorkPlane = QString::fromLatin1(plane);
        ASSERT_TRUE(derived::CreateMidPnt("A", "B", "M"));
        EXPECT_POSITION(stored("M"), 1, 2, 3);
    }
    // The inputs are read first: A is replaced by the mid point and stands last.
    ASSERT_TRUE(derived::CreateMidPnt("A", "B", "A"));
    EXPECT_POSITION(stored("A"), 1, 2, 3);
    EXPECT_EQ(names(), (QStringList{"B", "M", "A"}));
}

TEST_F(DerivedPointsTest, ExtremePointsByDirectionsAndByReference)
{
    core::CurrentWorkPlane = QStringLiteral("YZ");
    // Y largest at points 2 and 4 (the first wins), smallest at 3; Z largest at 1, smallest at 5.
    addCrv("S", {{50, 0, 9}, {-50, 7, 1}, {0, -3, 2}, {0, 7, 3}, {99, 1, -4}});
    d.LoadPseqName("S");
    ASSERT_TRUE(derived::FGEX2D_CSY("r", 1, 1, 1, 1, "Y Max", "Y Min", "Z Max", "Z Min"));
    EXPECT_EQ(names(), (QStringList{"S", "r_YMax", "r_YMin", "r_ZMax", "r_ZMin"}));
    EXPECT_POSITION(stored("r_YMax"), -50, 7, 1);
    EXPECT_POSITION(stored("r_YMin"), 0, -3, 2);
    EXPECT_POSITION(stored("r_ZMax"), 50, 0, 9);
    EXPECT_POSITION(stored("r_ZMin"), 99, 1, -4);

    // By reference in "YZ": X plays no part, so point 5 (far in X) is the nearest to (.., 1, -3).
    addPnt("REF", {-1000, 1, -3});
    d.LoadPseqName("S");
    ASSERT_TRUE(derived::FGEX2D_REF("r", "REF", 1, 1, "YZ"));
    EXPECT_POSITION(stored("r_R_min"), 99, 1, -4);
    EXPECT_POSITION(stored("r_R_max"), 50, 0, 9);

    // Flags other than 1 make nothing; an empty curve and a missing reference are refused.
    const int before = d.CountPSeq();
    d.LoadPseqName("S");
    ASSERT_TRUE(derived::FGEX2D_CSY("q", 0, 2, -1, 0, "Y Max", "Y Min", "Z Max", "Z Min"));
    EXPECT_EQ(d.CountPSeq(), before);
    addCrv("EMPTY", {});
    d.LoadPseqName("EMPTY");
    EXPECT_FALSE(derived::FGEX2D_CSY("q", 1, 0, 0, 0, "Y Max", "", "", ""));
    d.LoadPseqName("S");
    EXPECT_FALSE(derived::FGEX2D_REF("q", "NOPE", 1, 1, "YZ"));
    EXPECT_EQ(d.CountPSeq(), before + 1);
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST_F(DerivedPointsTest, ExtractedPointByNumberAndByNearestPosition)
{
    d.InitPSeq();
    d.LoadLine(0, 0, 0, 0, 0, 1, 0.5, 0.1, -0.1);
    d.LoadLine(1, 0, 0, 0.6, 0.8, 0, 0.5, 0.1, -0.1);
    d.LoadLine(2, 0, 0, 0, 1, 0, 0.5, 0.1, -0.1);
    d.SetStringProp("EleType", "CRV");
    d.SavePseq("C");
    // Distances from (1.4, 5): 5.19, 5.02, 5.04: point 2, with its vector; tolerances are new.
    int taken = 0;
    ASSERT_TRUE(derived::BuildPointExtracted1("1.4", "5", "0", "E", "C", &taken));
    EXPECT_EQ(taken, 2);
    const Stored e = stored("E");
    EXPECT_POSITION(e, 1, 0, 0);
    EXPECT_DIRECTION(e, 0.6, 0.8, 0);
    d.LoadPseqName("E");
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("UT"), 0.02);
    EXPECT_EQ(main.active, QStringLiteral("C")) << "the curve stays active for the next point";

    ASSERT_TRUE(derived::BuildPointExtracted(3, "E3", "C"));
    EXPECT_POSITION(stored("E3"), 2, 0, 0);
    ASSERT_TRUE(derived::BuildPointExtracted(0, "E1", "C")) << "below 1 takes point 1";
    EXPECT_POSITION(stored("E1"), 0, 0, 0);
    // A replayed point number is evaluated and rounded as every recorded whole number: half to even.
    ASSERT_EQ(derived::ReplayDerivedBlock({clsCommand::Line("BuildPointExtracted", {"Start", "5/2", "E25", "C"})}),
              engine::ReplayOutcome::Done);
    EXPECT_POSITION(stored("E25"), 1, 0, 0);

    // Refused, nothing built: beyond the curve, empty name, unevaluable text, empty curve.
    addCrv("EMPTY", {});
    const QStringList before = names();
    EXPECT_FALSE(derived::BuildPointExtracted(4, "X", "C"));
    EXPECT_FALSE(derived::BuildPointExtracted(1, "", "C"));
    EXPECT_FALSE(derived::BuildPointExtracted1("1+", "0", "0", "X", "C"));
    EXPECT_FALSE(derived::BuildPointExtracted(1, "X", "EMPTY"));
    EXPECT_FALSE(derived::BuildPointExtracted(1, "X", "NOPE"));
    EXPECT_EQ(names(), before);
    EXPECT_EQ(boxes.shown().size(), 5);
}

TEST_F(DerivedPointsTest, ReplayedBlockNamingAMissingElementBuildsNothing)
{
    addPnt("P", {1, 2, 0});
    addLin("L", {0, 0, 0}, {1, 0, 0});
    addCir("C", {9, 9, 0}, 2);
    addCrv("S", {{0, 0, 0}, {1, 1, 0}});
    core::MacroRunningFlag = true;
    const std::vector<std::vector<clsCommand>> blocks = {
        {clsCommand::Line("PerPnt", {"Start", "NOPE", "L", "R"}), clsCommand::Line("PerPnt", {"End"})},
        {clsCommand::Line("MidPnt", {"Start", "P", "NOPE", "R"}), clsCommand::Line("MidPnt", {"End"})},
        {clsCommand::Line("Activate", {"Start", "NOPE"}), clsCommand::Line("Activate", {"End", "NOPE"})},
        {clsCommand::Line("BuildPointExtracted", {"Start", "1", "R", "NOPE"})},
        {clsCommand::Line("TangentPointCircle", {"Start", "NOPE", "C", "R"})},
        {clsCommand::Line("ParallelLine", {"Start", "", "0", "R", "NOPE", "1", ""})},
        {clsCommand::Line("ParallelLine", {"Start", "NOPE", "0", "R", "L", "1", ""})}, // the recorded current one
        {clsCommand::Line("MedianLine", {"Start"}), clsCommand::Line("  MedianLine", {"Created", "R", "L", "NOPE", "0"}),
         clsCommand::Line("MedianLine", {"End"})},
        {clsCommand::Line("PerpLine", {"Start"}), clsCommand::Line("  PerpLine", {"Created", "R", "NOPE", "P"}),
         clsCommand::Line("PerpLine", {"End"})},
        {clsCommand::Line("FindExtPntREF", {"Start"}),
         clsCommand::Line("  FindExtPntREF", {"Created", "R", "NOPE", "1", "1", "XY"})},
    };
    for (const auto& block : blocks) {
        core::MacroAbortFlag = false;
        d.LoadPseqName("S");
        EXPECT_EQ(derived::ReplayDerivedBlock(block), engine::ReplayOutcome::Failed) << qPrintable(block[0].CommandName);
        EXPECT_TRUE(core::MacroAbortFlag) << qPrintable(block[0].CommandName);
        EXPECT_TRUE(engine::LastFailure().contains("NOPE")) << qPrintable(block[0].CommandName);
    }
    EXPECT_EQ(names(), (QStringList{"P", "L", "C", "S"}));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box blocks a run";
    EXPECT_EQ(derived::ReplayDerivedBlock({clsCommand::Line("Calc2D", {"Start"})}),
              engine::ReplayOutcome::NotEngineBlock);
}

TEST_F(DerivedPointsTest, ReplayedBlockNamingAnElementOfAnUnlistedTypeBuildsNothing)
{
    // The dialogs list only these types; a replayed block names its elements unchecked, and a
    // curve or a dimension read as a point, line or circle gave a result from its stored X, Y.
    addPnt("P", {1, 2, 0});
    addLin("L", {0, 0, 0}, {1, 0, 0});
    addCir("C", {9, 9, 0}, 2);
    addCrv("S", {{0, 0, 0}, {1, 1, 0}});
    addGeometry("D", QStringLiteral("DIM"), {5, 5, 0}, {1, 0, 0}, 3);
    core::MacroRunningFlag = true;
    const struct {
        std::vector<clsCommand> block;
        const char* says;
    } rows[] = {
        {{clsCommand::Line("PerPnt", {"Start", "P", "C", "R"})}, "C is a CIR element: a projected point"},
        {{clsCommand::Line("PerPnt", {"Start", "L", "L", "R"})}, "L is a LIN element: a projected point"},
        {{clsCommand::Line("MidPnt", {"Start", "P", "S", "R"})}, "S is a CRV element: a mid point"},
        {{clsCommand::Line("TangentPointCircle", {"Start", "P", "D", "R"})}, "D is a DIM element"},
        {{clsCommand::Line("TangentPointCircle", {"Start", "L", "C", "R"})}, "L is a LIN element"},
        {{clsCommand::Line("ParallelLine", {"Start", "", "1", "R", "C", "0", "P"})}, "C is a CIR element: a parallel line"},
        {{clsCommand::Line("ParallelLine", {"Start", "", "1", "R", "L", "0", "D"})}, "D is a DIM element: a parallel line"},
        {{clsCommand::Line("MedianLine", {"Start"}), clsCommand::Line("  MedianLine", {"Created", "R", "L", "C", "0"})},
         "C is a CIR element: a median line"},
        {{clsCommand::Line("PerpLine", {"Start"}), clsCommand::Line("  PerpLine", {"Created", "R", "P", "L"})},
         "P is a PNT element: a perpendicular line"},
        {{clsCommand::Line("PerpLine", {"Start"}), clsCommand::Line("  PerpLine", {"Created", "R", "L", "S"})},
         "S is a CRV element: a perpendicular line"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.says);
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        EXPECT_EQ(derived::ReplayDerivedBlock(r.block), engine::ReplayOutcome::Failed);
        EXPECT_TRUE(core::MacroAbortFlag);
        EXPECT_TRUE(engine::LastFailure().contains(QLatin1String(r.says))) << engine::LastFailure().toStdString();
    }
    EXPECT_EQ(names(), (QStringList{"P", "L", "C", "S", "D"}));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box blocks a run";
}

TEST_F(DerivedPointsTest, CountedProposalNeverNamesAnExistingElement)
{
    struct Case {
        const char* what;
        QStringList stored;
        const char* expected;
    };
    const Case cases[] = {
        {"empty document", {}, "PNT_1"},
        {"PNT_1 then PNT_2", {"PNT_1", "PNT_2"}, "PNT_3"},
        {"PNT_2 stored before PNT_1", {"PNT_2", "PNT_1"}, "PNT_3"},
        {"derived names count for their number", {"PNT_1_XMax"}, "PNT_2"},
        {"PNT_10 does not take PNT_1", {"PNT_10", "PNT_1x"}, "PNT_1"},
        {"other bases do not count", {"LIN_1", "XPNT_1"}, "PNT_1"},
    };
    for (const Case& c : cases) {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        for (const QString& n : c.stored)
            addPnt(n, {0, 0, 0});
        EXPECT_EQ(derived::ProposeCountedName(d, "PNT"), QString::fromLatin1(c.expected)) << c.what;
    }
}

} // namespace
