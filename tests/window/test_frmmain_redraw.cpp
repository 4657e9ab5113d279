// The redraw: the empty document, the automatic zoom with the example's numbers, what counts
// for the extents, the scroll bars, the axes and the current element afterwards. The screen is a
// recorder with a square field.
#include "WindowTest.h"


#include <QLabel>
#include <QScrollBar>

class RedrawTest : public RecordedWindowTest {
protected:
    QStringList texts() const
    {
        QStringList out;
        for (const auto& r : screen.records())
            if (r.kind == Kind::Text)
                out << r.text;
        return out;
    }
};

TEST_F(RedrawTest, EmptyDocumentShowsOnlyItsNoteAndKeepsTheView)
{
    w->ScaleFac() = 3;
    w->DMovX() = 7;
    screen.clear();
    w->DrawP(true);
    EXPECT_EQ(texts(), QStringList{"Empty document: open a document or import points."});
    EXPECT_EQ(screen.count(Kind::Line), 0);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 3);
    EXPECT_DOUBLE_EQ(w->DMovX(), 7);
}

TEST_F(RedrawTest, AutomaticZoomOfTheExample)
{
    addCurve("C1", {{10, 0, 0}, {30, 5, 0}, {20, 2, 0}});
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->DMovX(), 20);
    EXPECT_DOUBLE_EQ(w->DMovY(), 2.5);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 0.2);
    EXPECT_NEAR(d().GetXScale(), 22, 1e-9);
    EXPECT_NEAR(d().GetXmin().toDouble(), 9, 1e-9);
    EXPECT_NEAR(d().GetXmax().toDouble(), 31, 1e-9);
    // the next redraw without zoom keeps the view
    w->DrawP(false);
    EXPECT_NEAR(d().GetXmin().toDouble(), 9, 1e-9);
}

TEST_F(RedrawTest, SuppressedWhilePanelsLoadOrAHiddenMacroPlays)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    core::YAmp = 2;
    w->JD() = true;
    screen.clear();
    w->DrawP(true);
    EXPECT_TRUE(screen.records().empty());
    EXPECT_DOUBLE_EQ(d().yAmp(), 2); // the amplification is handed over all the same
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 1);
    w->JD() = false;
    core::MacroRunningFlag = true;
    core::AppSettings.MacroRunIsVisible = 0;
    w->DrawP(true);
    EXPECT_TRUE(screen.records().empty());
    core::AppSettings.MacroRunIsVisible = 1;
    w->DrawP(true);
    EXPECT_FALSE(screen.records().empty());
}

TEST_F(RedrawTest, HiddenCurvesCountForTheZoomOnlyWhenAsked)
{
    addCurve("Small", {{0, 0, 0}, {10, 10, 0}});
    addCurve("Far", {{0, 0, 0}, {100, 100, 0}});
    d().LoadPseqName("Far");
    d().SetBoolProp("Visible", false);
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 1);
    core::AppSettings.ZoomExtToVis = 1;
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 0.1);
    // no visible element at all: the start view, never a negative scale
    d().LoadPseqName("Small");
    d().SetBoolProp("Visible", false);
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 1);
    EXPECT_DOUBLE_EQ(w->DMovX(), 0);
}

TEST_F(RedrawTest, DocumentsWithoutCurvesZoomOnTheirElements)
{
    addElement("P1", "PNT", 40, 60);
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 1);
    EXPECT_DOUBLE_EQ(w->DMovX(), 40);
    EXPECT_DOUBLE_EQ(w->DMovY(), 60);
    addElement("C1", "CIR", 0, 0, 0, 20);
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->DMovX(), 15); // X from -10 to 40
    EXPECT_DOUBLE_EQ(w->DMovY(), 25); // Y from -10 to 60
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 0.7);
}

TEST_F(RedrawTest, ActiveElementIsCurrentAfterwards)
{
    addCurve("A", {{0, 0, 0}, {1, 1, 0}});
    addCurve("B", {{0, 0, 0}, {2, 2, 0}});
    w->ActiveName() = "A";
    w->DrawP(false);
    EXPECT_EQ(d().GetPSeqName(), "A");
    w->ActiveName() = "gone";
    w->DrawP(false);
    EXPECT_EQ(d().GetPSeqName(), QString()); // no other element stands in for a missing one
}

TEST_F(RedrawTest, CurveWithoutPointsDoesNotStopTheRedraw)
{
    addCurve("Empty", {});
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    screen.clear();
    w->DrawP(true);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), 0.1);
    EXPECT_GT(screen.count(Kind::Line), 2); // the axes
}

TEST_F(RedrawTest, AxesFollowTheSettings)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    core::ShowAxis = false;
    screen.clear();
    w->DrawP(true);
    EXPECT_EQ(screen.count(Kind::Line), 0);
    core::ShowAxis = true;
    screen.clear();
    w->DrawP(true);
    // automatic step 1 for a window 11 wide: labels at whole numbers
    EXPECT_TRUE(texts().contains("5")) << texts().join('|').toStdString();
    core::AutoAxis = false;
    core::AxisXDiv = core::AxisYDiv = 4;
    screen.clear();
    w->DrawP(false);
    EXPECT_TRUE(texts().contains("8"));
    EXPECT_FALSE(texts().contains("5"));
}

