// The dimension and label workers called with their flags and no dialog: the element each
// writes, the same values as the drawing's recompute, and the checks before writing.
#include "DimensionsTest.h"

#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/DimKindTable.h"
#include "engine/EngineReport.h"

#include <QTreeWidget>

#include <functional>

using namespace dimensions;

namespace {

LabelPlace workerLabelAt(double x, double y, double z = 0)
{
    LabelPlace at;
    at.x = x, at.y = y, at.z = z;
    return at;
}

} // namespace

class DimensionWorkersTest : public DimensionsTest {
protected:
    void SetUp() override
    {
        DimensionsTest::SetUp();
        addElement("P1", "PNT", -3, 0, 5);
        addElement("CIR1", "CIR", 0, 0, 0, 10);
        addElement("CIR2", "CIR", 50, 0, 0, 20);
        addLineElement("BF1", 4, 5, 0, -1, "C1");
        addDeviationCurve("C1", {0.03, -0.01, 0.02});
    }
};

TEST_F(DimensionWorkersTest, EachWorkerWritesItsKindAndTheDrawingRecomputesTheSameValues)
{
    const struct {
        const char* name;
        int kind;
        const char* rif;
        const char* rif1;
        std::function<Inserted()> make;
        std::vector<double> shown, actual;
    } cases[] = {
        {"POS_1", 1, "P1", "",
         [] { return InsertDimPos("POS_1", workerLabelAt(7, 8), "P1", {1, 0, 0, 1, 1, 0, 1}, true); },
         {1, 0, 0, 1, 1, 0, 1}, {-3, 0, 5, 3, 180, 0, 0}},
        {"POS_2", 19, "BF1", "C1",
         [] { return InsertBFPos("POS_2", workerLabelAt(7, 8), "BF1", {0, 1, 1}, true); }, {0, 1, 1}, {4, 5, -90}},
        {"POS_3", 20, "C1", "",
         [] { return InsertDimForm("POS_3", workerLabelAt(7, 8), "C1", {1, 1, 1, 1, 1, 0, 0}, true); },
         {1, 1, 1, 1, 1, 0, 0}, {0.04, 0.06, -0.01, 0.03, 0.03, 0.01, 0}},
        {"DIS_1", 6, "CIR1", "CIR2",
         [] { return InsertDimDis("DIS_1", workerLabelAt(7, 8), "CIR1", "CIR2", 6, 1, -1, true); }, {1}, {45}},
        {"DIS_2", 7, "CIR1", "CIR2",
         [] { return InsertDimDis("DIS_2", workerLabelAt(7, 8), "CIR1", "CIR2", 7, 1, -1, true); }, {1}, {-5}},
        {"DIS_3", 10, "CIR1", "CIR2",
         [] { return InsertDimDis("DIS_3", workerLabelAt(7, 8), "CIR1", "CIR2", 10, 1, -1, true); }, {1}, {45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.make(), Inserted::Yes);
        EXPECT_EQ(w->ActiveName(), c.name);
        ASSERT_TRUE(w->TreeView1->currentItem());
        EXPECT_EQ(w->TreeView1->currentItem()->text(0), c.name); // the tree was rebuilt
        const plotwerk::PSeq& e = element(c.name);
        EXPECT_EQ(e.EleType, "DIM");
        EXPECT_EQ(e.a, c.kind);
        EXPECT_EQ(e.Rif, c.rif);
        EXPECT_EQ(e.Rif1, c.rif1);
        EXPECT_EQ(std::vector<double>({e.x, e.y, e.z, e.U, e.V, e.w}), (std::vector<double>{7, 8, 0, 0, 0, 1}));
        EXPECT_TRUE(e.Visible);
        EXPECT_FALSE(e.ShowPoints);
        EXPECT_EQ(e.Amp, 0);
        const auto rows = rowsOf(c.name);
        ASSERT_EQ(rows.size(), c.actual.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], c.shown[i]) << "row " << i + 1;
            EXPECT_EQ(rows[i][1], 0);
            EXPECT_NEAR(rows[i][2], c.actual[i], 1e-9) << "row " << i + 1;
            EXPECT_EQ(rows[i][3], 0);
            EXPECT_EQ(rows[i][4], 0);
        }
        // The drawing's recompute on the recording screen stores exactly the same values.
        ASSERT_TRUE(d().LoadPseqName(c.name));
        d().DrawPSEQ_DIM("XY", true, "Arial", 8, false, true, true);
        const auto redrawn = rowsOf(c.name);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(redrawn[i][2], rows[i][2]) << "row " << i + 1;
    }
    EXPECT_EQ(element("DIS_1").d, 1);
    EXPECT_EQ(element("DIS_1").e, -1);
}

