// Scan geometry, approach detection and material side of direct measuring, checked against
// the operator's table of planes and directions typed out row by row.
#include "measuring/DirectMeasureGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using directmeasure::Vec3;

struct DirectScanRow {
    int plane, approach;
    const char* approachText;
    Vec3 start;
    const char* dir0;
    const char* dir1;
    int movedAxis;
    double step;
};

TEST(DirectMeasureGeometry, ScanTableOfEveryPlaneAndApproach)
{
    const DirectScanRow rows[] = {
        {0, 0, "-X", {1, 0, 0}, "+Y", "-Y", 1, 1},   {0, 1, "+X", {-1, 0, 0}, "+Y", "-Y", 1, 1},
        {0, 2, "-Y", {0, 1, 0}, "+X", "-X", 0, 1},   {0, 3, "+Y", {0, -1, 0}, "+X", "-X", 0, 1},
        {1, 0, "-Y", {0, 1, 0}, "+Z", "-Z", 2, 0.5}, {1, 1, "+Y", {0, -1, 0}, "+Z", "-Z", 2, 0.5},
        {1, 2, "-Z", {0, 0, 1}, "+Y", "-Y", 1, 0.5}, {1, 3, "+Z", {0, 0, -1}, "+Y", "-Y", 1, 0.5},
        {2, 0, "-Z", {0, 0, 1}, "+X", "-X", 0, 0.5}, {2, 1, "+Z", {0, 0, -1}, "+X", "-X", 0, 0.5},
        {2, 2, "-X", {1, 0, 0}, "+Z", "-Z", 2, 0.5}, {2, 3, "+X", {-1, 0, 0}, "+Z", "-Z", 2, 0.5},
    };
    const Vec3 last{3, -4, 7};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.plane) + " " + r.approachText);
        EXPECT_STREQ(directmeasure::ApproachItems(r.plane)[std::size_t(r.approach)], r.approachText);
        const auto items = directmeasure::ScanDirectionItems(r.plane, r.approach);
        EXPECT_STREQ(items[0], r.dir0);
        EXPECT_STREQ(items[1], r.dir1);
        for (int d = 0; d < 2; ++d) {
            const auto g = directmeasure::ScanStart(r.plane, r.approach, d, last);
            EXPECT_EQ(g.startVector, r.start);
            Vec3 expected = last;
            expected[std::size_t(r.movedAxis)] += (d == 0 ? 1 : -1) * r.step;
            EXPECT_EQ(g.directionPoint, expected);
        }
    }
}

TEST(DirectMeasureGeometry, ApproachDirectionTakesTheLargestMoveEarlierAxisOnTies)
{
    const struct { const char* what; Vec3 p, q; int index; } cases[] = {
        {"no move gives -X", {1, 1, 1}, {1, 1, 1}, 1},
        {"+X move", {5, 0, 0}, {4, 0.5, 0}, 0},
        {"-Y move", {0, -2, 0}, {0, 0, 1}, 3},
        {"+Z move", {0, 0, 3}, {0.5, -0.5, 0}, 4},
        {"|dX| = |dY| > |dZ| keeps X", {-1, 1, 0.5}, {0, 0, 0}, 1},
        {"|dY| = |dZ| keeps Y", {0, 2, -2}, {0, 0, 0}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(directmeasure::ApproachDirection(c.p, c.q), c.index) << c.what;
}

TEST(DirectMeasureGeometry, PointMovesByRadiusAndMaterialLetters)
{
    const Vec3 p{1, 2, 3};
    const Vec3 moved[6] = {{1.5, 2, 3}, {0.5, 2, 3}, {1, 2.5, 3}, {1, 1.5, 3}, {1, 2, 3.5}, {1, 2, 2.5}};
    for (int d = 0; d < 6; ++d) EXPECT_EQ(directmeasure::MoveAlong(p, d, 0.5), moved[d]) << d;
    EXPECT_EQ(directmeasure::MoveAlong(p, 6, 0.5), p);

    const char letters[4][2] = {{'R', 'L'}, {'L', 'R'}, {'L', 'R'}, {'R', 'L'}};
    for (int a = 0; a < 4; ++a)
        for (int d = 0; d < 2; ++d) EXPECT_EQ(directmeasure::MaterialLetter(a, d), letters[a][d]) << a << d;
}

} // namespace
