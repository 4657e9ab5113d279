// Element routines on the document's drawing: nearest element, highlight, point elements,
// copying, joining, deleting by name fragment, curve orientation and free names.
#include "ZolvaneTest.h"

#include "MainWindowStub.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/RecordingDevice.h"

namespace {

using Kind = plotwerk::DeviceRecord::Kind;

class ModOthersElementsTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        screen.setExtent(2060, 1060, 2000, 1000);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
        d.SetDev(QStringLiteral("TT"));
        // 0..50 x 0..50 onto 1000 x 500 device units: x * 20, 500 - y * 10.
        d.DFNPDF(QStringLiteral("A"), 0, 500, 1000, 500);
        d.USEPDF(QStringLiteral("A"));
        d.SETPSC(0, 50, 0, 50);
    }

    void element(const QString& name, const QString& type, double x, double y, double a = 0, double u = 0,
                 double v = 0, double w = 0, bool visible = true)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), type);
        d.SetDoubleProp(QStringLiteral("X"), x);
        d.SetDoubleProp(QStringLiteral("Y"), y);
        d.SetDoubleProp(QStringLiteral("A"), a);
        d.SetDoubleProp(QStringLiteral("U"), u);
        d.SetDoubleProp(QStringLiteral("V"), v);
        d.SetDoubleProp(QStringLiteral("W"), w);
        d.SetBoolProp(QStringLiteral("Visible"), visible);
        d.SavePseq(name);
    }
    void curve(const QString& name, std::initializer_list<std::pair<double, double>> pts)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        for (auto [x, y] : pts)
            d.LoadLine(x, y, 0, 0, 1, 0, 0, 0, 0);
        d.SavePseq(name);
    }
    plotwerk::DeviceRecord lastLine() const
    {
        plotwerk::DeviceRecord r;
        for (const auto& rec : screen.records())
            if (rec.kind == Kind::Line)
                r = rec;
        return r;
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    plotwerk::RecordingDevice screen;
};

TEST_F(ModOthersElementsTest, NearestElementByTypeVisibilityAndSkippedName)
{
    element(QStringLiteral("CIR_1"), QStringLiteral("CIR"), 0, 0, 10);
    element(QStringLiteral("PNT_1"), QStringLiteral("PNT"), 3, 0);
    element(QStringLiteral("PNT_2"), QStringLiteral("PNT"), 0, 3);
    element(QStringLiteral("LIN_1"), QStringLiteral("LIN"), 0, 1, 0, 1, 0, 0);
    element(QStringLiteral("HID"), QStringLiteral("PNT"), 0, 0, 0, 0, 0, 0, false);
    element(QStringLiteral("TXT_1"), QStringLiteral("TXT"), 0, 0);
    curve(QStringLiteral("CRV_1"), {{0, 4}, {1, 4}});

    double dist = -1;
    EXPECT_EQ(modOthers::FindNearestElement(0, 0, false, false, false, false, false, dist, QString()), 0);
    EXPECT_EQ(dist, -1.0) << "written only when found";

    EXPECT_EQ(modOthers::FindNearestElement(0, 0, false, false, true, false, false, dist, QString()), 1);
    EXPECT_EQ(dist, 5.0) << "the centre of a circle of A = 10 is 5 from it";
    EXPECT_EQ(modOthers::FindNearestElement(0, 0, false, false, false, true, false, dist, QString()), 2)
        << "a tie goes to the earlier element; the hidden one is ignored";
    EXPECT_EQ(dist, 3.0);
    EXPECT_EQ(modOthers::FindNearestElement(0, 0, false, false, false, true, false, dist, QStringLiteral("PNT_1")), 3);
    EXPECT_EQ(modOthers::FindNearestElement(0, 0, true, true, true, true, true, dist, QString()), 4);
    EXPECT_EQ(dist, 1.0);
    EXPECT_EQ(modOthers::FindNearestElement(0, 4.5, true, false, false, false, false, dist, QString()), 7);
    EXPECT_NEAR(dist, 0.5, 1e-12);
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("CRV_1")) << "the last element is left current";

    core::CurrentWorkPlane = QStringLiteral("YZ");
    EXPECT_EQ(modOthers::FindNearestElement(3, 0, false, false, false, true, false, dist, QString()), 3)
        << "PNT_2 lies at (3, 0) of the YZ plane";
}

