// Dimensions the main window inserts: the values by code, the element they make, the label
// placed with a click (or at the macro's position), the menu guards, the question before a
// dimension is replaced, and the macro block.
#include "WindowTest.h"

#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/DrawField.h"
#include "window/InsertDimValues.h"

#include <QTreeWidget>

class InsertDimTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addElement("CIR1", "CIR", 1, 2, 3, 10);
        addCurveWithDevs("C1", {0.03, -0.05, 0.01});
    }
    void addCurveWithDevs(const QString& name, std::initializer_list<double> devs)
    {
        d().InitPSeq();
        double x = 0;
        for (double dv : devs)
            d().LoadLine(x++, 0, 0, 0, 0, 0, dv, 0, 0);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SavePseq(name);
    }
    void addLine(const QString& name, double u, double v, double w)
    {
        addElement(name, "LIN", 0, 0);
        d().LoadPseqName(name);
        d().SetDoubleProp("U", u);
        d().SetDoubleProp("V", v);
        d().SetDoubleProp("W", w);
    }
    double value(const QString& element, const QString& code)
    {
        EXPECT_TRUE(d().LoadPseqName(element));
        return mainwindow::InsertDimValue(d(), core::CurrentWorkPlane, code).value;
    }
    // Runs a menu entry and answers its pick with a release at (a, b) of the work plane.
    void runAndClick(const QString& entry, double a, double b)
    {
        QTimer::singleShot(0, [this, a, b] { w->Draw2D1_MouseUp1(1, 0, a, b); });
        w->RunEntry(entry);
    }
};

