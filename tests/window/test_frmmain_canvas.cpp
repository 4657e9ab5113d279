// Mouse and keys on the drawing, through the window's handlers with plane coordinates:
// picking, the released position, the zoom window, panning, the read-out and the feedback.
#include "WindowTest.h"


#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

class CanvasTest : public RecordedWindowTest {
protected:
    void click(double x, double y, int button = 1, int shift = 0)
    {
        w->Draw2D1_MouseDown1(button, shift, x, y);
        w->Draw2D1_MouseUp1(button, shift, x, y);
    }
};

TEST_F(CanvasTest, LeftClickMakesTheNearestElementActive)
{
    addCurve("C1", {{0, 0, 0}, {10, 0, 0}});
    addElement("P1", "PNT", 5, 5);
    addElement("P2", "PNT", 5, 5); // as near as P1, saved later
    w->List_UpDate();
    click(5, 4);
    EXPECT_EQ(w->ActiveName(), "P1");
    EXPECT_EQ(d().GetPSeqName(), "P1");
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "P1");
    click(9, 0.5);
    EXPECT_EQ(w->ActiveName(), "C1");
    EXPECT_TRUE(w->frameProperties->isVisible());
}

TEST_F(CanvasTest, ClicksOnAnEmptyDrawingOrOnlyTextsPickNothing)
{
    click(0, 0);
    EXPECT_EQ(w->ActiveName(), QString());
    w->Draw2D1_MouseDown1(2, 0, 0, 0); // no Screen menu without elements
    EXPECT_FALSE(w->Menu("mnuScreen")->isVisible());
    addElement("T1", "TXT", 0, 0);
    click(0, 0);
    EXPECT_EQ(w->ActiveName(), QString());
    // while a dialog takes the picks, a click selects nothing
    addElement("P1", "PNT", 1, 1);
    core::PickDialogOpenFlag = true;
    click(1, 1);
    EXPECT_EQ(w->ActiveName(), QString());
}

TEST_F(CanvasTest, ReleaseWritesThePositionByTheWorkPlane)
{
    core::CurrentWorkPlane = "YZ";
    core::PickDoneFlag = false;
    w->Draw2D1_MouseUp1(1, 0, 5, 7);
    EXPECT_TRUE(core::PickDoneFlag);
    EXPECT_EQ((std::array{core::PickX, core::PickY, core::PickZ}), (std::array{0., 5., 7.}));
    core::CurrentWorkPlane = "ZX";
    w->Draw2D1_MouseUp1(1, 0, 5, 7);
    EXPECT_EQ((std::array{core::PickX, core::PickY, core::PickZ}), (std::array{7., 0., 5.}));
    // with Shift the wait ends but the position stays
    core::PickDoneFlag = false;
    w->Draw2D1_MouseUp1(2, 1, 1, 1);
    EXPECT_TRUE(core::PickDoneFlag);
    EXPECT_EQ((std::array{core::PickX, core::PickY, core::PickZ}), (std::array{7., 0., 5.}));
}

TEST_F(CanvasTest, ZoomWindowEitherWayAndNotOfNoSize)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    w->DrawP(true);
    const auto drag = [&](double x1, double y1, double x2, double y2) {
        w->Draw2D1_MouseDown1(1, 1, x1, y1);
        w->Draw2D1_MouseMove1(1, 1, (x1 + x2) / 2, (y1 + y2) / 2);
        w->Draw2D1_MouseMove1(1, 1, x2, y2);
        w->Draw2D1_MouseUp1(1, 1, x2, y2);
    };
    drag(10, 10, 30, 20);
    const double scale = w->ScaleFac(), cx = w->DMovX(), cy = w->DMovY();
    EXPECT_NEAR(cx, 20, 1e-9);
    EXPECT_NEAR(cy, 15, 1e-9);
    EXPECT_NEAR(d().GetXScale(), 20, 1e-9);
    w->DrawP(true);
    drag(30, 20, 10, 10);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), scale);
    EXPECT_DOUBLE_EQ(w->DMovX(), cx);
    // a vertical drag changes nothing and records nothing
    w->DrawP(true);
    record();
    const double before = w->ScaleFac();
    drag(40, 10, 40, 60);
    EXPECT_DOUBLE_EQ(w->ScaleFac(), before);
    EXPECT_TRUE(recorded().isEmpty());
    EXPECT_EQ(screen.drawMode(), 13);
}

