// The axis settings of the run's saved views by axis mode, with the division of mode 1 worked
// out by hand (halves go to the even neighbour).
#include "airfoil/AirfoilRunViews.h"

#include <gtest/gtest.h>

TEST(AirfoilRunViewAxes, SettingsByAxisMode)
{
    airfoil::RunAxisSettings kept;
    kept.ShowAxis = true, kept.AutoAxis = false;
    kept.XOri = 3, kept.YOri = 4, kept.XDiv = 7, kept.YDiv = 8;
    struct Case {
        int mode;
        double width;
        bool roundWidthFirst;
        bool show, autoAxis;
        double ori, div;   // the same on both axes; NaN: kept
    } const cases[] = {
        {1, 45, false, true, false, 0, 4},     // 4.5 goes to the even 4
        {1, 55, false, true, false, 0, 6},     // 5.5 goes to the even 6
        {1, 5, false, true, false, 0, 0},
        {1, 45, true, true, false, 0, 4.5},    // the width is rounded first
        {1, 44.5, true, true, false, 0, 4.4},  // 44.5 goes to the even 44
        {0, 45, false, true, true, -10000, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width << " " << c.roundWidthFirst);
        const airfoil::RunAxisSettings a = airfoil::RunViewAxes(kept, c.mode, c.width, c.roundWidthFirst);
        EXPECT_EQ(a.ShowAxis, c.show);
        EXPECT_EQ(a.AutoAxis, c.autoAxis);
        EXPECT_EQ(a.XOri, c.ori);
        EXPECT_EQ(a.YOri, c.ori);
        EXPECT_DOUBLE_EQ(a.XDiv, std::isnan(c.div) ? 7 : c.div);
        EXPECT_DOUBLE_EQ(a.YDiv, std::isnan(c.div) ? 8 : c.div);
    }
    const airfoil::RunAxisSettings off = airfoil::RunViewAxes(kept, 2, 45, false);
    EXPECT_FALSE(off.ShowAxis);
    EXPECT_EQ(off.AutoAxis, false);
    EXPECT_EQ(off.XOri, 3);
    EXPECT_EQ(off.XDiv, 7);
}
