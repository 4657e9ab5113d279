// The list of point numbers: runs added in either order, inversion, clearing, and which
// changes tell the dialog that the user clicked.
#include "ZolvaneTest.h"

#include "core/PointNumberList.h"

#include <QItemSelectionModel>

namespace {

using PointNumberListTest = ZolvaneTest;

TEST_F(PointNumberListTest, RunsAddInvertAndClear)
{
    core::PointNumberList list;
    list.setPointCount(10);
    EXPECT_EQ(list.model()->rowCount(), 10);
    EXPECT_EQ(list.model()->index(9, 0).data().toString(), QStringLiteral("10")) << "row r shows point r + 1";

    struct Step {
        const char* what;
        int first, last;
        std::vector<int> expected;
    };
    const Step steps[] = {
        {"corners in reverse order", 5, 3, {3, 4, 5}},
        {"a second run adds", 8, 8, {3, 4, 5, 8}},
        {"an overlapping run keeps each point once", 4, 6, {3, 4, 5, 6, 8}},
        {"a run past the end is cut", 9, 40, {3, 4, 5, 6, 8, 9, 10}},
        {"a run wholly outside changes nothing", 11, 20, {3, 4, 5, 6, 8, 9, 10}},
    };
    for (const Step& s : steps) {
        list.selectPoints(s.first, s.last);
        EXPECT_EQ(list.selectedPoints(), s.expected) << s.what;
        EXPECT_EQ(list.selectedCount(), static_cast<int>(s.expected.size())) << s.what;
    }
    list.invertSelection();
    EXPECT_EQ(list.selectedPoints(), (std::vector<int>{1, 2, 7}));
    list.clearSelectionOfAll();
    EXPECT_EQ(list.selectedCount(), 0);
    list.selectPoints(2, 2);
    list.setPointCount(4);
    EXPECT_EQ(list.selectedCount(), 0) << "a new count starts without a selection";
}

TEST_F(PointNumberListTest, OnlyTheUsersClicksAreSignalled)
{
    core::PointNumberList list;
    list.setPointCount(5);
    int signalled = 0;
    QObject::connect(&list, &core::PointNumberList::userSelectionChanged, [&signalled] { ++signalled; });
    list.selectPoints(1, 3);
    list.invertSelection();
    list.clearSelectionOfAll();
    EXPECT_EQ(signalled, 0);
    // A Ctrl-click as the view makes it.
    list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Toggle);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(list.selectedPoints(), std::vector<int>{3});
}

TEST_F(PointNumberListTest, AMillionPointsSelectAndInvertAsRanges)
{
    core::PointNumberList list;
    list.setPointCount(1000000);
    list.selectPoints(3, 999990);
    list.selectPoints(999995, 999995);
    EXPECT_EQ(list.selectedCount(), 999989);
    list.invertSelection();
    const std::vector<int> left = list.selectedPoints();
    EXPECT_EQ(left, (std::vector<int>{1, 2, 999991, 999992, 999993, 999994, 999996, 999997, 999998, 999999, 1000000}));
    EXPECT_LE(list.selectionModel()->selection().size(), 3) << "the selection is kept as ranges";
}

} // namespace