TEST_F(ModOthersElementsTest, HighlightDrawsEachTypeInTheView)
{
    element(QStringLiteral("V"), QStringLiteral("LIN"), 20, 7, 0, 0.0000001, 1, 0);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("V")));
    modOthers::DrawElementHighlight(255);
    auto r = lastLine();
    EXPECT_DOUBLE_EQ(r.x1, 400);
    EXPECT_DOUBLE_EQ(r.x2, 400);
    EXPECT_DOUBLE_EQ(r.y1, 500) << "from the view's bottom";
    EXPECT_DOUBLE_EQ(r.y2, 0) << "to its top";
    EXPECT_EQ(r.color, 255);

    element(QStringLiteral("H"), QStringLiteral("LIN"), 20, 7, 0, 0, 0, 1);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("H")));
    modOthers::DrawElementHighlight(255);
    r = lastLine();
    EXPECT_DOUBLE_EQ(r.x1, 0);
    EXPECT_DOUBLE_EQ(r.x2, 1000);
    EXPECT_DOUBLE_EQ(r.y1, 430);
    EXPECT_DOUBLE_EQ(r.y2, 430);

    element(QStringLiteral("D"), QStringLiteral("LIN"), 0, 0, 0, 1, 1, 0);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("D")));
    modOthers::DrawElementHighlight(65280);
    r = lastLine();
    EXPECT_DOUBLE_EQ(r.x1, 0);
    EXPECT_DOUBLE_EQ(r.y1, 500);
    EXPECT_DOUBLE_EQ(r.x2, 1000);
    EXPECT_DOUBLE_EQ(r.y2, 0);

    element(QStringLiteral("P"), QStringLiteral("PNT"), 10, 10);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("P")));
    modOthers::DrawElementHighlight(16711680);
    r = lastLine();
    EXPECT_DOUBLE_EQ(r.x1, r.x2);
    EXPECT_DOUBLE_EQ(r.x1, 200);
    EXPECT_EQ(r.width, 12) << "a thick dot";
    EXPECT_EQ(r.color, 16711680);
    d.DRAWLINE(0, 0, 1, 1);
    EXPECT_EQ(lastLine().width, 1) << "the pen is reset after the point";

    const size_t before = screen.records().size();
    element(QStringLiteral("C"), QStringLiteral("CRV"), 10, 10);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C")));
    modOthers::DrawElementHighlight(255);
    EXPECT_EQ(screen.records().size(), before) << "curves are not highlighted";
}

TEST_F(ModOthersElementsTest, PointElementGetsTheDisplayDefaults)
{
    modOthers::CreatePointElement(QStringLiteral("PNT_1"), 1, 2, 3, 0, 0, 1);
    EXPECT_EQ(main.active, QStringLiteral("PNT_1"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("PNT_1"));
    EXPECT_EQ(d.CountLines(), 0);
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("PNT"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Y")), 2.0);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("W")), 1.0);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("UT")), 0.02);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("LT")), -0.02);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 20.0);
    EXPECT_EQ(d.GetIntProp(QStringLiteral("NumberingShowEach")), 5);
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("UseGenTols")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
}

TEST_F(ModOthersElementsTest, CopyBetweenControlsCarriesRowsAndProperties)
{
    plotwerk::Draw2D preview;
    preview.InitPSeq();
    preview.SavePseq(QStringLiteral("Other"));

    curve(QStringLiteral("CRV_1"), {{1, 2}, {3, 4}});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("CRV_1")));
    d.SetBoolProp(QStringLiteral("HighlightOut"), true);
    d.SetStringProp(QStringLiteral("Rif"), QStringLiteral("NOM"));
    d.SetLongProp(QStringLiteral("Color"), 255);
    element(QStringLiteral("EMPTY"), QStringLiteral("CIR"), 5, 6, 8);

    EXPECT_FALSE(modOthers::CopyElementFromControl(QStringLiteral("NONE"), QStringLiteral("Nominal"), d, preview));
    EXPECT_EQ(preview.CountPSeq(), 1);

    ASSERT_TRUE(modOthers::CopyElementFromControl(QStringLiteral("CRV_1"), QStringLiteral("Nominal"), d, preview));
    ASSERT_TRUE(preview.LoadPseqName(QStringLiteral("Nominal")));
    EXPECT_EQ(preview.CountLines(), 2);
    EXPECT_EQ(preview.GetValueFromLine(2, QStringLiteral("y")), 4.0);
    EXPECT_TRUE(preview.GetBoolProp(QStringLiteral("HighlightOut")));
    EXPECT_EQ(preview.GetStringProp(QStringLiteral("Rif")), QStringLiteral("NOM"));
    EXPECT_EQ(preview.GetLongProp(QStringLiteral("Color")), 0);

    ASSERT_TRUE(modOthers::CopyElementFromControl(QStringLiteral("EMPTY"), QStringLiteral("C2"), d, preview));
    ASSERT_TRUE(preview.LoadPseqName(QStringLiteral("C2")));
    EXPECT_EQ(preview.CountLines(), 0);
    EXPECT_EQ(preview.GetDoubleProp(QStringLiteral("A")), 8.0);
    EXPECT_EQ(preview.CountPSeq(), 3) << "the target's other elements stay";

    ASSERT_TRUE(modOthers::CopyElementFromControl(QStringLiteral("CRV_1"), QStringLiteral("CRV_1b"), d, d));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("CRV_1b")));
    EXPECT_EQ(d.CountLines(), 2) << "a copy inside one control works too";
}

