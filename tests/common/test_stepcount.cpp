// Runs of stepped values: counted from (end - start) / step, so a run whose steps do not add up
// exactly in floating point still reaches its end value.
#include <gtest/gtest.h>

#include "common/geometry/StepCount.h"

#include <limits>

TEST(StepCount, EndReachedWithinRoundingIsCounted)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double start, end, step, count;
    } cases[] = {
        {"0 to 0.3 by 0.1: the running sum passes 0.3", 0, 0.3, 0.1, 4},
        {"0 to 1 by 0.1", 0, 1, 0.1, 11},
        {"start far from 0", 100.1, 100.4, 0.1, 4},
        {"negative angles", -0.3, 0, 0.1, 4},
        {"whole steps, end included", 0, 90, 45, 3},
        {"the end is not a whole number of steps away", 0, 100, 45, 3},
        {"just short of the end by more than rounding", 0, 0.29999, 0.1, 3},
        {"start equals end", 5, 5, 1, 1},
        {"end below start", 10, 5, 1, 0},
        {"step 0", 0, 1, 0, 0},
        {"negative step", 0, 1, -0.1, 0},
        {"end not finite", 0, inf, 1, 0},
        {"many steps", 0, 1e12, 1, 1e12 + 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geom::StepCount(c.start, c.end, c.step), c.count) << c.what;
}

TEST(StepCount, ValuesAreStartPlusWholeSteps)
{
    // The fourth value of 0 by 0.1 is 3 * 0.1, within one rounding of 0.3 (the sum
    // 0.1 + 0.1 + 0.1 is 0.30000000000000004 as well, but keeps adding its errors).
    EXPECT_DOUBLE_EQ(geom::StepValue(0, 0.1, 3), 0.3);
    double sum = 0;
    for (int k = 0; k < 1000; ++k)
        sum += 0.001;
    EXPECT_NE(sum, 1.0) << "the running sum drifts";
    EXPECT_EQ(geom::StepValue(0, 0.001, 1000), 1.0);
}
