// The point grid model and its bulk commands: cells as the store's grid filler writes them,
// values kept whole, the row commands and the tolerance transition against hand-worked values.
#include "EditorTest.h"

#include "drawcontrol/FlexGrid.h"
#include "drawcontrol/PSeq.h"
#include "editors/GridCommands.h"
#include "editors/PointGridModel.h"

#include <vector>

namespace {

// A plain table the store's grid filler writes into.
class TableFlexGrid : public plotwerk::FlexGrid {
public:
    TableFlexGrid(int rows, int cols) : cells_(static_cast<size_t>(rows), std::vector<QString>(static_cast<size_t>(cols))) {}
    int Row() const override { return row_; }
    void SetRow(int row) override { row_ = row; }
    int Col() const override { return col_; }
    void SetCol(int col) override { col_ = col; }
    QString Text() const override { return TextMatrix(row_, col_); }
    void SetText(const QString& text) override { SetTextMatrix(row_, col_, text); }
    QString TextMatrix(int row, int col) const override { return cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)); }
    void SetTextMatrix(int row, int col, const QString& text) override
    {
        cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)) = text;
    }

private:
    std::vector<std::vector<QString>> cells_;
    int row_ = 0, col_ = 0;
};

class PointGridTest : public EditorTest {
protected:
    // A curve of n points: x = k, y = 10 k, the other values from k as well.
    void loadGridCurve(int n)
    {
        element = plotwerk::PSeq();
        for (int k = 1; k <= n; ++k) {
            plotwerk::Point& p = element.Add(k, 10.0 * k, 0.5, 0, 1, 0, 0.001 * k, 0.05, -0.05);
            p.a = 100 + k;
        }
        grid.Load(element);
    }
    QStringList gridColumn(int col) const
    {
        QStringList texts;
        for (int r = 1; r <= grid.Points(); ++r)
            texts << grid.CellText(r, col);
        return texts;
    }

    plotwerk::PSeq element;
    editors::PointGridModel grid;
};

TEST_F(PointGridTest, CellsAreTheTextsOfTheStoresGridFiller)
{
    useLocale(QStringLiteral("de_DE"));
    d.InitPSeq();
    d.LoadLine(1.23456789, -0.00004, 12345.6, 0.6, 0.8, 0, -0.01234, 0.02, -0.02);
    d.LoadLine(0, 1, 2, 3, 4, 5, 6, 7, 8);
    d.SavePseq(QStringLiteral("C1"));
    d.LoadPseqName(QStringLiteral("C1"));
    TableFlexGrid flex(3, 10);
    d.FillFlexGrid(flex);
    grid.Load(*d.GetPSeq());
    ASSERT_EQ(grid.Points(), 2);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(grid.headerData(c, Qt::Horizontal).toString(), flex.TextMatrix(0, c));
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(grid.CellText(r, c), flex.TextMatrix(r, c)) << r << "," << c;
    }
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("1,2346"));
}