TEST_F(ModOthersElementsTest, MergeJoinsRowsInListOrder)
{
    curve(QStringLiteral("A"), {{1, 0}});
    curve(QStringLiteral("B"), {{2, 0}, {3, 0}});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("B")));
    d.SetDoubleProp(QStringLiteral("Amp"), 77);

    modOthers::MergeElements(d, QStringLiteral("M"),
                             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("X"), QString(), QStringLiteral("A")});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("M")));
    ASSERT_EQ(d.CountLines(), 4);
    const double xs[] = {1, 2, 3, 1};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(d.GetValueFromLine(i, QStringLiteral("x")), xs[i - 1]);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 77.0) << "properties of entry 1";

    modOthers::MergeElements(d, QStringLiteral("N"), {QStringLiteral("nope")});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("N")));
    EXPECT_EQ(d.CountLines(), 0);
}

TEST_F(ModOthersElementsTest, DeleteByNameFragmentAndOrientation)
{
    curve(QStringLiteral("CRV_1"), {{0, 0}, {10, 0}});
    curve(QStringLiteral("Pre$Dummy1"), {{20, 0}, {11, 0}});
    curve(QStringLiteral("Dummy$2"), {{5, 0}, {15, 0}});
    EXPECT_EQ(modOthers::DeleteElementsContaining(d, QStringLiteral("$dummy")), 0) << "case-sensitive";
    EXPECT_TRUE(modOthers::StartIsNearerToNext(QStringLiteral("CRV_1"), QStringLiteral("Dummy$2")) == false)
        << "equal distances give false";
    EXPECT_FALSE(modOthers::StartIsNearerToNext(QStringLiteral("CRV_1"), QStringLiteral("Pre$Dummy1")));
    EXPECT_TRUE(modOthers::StartIsNearerToNext(QStringLiteral("Dummy$2"), QStringLiteral("CRV_1")));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("CRV_1")) << "element B stays current";
    EXPECT_FALSE(modOthers::StartIsNearerToNext(QStringLiteral("CRV_1"), QStringLiteral("missing")));

    EXPECT_EQ(modOthers::DeleteElementsContaining(d, QStringLiteral("Dummy")), 2);
    EXPECT_EQ(d.CountPSeq(), 1);
    curve(QStringLiteral("B"), {{1, 1}});
    EXPECT_EQ(modOthers::DeleteElementsContaining(d, QString()), 2) << "an empty text deletes every element";
    EXPECT_EQ(d.CountPSeq(), 0);
}

TEST_F(ModOthersElementsTest, ProposedNameIsNeverTaken)
{
    EXPECT_EQ(modOthers::ProposeName(d, core::NameBaseCRV), QStringLiteral("CRV_1"));
    curve(QStringLiteral("CRV_1"), {{0, 0}});
    curve(QStringLiteral("CRV_2"), {{0, 0}});
    curve(QStringLiteral("CRV_4"), {{0, 0}});
    curve(QStringLiteral("crv_3"), {{0, 0}});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("CRV_2")));
    EXPECT_EQ(modOthers::ProposeName(d, core::NameBaseCRV), QStringLiteral("CRV_3"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("CRV_2")) << "the current element stays";
    EXPECT_EQ(modOthers::ProposeName(d, core::NameBasePITCH), QStringLiteral("PITCH_1"));
}

} // namespace