TEST_F(RedrawTest, ScrollBarsFollowTheViewWithoutASecondRedraw)
{
    core::AppSettings.ShowScrollBars = 1;
    w->HS->show();
    addCurve("C1", {{0, 0, 0}, {100, 40, 0}});
    int changes = 0;
    QObject::connect(w->HS, &QScrollBar::valueChanged, [&] { ++changes; });
    QObject::connect(w->VS, &QScrollBar::valueChanged, [&] { ++changes; });
    w->DrawP(true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(w->HS->value(), 50);
    EXPECT_EQ(w->HS->minimum(), 0 - 55);
    EXPECT_EQ(w->HS->maximum(), 100 + 55);
    w->DMovX() = 20.3;
    w->DrawP(false);
    EXPECT_DOUBLE_EQ(w->DMovX(), 20.3); // the view is not moved onto whole units
    // the user's scrolling pans
    w->HS->setValue(70);
    EXPECT_DOUBLE_EQ(w->DMovX(), 70);
    EXPECT_NEAR((d().GetXmin().toDouble() + d().GetXmax().toDouble()) / 2, 70, 1e-9);
}

TEST_F(RedrawTest, ActiveElementIsDrawnWiderAndCurvesWithTheirOwnWidth)
{
    for (const char* name : {"A", "B", "C"}) {
        const double y = name[0] - 'A';
        addCurve(name, {{0, y, 0}, {5, y + 0.5, 0}, {10, y, 0}});
        d().LoadPseqName(name);
        d().SetBoolProp("ConnectPoints", true);
        d().SetDoubleProp("D", name[0] == 'B' ? 3 : 0);
    }
    w->ActiveName() = "A";
    screen.clear();
    w->DrawP(true);
    std::vector<int> widths;
    for (const auto& r : screen.records())
        if ((r.kind == Kind::Polyline || r.kind == Kind::Line) && widths.size() < 3
            && (widths.empty() || r.width != widths.back()))
            widths.push_back(r.width);
    EXPECT_EQ(widths, (std::vector<int>{2, 3, 1}));
}

TEST_F(RedrawTest, TextsInTheirOwnSizeOrTheDimensionFontSize)
{
    addElement("T0", "TXT", 0, 0);
    addElement("T12", "TXT", 0, 10, 0, 12);
    for (const char* n : {"T0", "T12"}) {
        d().LoadPseqName(n);
        d().SetStringProp("Rif", n);
        d().SetDoubleProp("W", 1); // seen along the view axis
    }
    screen.clear();
    w->DrawP(true);
    QHash<QString, double> sizes;
    for (const auto& r : screen.records())
        if (r.kind == Kind::Text)
            sizes.insert(r.text, r.fontSize);
    EXPECT_DOUBLE_EQ(sizes.value("T0"), 8);
    EXPECT_DOUBLE_EQ(sizes.value("T12"), 12);
}

TEST_F(RedrawTest, DimensionsInTheDimensionFontWithTheirValuesRecomputed)
{
    addCurve("C", {{0, 0, 0}, {100, 100, 0}}); // room for the label's box
    addElement("P", "PNT", 30, 25);
    d().InitPSeq();
    for (int row = 0; row < 3; ++row)
        d().LoadLine(1, 0, 0, 0, 0, 0, 0, 0.1, -0.1);
    d().SetStringProp("EleType", "DIM");
    d().SetStringProp("Rif", "P");
    d().SetDoubleProp("A", 1); // a position
    d().SetDoubleProp("X", 50);
    d().SetDoubleProp("Y", 25);
    d().SetBoolProp("Visible", true);
    d().SavePseq("D");
    screen.clear();
    w->DrawP(true);
    const plotwerk::DeviceRecord* value = nullptr;
    for (const auto& r : screen.records())
        if (r.kind == Kind::Text && r.text.trimmed() == "30.000")
            value = &r;
    ASSERT_NE(value, nullptr) << texts().join('|').toStdString();
    EXPECT_EQ(value->fontName, "Arial");
    EXPECT_TRUE(value->fontBold); // "DIMFontBold" 1
    EXPECT_FALSE(value->fontItalic);
}

TEST_F(RedrawTest, ADimensionWithoutItsReferenceSaysWhyOnTheStatusLine)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    d().InitPSeq();
    d().LoadLine(1, 5, 0, 0, 0, 5, 0, 0.1, -0.1);
    d().SetStringProp("EleType", "DIM");
    d().SetDoubleProp("A", 2);
    d().GetPSeq()->Rif = "GONE";
    d().SetBoolProp("Visible", true);
    d().SavePseq("D1");
    w->DrawP(true);
    EXPECT_TRUE(w->StatusPanel(1)->text().contains("GONE")) << w->StatusPanel(1)->text().toStdString();
    EXPECT_EQ(element("D1").Rif, "GONE");

    // with its reference back the status shows the deviation range again
    addElement("GONE", "CIR", 5, 5, 0, 2);
    w->DrawP(true);
    EXPECT_FALSE(w->StatusPanel(1)->text().contains("GONE"));
}