TEST_F(PointGridTest, StartWithThisLineRotatesAndRenumbers)
{
    struct Case {
        int row;
        QStringList xs, numbers;
    } cases[] = {
        {3, {"3.0000", "4.0000", "5.0000", "1.0000", "2.0000"}, {"1", "2", "3", "5", "6"}},
        {1, {"1.0000", "2.0000", "3.0000", "4.0000", "5.0000"}, {"1", "2", "3", "4", "5"}},
        {5, {"5.0000", "1.0000", "2.0000", "3.0000", "4.0000"}, {"1", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadGridCurve(5);
        grid.StartWithRow(c.row);
        EXPECT_EQ(gridColumn(1), c.xs);
        EXPECT_EQ(gridColumn(0), c.numbers);
    }
}

TEST_F(PointGridTest, RowCommandsKeepOneRowAndAddZeroRows)
{
    loadGridCurve(5);
    grid.RemoveRows(1, 5);
    EXPECT_EQ(gridColumn(1), QStringList{QStringLiteral("1.0000")}) << "the first row stays";
    grid.RemoveRows(1, 1);
    EXPECT_EQ(grid.Points(), 1);
    loadGridCurve(5);
    grid.RemoveRows(2, 3);
    EXPECT_EQ(gridColumn(0), (QStringList{"0001", "0004", "0005"}));

    loadGridCurve(56);
    grid.AppendZeroRow();
    ASSERT_EQ(grid.Points(), 57);
    EXPECT_EQ(grid.CellText(57, 0), QStringLiteral("57"));
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(grid.CellText(57, c), QStringLiteral("0.0000"));
    plotwerk::PSeq stored;
    ASSERT_TRUE(grid.Store(stored));
    ASSERT_EQ(stored.Count(), 57);
    EXPECT_EQ(stored.Item(56).a, 156.0) << "a kept row keeps its extra value";
    EXPECT_EQ(stored.Item(57).a, 0.0);
    EXPECT_EQ(stored.Item(57).x, 0.0);
}

TEST_F(PointGridTest, StoreKeepsEveryValueWholeAndRefusesText)
{
    element = plotwerk::PSeq();
    element.Add(1.23456789, 2.3456789, 3.456789, 0.123456789, 0.2345678, 0.3456789, 0.00123456, 0.0123456, -0.0123456)
        .a = 7.5;
    grid.Load(element);
    plotwerk::PSeq stored;
    ASSERT_TRUE(grid.Store(stored));
    const plotwerk::Point& p = stored.Item(1);
    EXPECT_EQ(p.x, 1.23456789);
    EXPECT_EQ(p.w, 0.3456789);
    EXPECT_EQ(p.d, 0.00123456);
    EXPECT_EQ(p.LT, -0.0123456);
    EXPECT_EQ(p.a, 7.5);

    // "Set Field": a number whole, shown in four decimals; a text is refused at storing.
    editors::WriteAnswerToRows(grid, 1, 1, 7, QStringLiteral("0.123456"));
    EXPECT_EQ(grid.CellText(1, 7), QStringLiteral("0.1235"));
    ASSERT_TRUE(grid.Store(stored));
    EXPECT_EQ(stored.Item(1).d, 0.123456);
    editors::WriteAnswerToRows(grid, 1, 1, 2, QStringLiteral("abc"));
    EXPECT_EQ(grid.CellText(1, 2), QStringLiteral("abc"));
    int badRow = 0, badCol = 0;
    EXPECT_FALSE(grid.Store(stored, &badRow, &badCol));
    EXPECT_EQ(badRow, 1);
    EXPECT_EQ(badCol, 2);
    EXPECT_EQ(stored.Item(1).d, 0.123456) << "a refused grid leaves the element";
}

TEST_F(PointGridTest, TolTransitionFollowsThePathLength)
{
    // Four evenly spaced points: the UT values step by a third of the difference.
    element = plotwerk::PSeq();
    for (int k = 0; k < 4; ++k)
        element.Add(3.0 * k, 4.0 * k, 0, 0, 0, 0, 0, k == 3 ? 0.4 : 0.1, k == 3 ? -0.1 : -0.4);
    struct Case {
        int col, colSel;
        bool ut, lt;
    } cases[] = {{8, 8, true, false}, {9, 9, false, true}, {1, 3, true, true}, {8, 9, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col * 10 + c.colSel);
        grid.Load(element);
        ASSERT_TRUE(editors::TolTransition(grid, 4, 1, editors::TolTransitionMode(c.col, c.colSel)));
        plotwerk::PSeq stored;
        ASSERT_TRUE(grid.Store(stored));
        const double d = 0.3;
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(stored.Item(k + 1).UT, c.ut ? 0.1 + d * k / 3 : (k == 3 ? 0.4 : 0.1), 1e-15);
            EXPECT_NEAR(stored.Item(k + 1).LT, c.lt ? -0.4 + d * k / 3 : (k == 3 ? -0.1 : -0.4), 1e-15);
        }
    }
    // Uneven spacing: t is the length so far over the whole length (1, 2 and 3 of 6).
    element = plotwerk::PSeq();
    for (double x : {0.0, 1.0, 3.0, 6.0})
        element.Add(x, 0, 0, 0, 0, 0, 0, x == 6.0 ? 0.6 : 0.0, 0);
    grid.Load(element);
    ASSERT_TRUE(editors::TolTransition(grid, 1, 4, QStringLiteral("UT")));
    EXPECT_EQ(grid.CellText(2, 8), QStringLiteral("0.1000"));
    EXPECT_EQ(grid.CellText(3, 8), QStringLiteral("0.3000"));

    // Fewer than four rows, or points that coincide: nothing changes.
    EXPECT_FALSE(editors::TolTransition(grid, 1, 3, QStringLiteral("BOTH")));
    element = plotwerk::PSeq();
    for (int k = 0; k < 4; ++k)
        element.Add(1, 1, 1, 0, 0, 0, 0, 0.1 * k, 0);
    grid.Load(element);
    EXPECT_FALSE(editors::TolTransition(grid, 1, 4, QStringLiteral("BOTH")));
    EXPECT_EQ(grid.CellText(2, 8), QStringLiteral("0.1000"));
}

} // namespace
