// The status bar panels and the switch of the deviation read-out.
#include "WindowTest.h"

#include <QLabel>

class StatusTest : public WindowTest {};

TEST_F(StatusTest, EmptyDocument)
{
    w->MainStatusUpdate();
    EXPECT_EQ(w->StatusPanel(1)->text(), QString());
    EXPECT_EQ(w->StatusPanel(4)->text(), QString());
    EXPECT_EQ(w->StatusPanel(3)->text(), "XY");
    EXPECT_TRUE(w->StatusPanel(5)->text().startsWith("Magnification "));
    EXPECT_TRUE(w->StatusPanel(5)->text().endsWith("x (0.000,0.000,1.000)"));
}

TEST_F(StatusTest, DeviationRangeOfTheCurrentCurve)
{
    d().InitPSeq();
    for (double dev : {0.01, -0.012, 0.034, 0.0})
        d().LoadLine(0, 0, 0, 0, 0, 0, dev, 0, 0);
    d().SetStringProp("EleType", "CRV");
    d().SetBoolProp("Visible", true);
    d().SavePseq("C1");
    d().LoadPseqName("C1");
    w->MainStatusUpdate();
    EXPECT_EQ(w->StatusPanel(1)->text(), "Dev. range : 0.046 (Max: 0.034, Min:-0.012)");
    EXPECT_EQ(w->StatusPanel(4)->text(), "C1 (4 points)");
    core::AppSettings.Decimals = 0;
    w->MainStatusUpdate();
    EXPECT_EQ(w->StatusPanel(1)->text(), "Dev. range : 0. (Max: 0., Min:0.)");
    useLocale("de_DE");
    core::AppSettings.Decimals = 3;
    w->MainStatusUpdate();
    EXPECT_EQ(w->StatusPanel(1)->text(), "Dev. range : 0,046 (Max: 0,034, Min:-0,012)");
}

TEST_F(StatusTest, OnePointShowsZeros)
{
    addCurve("C1", {{0, 0, 0}}, 0.5);
    d().LoadPseqName("C1");
    w->MainStatusUpdate();
    EXPECT_EQ(w->StatusPanel(1)->text(), "Dev. range : 0.000 (Max: 0.000, Min:0.000)");
}

TEST_F(StatusTest, PanelTwoSwitchesTheDeviationReadOut)
{
    ASSERT_TRUE(core::ShowCurrentDevFlag);
    QTest::mouseClick(w->StatusPanel(2), Qt::LeftButton);
    EXPECT_FALSE(core::ShowCurrentDevFlag);
    EXPECT_EQ(w->StatusPanel(2)->frameShadow(), QFrame::Raised);
    w->StatusBar1_PanelClick(3); // other panels do nothing
    EXPECT_FALSE(core::ShowCurrentDevFlag);
    QTest::mouseClick(w->StatusPanel(2), Qt::LeftButton);
    EXPECT_TRUE(core::ShowCurrentDevFlag);
    EXPECT_EQ(w->StatusPanel(2)->frameShadow(), QFrame::Sunken);
}