TEST_F(CanvasTest, ZoomWindowFeedbackIsDrawnInInvertMode)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    w->DrawP(true);
    w->Draw2D1_MouseDown1(1, 1, 10, 10);
    screen.clear();
    w->Draw2D1_MouseMove1(1, 1, 20, 20);
    EXPECT_EQ(screen.count(Kind::Line), 4); // nothing drawn yet to erase
    EXPECT_EQ(screen.drawMode(), 6);
    screen.clear();
    w->Draw2D1_MouseMove1(1, 1, 30, 25);
    EXPECT_EQ(screen.count(Kind::Line), 8); // the old rectangle again, then the new one
}

TEST_F(CanvasTest, AClickOnAZoomedViewRecordsTheView)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    record();
    w->ScaleFac() = 1;
    w->DMovX() = w->DMovY() = 0;
    click(500, 500); // the initial view: nothing
    EXPECT_TRUE(recorded().isEmpty());
    w->DMovX() = 12.5;
    click(500, 500);
    EXPECT_EQ(recorded(), (QStringList{"View,Start,12.5,0,1", "View,End"}));
}

TEST_F(CanvasTest, PanKeepsTheGrabbedPointAndRedrawsOnceForManyMoves)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    w->DrawP(true);
    const double start = w->DMovX();
    w->Draw2D1_MouseDown1(2, 1, 50, 50);
    // two moves before the redraw: the view follows the last one only
    w->Draw2D1_MouseMove1(2, 1, 55, 50);
    w->Draw2D1_MouseMove1(2, 1, 58, 47);
    EXPECT_DOUBLE_EQ(w->DMovX(), start - 8);
    EXPECT_DOUBLE_EQ(w->DMovY(), 50 + 3);
    w->Draw2D1_MouseUp1(2, 1, 58, 47);
    EXPECT_NEAR((d().GetXmin().toDouble() + d().GetXmax().toDouble()) / 2, start - 8, 1e-9);
}

TEST_F(CanvasTest, ReadOutWithTheDeviationOfTheCurrentCurve)
{
    d().InitPSeq();
    for (int i = 1; i <= 20; ++i)
        d().LoadLine(i - 5, -3, 0, 0, 0, 0, i == 17 ? 0.0123 : 0.5, 0, 0);
    d().SetStringProp("EleType", "CRV");
    d().SetBoolProp("Visible", true);
    d().SavePseq("C1");
    d().LoadPseqName("C1");
    w->Draw2D1_MouseMove1(0, 0, 12.3456, -3);
    EXPECT_EQ(w->StatusPanel(2)->text(), "12.346, -3.000 / Dev=0.012 (17)");
    w->StatusBar1_PanelClick(2);
    w->Draw2D1_MouseMove1(0, 0, 12.3456, -3);
    EXPECT_EQ(w->StatusPanel(2)->text(), "12.346, -3.000");
    w->StatusBar1_PanelClick(2);
    addElement("L1", "LIN", 0, 0);
    d().LoadPseqName("L1");
    w->Draw2D1_MouseMove1(0, 0, 1, 2);
    EXPECT_EQ(w->StatusPanel(2)->text(), "1.000, 2.000");
}

TEST_F(CanvasTest, ReadOutInTheUsersNumberFormat)
{
    useLocale("de_DE");
    w->Draw2D1_MouseMove1(0, 0, 1.5, -2.25);
    EXPECT_EQ(w->StatusPanel(2)->text(), "1,500, -2,250");
}

TEST_F(CanvasTest, RubberLineFromTheAnchorErasesItsLastImage)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    w->DrawP(true);
    w->OldX1() = 10;
    w->OldY1() = 10;
    core::PickingPointFlag = true;
    core::PickFirstMoveFlag = true;
    screen.clear();
    w->Draw2D1_MouseMove1(0, 0, 50, 60);
    EXPECT_FALSE(core::PickFirstMoveFlag);
    ASSERT_EQ(screen.count(Kind::Line), 1);
    EXPECT_EQ(screen.records().back().color, 0xFF0000);
    EXPECT_EQ(screen.records().back().style, 2);
    screen.clear();
    w->Draw2D1_MouseMove1(0, 0, 70, 20);
    EXPECT_EQ(screen.count(Kind::Line), 2);
    EXPECT_EQ(screen.drawMode(), 13);
    EXPECT_DOUBLE_EQ(w->OldX2(), 70);
}
