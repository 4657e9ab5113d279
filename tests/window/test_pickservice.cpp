// The pick service other windows call: a real click on the drawing answers the wait, Esc
// cancels it, and the feedback it asked for is undone on cancel.
#include "WindowTest.h"

#include "core/Picker.h"
#include "drawcontrol/DrawField.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

class PickTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
        w->DrawP(true);
    }
    QWidget* field() { return d().drawField(); }
    QPoint centre() { return field()->rect().center(); }
};

TEST_F(PickTest, AClickOnTheDrawingAnswers)
{
    QDialog dialog(w.get());
    dialog.show();
    core::PickRequest r;
    r.prompt = w->DL().GetText("G14");
    r.dialog = &dialog;
    bool hiddenMeanwhile = false;
    QString promptMeanwhile;
    bool busyMeanwhile = false;
    QTimer::singleShot(0, [&] {
        hiddenMeanwhile = !dialog.isVisible();
        promptMeanwhile = w->StatusPanel(1)->text();
        busyMeanwhile = core::PickDialogOpenFlag;
        QTest::mouseClick(field(), Qt::LeftButton, {}, centre());
    });
    const core::PickResult p = w->PickService().PickPosition(r);
    ASSERT_TRUE(p.picked);
    EXPECT_FALSE(p.shiftHeld);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(promptMeanwhile.startsWith("Click a position"));
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(core::PickDialogOpenFlag);
    // the centre of the drawing is the centre of the view, to the field's 2-pixel border
    const double pixel = d().GetXScale() / field()->width();
    EXPECT_NEAR(p.x, w->DMovX(), 4 * pixel);
    EXPECT_NEAR(p.y, w->DMovY(), 4 * pixel);
    EXPECT_EQ(p.z, 0);
    EXPECT_DOUBLE_EQ(p.planeX, p.x);
    EXPECT_EQ(w->ActiveName(), QString()); // the click took a position, no element
}

TEST_F(PickTest, EscCancels)
{
    core::PickX = 123;
    QTimer::singleShot(0, [&] { QTest::keyClick(field(), Qt::Key_Escape); });
    const core::PickResult p = w->PickService().PickPosition({});
    EXPECT_FALSE(p.picked);
    EXPECT_EQ(core::PickX, 123);
    EXPECT_TRUE(core::PickDoneFlag);
    EXPECT_FALSE(core::PickDialogOpenFlag);
}

TEST_F(PickTest, CancelledLabelGoesBackWhereItWas)
{
    addElement("D1", "DIM", 10, 20);
    ASSERT_TRUE(d().LoadPseqName("D1"));
    core::PickRequest r;
    r.feedback = core::PickFeedback::Label;
    QTimer::singleShot(0, [&] {
        w->Draw2D1_MouseMove1(0, 0, 40, 40); // the label follows the mouse
        w->Draw2D1_MouseMove1(0, 0, 50, 60);
        QTest::keyClick(field(), Qt::Key_Escape);
    });
    EXPECT_FALSE(w->PickService().PickPosition(r).picked);
    ASSERT_TRUE(d().LoadPseqName("D1"));
    EXPECT_EQ(d().GetDoubleProp("X"), 10);
    EXPECT_EQ(d().GetDoubleProp("Y"), 20);
    EXPECT_FALSE(core::PlacingLabelFlag);
}

TEST_F(PickTest, LabelFollowsTheMouseToTheRelease)
{
    addElement("D1", "DIM", 10, 20);
    ASSERT_TRUE(d().LoadPseqName("D1"));
    core::PickRequest r;
    r.feedback = core::PickFeedback::Label;
    QTimer::singleShot(0, [&] {
        w->Draw2D1_MouseMove1(0, 0, 40, 45);
        w->Draw2D1_MouseUp1(1, 0, 40, 45);
    });
    const core::PickResult p = w->PickService().PickPosition(r);
    ASSERT_TRUE(p.picked);
    EXPECT_EQ(p.x, 40);
    ASSERT_TRUE(d().LoadPseqName("D1"));
    EXPECT_EQ(d().GetDoubleProp("X"), 40);
    EXPECT_EQ(d().GetDoubleProp("Y"), 45);
}

TEST_F(PickTest, ReleaseWithShiftEndsTheWaitWithThePreviousPosition)
{
    core::PickX = 1, core::PickY = 2;
    QTimer::singleShot(0, [&] { w->Draw2D1_MouseUp1(1, 1, 70, 70); });
    const core::PickResult p = w->PickService().PickPosition({});
    ASSERT_TRUE(p.picked);
    EXPECT_TRUE(p.shiftHeld);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
}

TEST_F(PickTest, NearestElementOfTheAllowedKinds)
{
    addElement("P1", "PNT", 30, 30);
    addElement("CIR1", "CIR", 31, 31, 0, 4);
    QTimer::singleShot(0, [&] { w->Draw2D1_MouseUp1(1, 0, 30, 30.5); });
    EXPECT_EQ(w->PickService().PickNearestElement({}, true, true, true, true, true), 2);
    EXPECT_EQ(d().GetPSeqName(), "P1");
    QTimer::singleShot(0, [&] { w->Draw2D1_MouseUp1(1, 0, 30, 30.5); });
    EXPECT_EQ(w->PickService().PickNearestElement({}, false, false, true, false, false), 3);
    QTimer::singleShot(0, [&] { QTest::keyClick(field(), Qt::Key_Escape); });
    EXPECT_EQ(w->PickService().PickNearestElement({}, true, true, true, true, true), 0);
}

TEST_F(PickTest, RefusedWhileAMacroPlaysUnattended)
{
    core::MacroRunningFlag = true;
    EXPECT_FALSE(w->PickService().PickPosition({}).picked);
}
