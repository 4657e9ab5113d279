// The layout of the main window in twips and the divider's rules.
#include <gtest/gtest.h>

#include "window/MainLayout.h"

using namespace mainwindow;

TEST(MainLayout, FollowsTheWindowSize)
{
    const MainLayout l = LayoutMain(13500, 10650, kDesignTreeWidth, kDesignDrawLeft, 200, 200);
    EXPECT_DOUBLE_EQ(l.drawing.left, 2400);
    EXPECT_DOUBLE_EQ(l.drawing.top, 1080);
    EXPECT_DOUBLE_EQ(l.drawing.width, 13500 - 2175 - 500);
    EXPECT_DOUBLE_EQ(l.drawing.height, 10650 - 2300);
    EXPECT_DOUBLE_EQ(l.tree.height, 10650 - 6500);
    EXPECT_DOUBLE_EQ(l.chkVisible.top, 10650 - 5200);
    EXPECT_DOUBLE_EQ(l.frameProperties.top, 10650 - 4950);
    EXPECT_DOUBLE_EQ(l.frameDevTols.top, 10650 - 3350);
    EXPECT_DOUBLE_EQ(l.frameProperties.width, kDesignTreeWidth);
    // the vertical bar over the drawing's left edge, the horizontal one along its bottom
    EXPECT_DOUBLE_EQ(l.VS.left, l.drawing.left);
    EXPECT_DOUBLE_EQ(l.VS.height, l.drawing.height - 200);
    EXPECT_DOUBLE_EQ(l.HS.left, l.drawing.left + 200);
    EXPECT_DOUBLE_EQ(l.HS.bottom(), l.drawing.bottom());
    EXPECT_NEAR(l.ScreenFactor, l.drawing.width / l.drawing.height, 1e-6);
}

TEST(MainLayout, SmallWindowIsLaidOutAtTheMinimumSize)
{
    const MainLayout small = LayoutMain(5000, 4000, kDesignTreeWidth, kDesignDrawLeft, 200, 200);
    const MainLayout minimum = LayoutMain(kMinWidth, kMinHeight, kDesignTreeWidth, kDesignDrawLeft, 200, 200);
    EXPECT_DOUBLE_EQ(small.drawing.width, minimum.drawing.width);
    EXPECT_DOUBLE_EQ(small.drawing.height, minimum.drawing.height);
    // each direction on its own
    EXPECT_DOUBLE_EQ(LayoutMain(5000, 12000, 2175, 2400, 200, 200).drawing.height, 12000 - 2300);
}

TEST(Divider, ClampedToHalfTheWidthAndAtLeast2400)
{
    EXPECT_DOUBLE_EQ(ClampDivider(9000, 12000), 6000);
    EXPECT_DOUBLE_EQ(ClampDivider(1000, 12000), 2400);
    EXPECT_DOUBLE_EQ(ClampDivider(3000, 4000), 2400); // narrower than 4800: 2400
    EXPECT_DOUBLE_EQ(ClampDivider(3500, 12000), 3500);
    EXPECT_DOUBLE_EQ(DrawLeftForDivider(3500), 3550);
    EXPECT_DOUBLE_EQ(TreeWidthForDivider(3500), 3300);
}

TEST(Divider, PressStartsAMoveOnlyOnTheStrip)
{
    EXPECT_TRUE(OnDividerStrip(2400 - 50, 2400));
    EXPECT_FALSE(OnDividerStrip(2400 - 10, 2400));
    EXPECT_FALSE(OnDividerStrip(2400 - 150, 2400));
    EXPECT_FALSE(OnDividerStrip(2400 - 20, 2400));
    EXPECT_FALSE(OnDividerStrip(2400 - 120, 2400));
}
