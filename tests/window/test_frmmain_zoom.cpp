// View commands: zoom to an element, zoom in and out, set scale, the work plane.
#include "WindowTest.h"

#include <QAction>

class ZoomTest : public RecordedWindowTest {
protected:
    double centreX() { return (d().GetXmin().toDouble() + d().GetXmax().toDouble()) / 2; }
    double centreY() { return (d().GetYmin().toDouble() + d().GetYmax().toDouble()) / 2; }
};

TEST_F(ZoomTest, ToAPointCentresItAndShowsATenthMore)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    addElement("P1", "PNT", 30, 70);
    w->DrawP(true);
    const double scale = w->ScaleFac();
    w->ZoomToElement("P1");
    EXPECT_NEAR(w->ScaleFac(), scale * 1.1, 1e-12);
    EXPECT_NEAR(centreX(), 30, 1e-9);
    EXPECT_NEAR(centreY(), 70, 1e-9);
}

TEST_F(ZoomTest, ToACircleLeavesAWindowElevenUnitsWide)
{
    addCurve("C1", {{0, 0, 0}, {100, 100, 0}});
    addElement("CIR1", "CIR", 50, -20, 0, 10);
    w->DrawP(true);
    w->ZoomToElement("CIR1");
    EXPECT_NEAR(d().GetXScale(), 11, 1e-9);
    EXPECT_NEAR(centreX(), 50, 1e-9);
    EXPECT_NEAR(centreY(), -20, 1e-9);
}

TEST_F(ZoomTest, ToAFlatCurveFillsTheWidth)
{
    addCurve("Flat", {{10, 3, 0}, {50, 3, 0}});
    w->DrawP(true);
    w->ZoomToElement("Flat");
    EXPECT_NEAR(d().GetXScale(), 44, 1e-6);
    EXPECT_NEAR(centreY(), 3, 1e-6);
}

TEST_F(ZoomTest, ToAMissingElementSaysSoAndKeepsTheView)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    w->DrawP(true);
    const double scale = w->ScaleFac();
    w->ZoomToElement("C2");
    EXPECT_DOUBLE_EQ(w->ScaleFac(), scale);
    EXPECT_TRUE(recorder->lastPrompt().contains("C2"));
}

TEST_F(ZoomTest, ZoomInAndOutAreRecorded)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    record();
    w->mnuScreenZoomP_Click();
    w->mnuScreenZoomM_Click();
    EXPECT_NEAR(w->ScaleFac(), 0.99, 1e-12);
    w->mnuScreenZoomExtents_Click();
    EXPECT_EQ(recorded(), (QStringList{"ZoomInOut,Start,0.9", "ZoomInOut,End", "ZoomInOut,Start,1.1",
                                       "ZoomInOut,End", "ViewAdjust,Start", "ViewAdjust,End"}));
}

TEST_F(ZoomTest, SetScaleMakesAUnitTwoMillimetresAndIgnoresOtherAnswers)
{
    addCurve("C1", {{0, 0, 0}, {10, 10, 0}});
    w->DrawP(true);
    recorder->queueInput("2");
    w->mnuScreenSetScale_Click();
    const double width = d().width() * d().TwipsPerPixelX();
    EXPECT_NEAR(width * 0.95 / w->GetTwipsPerMM() / d().GetXScale(), 2, 1e-9);
    const double scale = w->ScaleFac();
    for (const char* answer : {"abc", "", "0", "-2"}) {
        recorder->queueInput(answer);
        w->mnuScreenSetScale_Click();
        EXPECT_DOUBLE_EQ(w->ScaleFac(), scale) << answer;
    }
}

TEST_F(ZoomTest, WorkPlaneFromTheMenuAndTheToolbar)
{
    addCurve("C1", {{0, 3, 0}, {0, 5, 10}});
    record();
    w->MenuEntry("mnuScreenWPlaneYZ")->trigger();
    EXPECT_EQ(core::CurrentWorkPlane, "YZ");
    EXPECT_TRUE(w->MenuEntry("mnuScreenWPlaneYZ")->isChecked());
    EXPECT_FALSE(w->MenuEntry("mnuScreenWPlaneXY")->isChecked());
    EXPECT_TRUE(w->ToolbarButton(1, 11)->isChecked());
    EXPECT_FALSE(w->ToolbarButton(1, 10)->isChecked());
    EXPECT_DOUBLE_EQ(w->DMovX(), 4); // automatic zoom in Y and Z
    EXPECT_DOUBLE_EQ(w->DMovY(), 5);
    EXPECT_EQ(recorded(), (QStringList{"WorkPlane,Start,YZ", "WorkPlane,End"}));
    // a toolbar button clicked twice stays the one pressed
    w->ToolbarButton(1, 10)->trigger();
    w->ToolbarButton(1, 10)->trigger();
    EXPECT_TRUE(w->ToolbarButton(1, 10)->isChecked());
    EXPECT_FALSE(w->ToolbarButton(1, 11)->isChecked());
    EXPECT_EQ(core::CurrentWorkPlane, "XY");
}

TEST_F(ZoomTest, AutoWorkPlaneLiesAcrossTheSmallestRange)
{
    const struct {
        double dx, dy, dz;
        const char* plane;
    } cases[] = {{5, 5, 5, "XY"}, {1, 5, 5, "YZ"}, {5, 1, 5, "ZX"}, {1, 1, 5, "YZ"}};
    for (const auto& c : cases) {
        d().InitPSeq();
        d().LoadLine(0, 0, 0, 0, 0, 0, 0, 0, 0);
        d().LoadLine(c.dx, c.dy, c.dz, 0, 0, 0, 0, 0, 0);
        w->AutoWorkPlane();
        EXPECT_EQ(core::CurrentWorkPlane, QString::fromLatin1(c.plane));
        const int button = c.plane == QLatin1String("XY") ? 10 : c.plane == QLatin1String("YZ") ? 11 : 12;
        EXPECT_TRUE(w->ToolbarButton(1, button)->isChecked()) << c.plane;
        EXPECT_TRUE(w->MenuEntry(QStringLiteral("mnuScreenWPlane") + c.plane)->isChecked()) << c.plane;
    }
    d().InitPSeq(); // no points: nothing happens
    core::CurrentWorkPlane = "ZX";
    w->AutoWorkPlane();
    EXPECT_EQ(core::CurrentWorkPlane, "ZX");
}