TEST_F(DimensionWorkersTest, NothingIsWrittenWithoutAReferenceOrAName)
{
    const QStringList before = names();
    const struct {
        const char* what;
        std::function<Inserted()> make;
        const char* message;
    } cases[] = {
        {"position", [] { return InsertDimPos("POS_1", {}, "NOPE", {}, true); }, "NOPE"},
        {"best fit", [] { return InsertBFPos("POS_1", {}, "NOPE", {}, true); }, "NOPE"},
        {"form", [] { return InsertDimForm("POS_1", {}, "NOPE", {}, true); }, "NOPE"},
        {"distance", [] { return InsertDimDis("DIS_1", {}, "CIR1", "NOPE", 6, 0, 0, true); }, "NOPE"},
        {"empty name", [] { return InsertDimPos(" ", {}, "P1", {}, true); }, "name"},
        {"text without name", [] { return InsertText({}, "hello", "", true); }, "name"},
        {"no distance kind", [] { return InsertDimDis("DIS_1", {}, "CIR1", "CIR2", 8, 0, 0, true); }, ""},
    };
    for (const auto& c : cases) {
        recorder->clear();
        EXPECT_EQ(c.make(), Inserted::Refused) << c.what;
        EXPECT_EQ(names(), before) << c.what;
        if (*c.message) {
            EXPECT_TRUE(recorder->lastPrompt().contains(c.message)) << c.what << ": " << recorder->lastPrompt().toStdString();
        }
    }

    // Under a macro run the message gives way to the abort flag.
    core::MacroRunningFlag = true;
    recorder->clear();
    EXPECT_EQ(InsertDimPos("POS_1", {}, "NOPE", {}, true), Inserted::Refused);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag);
}

TEST_F(DimensionWorkersTest, AnExistingElementIsReplacedOnlyWhenTheUserAgrees)
{
    recorder->queueButton(platform::vbNo);
    EXPECT_EQ(InsertDimPos("CIR2", {}, "P1", {}, true), Inserted::Refused);
    EXPECT_TRUE(recorder->lastPrompt().contains("CIR2"));
    EXPECT_EQ(element("CIR2").EleType, "CIR");

    recorder->queueButton(platform::vbYes);
    EXPECT_EQ(InsertText(workerLabelAt(1, 2), "x", "CIR2", false), Inserted::Yes);
    EXPECT_EQ(element("CIR2").EleType, "TXT");

    // A macro run replaces without asking.
    core::MacroRunningFlag = true;
    recorder->clear();
    EXPECT_EQ(InsertDimPos("CIR2", {}, "P1", {}, true), Inserted::Yes);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(element("CIR2").EleType, "DIM");
}

TEST_F(DimensionWorkersTest, FormOfACurveWithoutPointsWritesNothingAndSaysWhy)
{
    addDeviationCurve("EMPTY", {});
    const QStringList before = names();
    EXPECT_EQ(InsertDimForm("POS_1", {}, "EMPTY", {1, 1, 1, 1, 1, 1, 1}, true), Inserted::Refused);
    EXPECT_EQ(names(), before);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->lastPrompt().contains("The curve EMPTY has no points")) << recorder->lastPrompt().toStdString();

    // Under a macro run: no box, the abort flag and the reason.
    core::MacroRunningFlag = true;
    recorder->clear();
    EXPECT_EQ(InsertDimForm("POS_1", {}, "EMPTY", {1, 1, 1, 1, 1, 1, 1}, true), Inserted::Refused);
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains("The curve EMPTY has no points"));
    EXPECT_EQ(names(), before);
}

TEST_F(DimensionWorkersTest, ARadiusFactorCountsOnlyOnACirclesSide)
{
    addLineElement("L1", 10, 0, 0, 1);
    d().LoadPseqName("L1");
    d().SetDoubleProp("A", 8); // whatever a line holds there is no radius
    ASSERT_EQ(InsertDimDis("DIS_1", {}, "L1", "CIR1", 6, 1, 1, false), Inserted::Yes);
    const plotwerk::PSeq& e = element("DIS_1");
    EXPECT_EQ(e.d, 0);
    EXPECT_EQ(e.e, 1);
    // measured from the line's stored point
    EXPECT_NEAR(e.Item(1).w, 10 + 5, 1e-12);
}

TEST_F(DimensionWorkersTest, TextLabelsKeepTheirTextAndPlane)
{
    LabelPlace at = workerLabelAt(7, 0, 5);
    at.u = 0, at.v = 1, at.w = 0;
    ASSERT_EQ(InsertText(at, "A, B", "TXT_1", false), Inserted::Yes);
    EXPECT_NE(w->ActiveName(), "TXT_1"); // FinishAll false: not made active
    const plotwerk::PSeq& t = element("TXT_1");
    EXPECT_EQ(t.EleType, "TXT");
    EXPECT_EQ(t.Rif, "A, B");
    EXPECT_EQ(std::vector<double>({t.x, t.y, t.z, t.U, t.V, t.w, t.a}), (std::vector<double>{7, 0, 5, 0, 1, 0, 0}));
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.Visible);
}