TEST_F(InsertDimTest, RadiusOfACirclePlacedWithAClick)
{
    w->DrawP(true);
    record();
    d().LoadPseqName("CIR1");
    runAndClick("mnuDimRad", 30, 40);
    ASSERT_TRUE(d().LoadPseqName("CIR1-R"));
    const plotwerk::PSeq& e = *d().GetPSeq();
    EXPECT_EQ(e.EleType, "DIM");
    EXPECT_EQ(e.a, 2);
    EXPECT_EQ(e.Rif, "CIR1");
    EXPECT_EQ(e.Rif1, "");
    EXPECT_EQ(std::vector<double>({e.x, e.y, e.z, e.U, e.V, e.w}), (std::vector<double>{30, 40, 0, 0, 0, 1}));
    EXPECT_TRUE(e.Visible);
    EXPECT_FALSE(e.ShowPoints);
    EXPECT_FALSE(e.ConnectPoints);
    EXPECT_EQ(e.Amp, 0);
    EXPECT_FALSE(e.UseGenTols);
    ASSERT_EQ(e.Count(), 1);
    const plotwerk::Point& row = e.Item(1);
    EXPECT_EQ(std::vector<double>({row.x, row.y, row.z, row.U, row.V, row.w, row.d, row.UT, row.LT}),
              (std::vector<double>{1, 0, 0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(w->ActiveName(), "CIR1-R");
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "CIR1-R");
    // the click itself records the view (as every release on the drawing does), then the block
    EXPECT_EQ(recorded().mid(recorded().size() - 2), (QStringList{"InsertDim,Start,CIR1,R,30,40,0", "InsertDim,End"}));
    EXPECT_FALSE(core::PickDialogOpenFlag);
}

TEST_F(InsertDimTest, ZXPlaneTakesItsNormalAndPlaneCoordinates)
{
    core::CurrentWorkPlane = "ZX";
    w->DrawP(true);
    d().LoadPseqName("CIR1");
    runAndClick("mnuDimDia", 7, 8);
    ASSERT_TRUE(d().LoadPseqName("CIR1-D"));
    const plotwerk::PSeq& e = *d().GetPSeq();
    EXPECT_EQ(std::vector<double>({e.x, e.y, e.z, e.U, e.V, e.w}), (std::vector<double>{8, 0, 7, 0, 1, 0}));
    EXPECT_EQ(e.Item(1).w, 10);
    EXPECT_EQ(e.a, 3);
}

TEST_F(InsertDimTest, ValuesByCode)
{
    EXPECT_DOUBLE_EQ(value("C1", "F"), 0.08);
    EXPECT_DOUBLE_EQ(value("C1", "FMin"), -0.05);
    EXPECT_DOUBLE_EQ(value("C1", "FMax"), 0.03);
    EXPECT_DOUBLE_EQ(value("C1", "FMaxAbs"), 0.05);
    EXPECT_DOUBLE_EQ(value("C1", "L"), 2);
    d().LoadPseqName("C1");
    d().SetBoolProp("Closed", true);
    EXPECT_DOUBLE_EQ(value("C1", "L"), 4);

    addCurveWithDevs("M", {0.01, 0.02, 0.03});
    EXPECT_NEAR(value("M", "M"), 0.02, 1e-15);
    EXPECT_NEAR(value("M", "S"), 0.06, 1e-15);
    // both extremes start from the first deviation
    EXPECT_DOUBLE_EQ(value("M", "FMin"), 0.01);

    addCurveWithDevs("One", {0.5});
    for (const char* code : {"F", "FMin", "FMax", "FMaxAbs", "L", "M", "S"})
        EXPECT_EQ(value("One", code), 0) << code;

    const struct {
        double u, v, w;
        const char* plane;
        double main, secondary;
    } lines[] = {{1, 1, 0, "XY", 45, -45}, {-1, 0, 0, "XY", 180, 90}, {0, -1, 0, "XY", -90, 180},
                 {0, 0, 0, "XY", 0, -90},  {5, 0, 1, "YZ", 90, 0},    {0, 7, 1, "ZX", 0, -90}};
    for (const auto& l : lines) {
        plotwerk::PSeq line;
        line.U = l.u, line.V = l.v, line.w = l.w;
        const double m = plotwerk::dimtable::lineAxisAngle(line, l.plane, false);
        const double s = plotwerk::dimtable::lineAxisAngle(line, l.plane, true);
        // the program's degrees take pi as 3.1415926536
        EXPECT_NEAR(m, l.main, 1e-9) << l.u << ' ' << l.v << ' ' << l.plane;
        EXPECT_NEAR(s, l.secondary, 1e-9) << l.u << ' ' << l.v << ' ' << l.plane;
    }
    EXPECT_FALSE(mainwindow::InsertDimValue(d(), "XY", "r").known); // codes compare exactly
}

TEST_F(InsertDimTest, UnattendedRunsTakeTheirPositionAndAnUnknownCodeMakesNoRow)
{
    core::MacroRunningFlag = true;
    addLine("L1", 1, 1, 0);
    d().LoadPseqName("L1");
    ASSERT_TRUE(w->InsertDim("AS", 1.5, 2.5, 3.5));
    ASSERT_TRUE(d().LoadPseqName("L1-AS"));
    EXPECT_NEAR(d().GetPSeq()->Item(1).w, -45, 1e-9);
    EXPECT_EQ(d().GetDoubleProp("X"), 1.5);
    EXPECT_EQ(d().GetDoubleProp("Z"), 3.5);

    d().LoadPseqName("L1");
    ASSERT_TRUE(w->InsertDim("X", 0, 0, 0));
    ASSERT_TRUE(d().LoadPseqName("L1-X"));
    EXPECT_EQ(d().CountLines(), 0);
    EXPECT_EQ(d().GetDoubleProp("A"), 0);
    EXPECT_EQ(d().GetStringProp("EleType"), "DIM");
    // an existing dimension is replaced without a question while a macro runs
    d().LoadPseqName("L1");
    recorder->clear();
    ASSERT_TRUE(w->InsertDim("X", 0, 0, 0));
    EXPECT_TRUE(recorder->shown().isEmpty());
}

TEST_F(InsertDimTest, MenuGuardsAndTheQuestionBeforeReplacing)
{
    w->DrawP(true);
    addLine("L1", 1, 0, 0);
    d().LoadPseqName("L1");
    const int n = d().CountPSeq();
    w->RunEntry("mnuDimFormForm");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM01"));
    recorder->clear();
    d().LoadPseqName("L1");
    w->RunEntry("mnuDimRad"); // silently nothing on a line
    d().LoadPseqName("CIR1");
    w->RunEntry("mnuDimAngAngMain"); // nor an angle of a circle
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(d().CountPSeq(), n);

    d().LoadPseqName("C1");
    runAndClick("mnuDimFormFormMax", 5, 5);
    ASSERT_TRUE(d().LoadPseqName("C1-FMax"));
    d().SetDoubleProp("C", 77); // edited in the dimension editor since
    d().LoadPseqName("C1");
    recorder->queueButton(platform::vbNo);
    w->RunEntry("mnuDimFormFormMax");
    EXPECT_TRUE(recorder->lastPrompt().contains("C1-FMax"));
    ASSERT_TRUE(d().LoadPseqName("C1-FMax"));
    EXPECT_EQ(d().GetDoubleProp("C"), 77);

    // Esc during the placing: the replaced dimension comes back
    d().LoadPseqName("C1");
    recorder->queueButton(platform::vbYes);
    QTimer::singleShot(0, [this] { QTest::keyClick(d().drawField(), Qt::Key_Escape); });
    w->RunEntry("mnuDimFormFormMax");
    ASSERT_TRUE(d().LoadPseqName("C1-FMax"));
    EXPECT_EQ(d().GetDoubleProp("C"), 77);
    EXPECT_EQ(d().GetDoubleProp("X"), 5);
}

TEST_F(InsertDimTest, ADimensionRemovedWhileItIsPlacedIsNeitherPlacedNorRecorded)
{
    w->DrawP(true);
    record();
    d().LoadPseqName("CIR1");
    QTimer::singleShot(0, [this] {
        d().DeletePseqName("CIR1-R");
        w->Draw2D1_MouseUp1(1, 0, 30, 40);
    });
    w->RunEntry("mnuDimRad");
    EXPECT_FALSE(d().HasPseqName("CIR1-R"));
    EXPECT_FALSE(recorded().join('\n').contains("InsertDim"));
    EXPECT_FALSE(core::PickDialogOpenFlag);
}
