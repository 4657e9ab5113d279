// Point fields from expressions (GENPTS) and the point table written into a grid.
#include "ZolvaneTest.h"

#include "Draw2D.h"
#include "ElementStore.h"
#include "FlexGrid.h"
#include "StoreTestHelpers.h"

#include <array>
#include <stdexcept>
#include <vector>

using plotwerk::ElementStore;
using plotwerk::Point;

namespace {

// A grid of fixed size that records its cells and current cell.
class FakeGrid : public plotwerk::FlexGrid {
public:
    FakeGrid(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows * cols)) {}

    int Row() const override { return row_; }
    void SetRow(int row) override { row_ = checkRow(row); }
    int Col() const override { return col_; }
    void SetCol(int col) override { col_ = checkCol(col); }
    QString Text() const override { return TextMatrix(row_, col_); }
    void SetText(const QString& text) override { SetTextMatrix(row_, col_, text); }
    QString TextMatrix(int row, int col) const override { return cells_[index(row, col)]; }
    void SetTextMatrix(int row, int col, const QString& text) override { cells_[index(row, col)] = text; }

    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 0; c < cols_; ++c)
            out << TextMatrix(row, c);
        return out;
    }

private:
    int checkRow(int row) const
    {
        if (row < 0 || row >= rows_)
            throw std::out_of_range("row outside the grid");
        return row;
    }
    int checkCol(int col) const
    {
        if (col < 0 || col >= cols_)
            throw std::out_of_range("column outside the grid");
        return col;
    }
    size_t index(int row, int col) const { return static_cast<size_t>(checkRow(row) * cols_ + checkCol(col)); }

    int rows_, cols_;
    int row_ = -1, col_ = -1;
    std::vector<QString> cells_;
};

std::array<double, 9> fields(const Point& p) { return {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT}; }

class GenPtsTest : public ZolvaneTest {
protected:
    ElementStore store;

    // Two points whose nine fields all differ, saved as "C" and made current.
    void loadCurve()
    {
        storetest::loadPoints(store, {{1, 2, 3, 0.1, 0.2, 0.3, 0.01, 0.05, -0.05},
                                      {4, 5, 6, 0.4, 0.5, 0.6, -0.02, 0.07, -0.03}});
        store.SavePseq(QStringLiteral("C"));
        ASSERT_TRUE(store.LoadPseqName(QStringLiteral("C")));
    }
    std::vector<std::array<double, 9>> allFields() const
    {
        std::vector<std::array<double, 9>> out;
        for (const Point& p : const_cast<ElementStore&>(store).GetPSeq()->points())
            out.push_back(fields(p));
        return out;
    }
};

TEST_F(GenPtsTest, EachCodeWritesItsFieldFromThePointsOwnValues)
{
    for (int icode = 0; icode <= 8; ++icode) {
        loadCurve();
        const auto before = allFields();
        QString failure = QStringLiteral("untouched");
        // Every bound name once, so a wrong binding or a field written too early shows.
        ASSERT_TRUE(store.GENPTS(icode, QStringLiteral("X+10*Y+100*Z+I+J+K+D+UT+LT+1000*N"), &failure));
        EXPECT_EQ(failure, QStringLiteral("untouched"));
        const auto after = allFields();
        for (size_t i = 0; i < before.size(); ++i) {
            const auto& b = before[i];
            double expected = 1000.0 * static_cast<double>(i + 1);
            expected += b[0] + 10 * b[1] + 100 * b[2] + b[3] + b[4] + b[5] + b[6] + b[7] + b[8];
            for (size_t f = 0; f < 9; ++f) {
                if (static_cast<int>(f) == icode)
                    EXPECT_NEAR(after[i][f], expected, 1e-12) << "code " << icode << " point " << i + 1;
                else
                    EXPECT_EQ(after[i][f], b[f]) << "code " << icode << " field " << f;
            }
        }
    }
}

TEST_F(GenPtsTest, ExamplesOfTheFormulaTool)
{
    storetest::loadPoints(store, {{1, 0, 0}, {3, 0, 0}});
    ASSERT_TRUE(store.GENPTS(2, QStringLiteral("X*2+N")));
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("z")), 3.0);
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("z")), 8.0);

    storetest::loadPoints(store, {{3.14159265358979 / 2, 0, 0}});
    ASSERT_TRUE(store.GENPTS(1, QStringLiteral("sin(X)")));
    EXPECT_NEAR(store.GetValueFromLine(1, QStringLiteral("y")), 1.0, 1e-15) << "radians";

    storetest::loadPoints(store, {{2, 5, 0}});
    ASSERT_TRUE(store.GENPTS(2, QStringLiteral("x+y")));
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("z")), 7.0) << "lower-case names bind";
    ASSERT_TRUE(store.GENPTS(0, QStringLiteral("x+1")));
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("x")), 3.0);
}

// A point whose evaluation fails once got 0 in the field: now the text is refused, the point
// named, and no point changes, also those before it.
TEST_F(GenPtsTest, AFailedPointEvaluationRefusesTheTextAndChangesNoPoint)
{
    storetest::loadPoints(store, {{4, 0, 0, 0, 0, 0, 9}, {-1, 0, 0, 0, 0, 0, 9}, {9, 0, 0, 0, 0, 0, 9}});
    QString failure;
    EXPECT_FALSE(store.GENPTS(6, QStringLiteral("sqr(X)"), &failure));
    EXPECT_EQ(failure, QStringLiteral("it does not evaluate at point 2: Evaluation error <sqr(-1)> at pos:4"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(store.GetValueFromLine(n, QStringLiteral("d")), 9.0) << n;
    ASSERT_TRUE(store.GENPTS(6, QStringLiteral("sqr(abs(X))")));
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("d")), 1.0);
}

TEST_F(GenPtsTest, UnknownCodeOrRejectedTextLeavesThePoints)
{
    loadCurve();
    const auto before = allFields();
    EXPECT_TRUE(store.GENPTS(9, QStringLiteral("X*2")));
    EXPECT_TRUE(store.GENPTS(-1, QStringLiteral("X*2")));
    EXPECT_EQ(allFields(), before);

    for (const char* rejected : {"X*", "x+X", "foo(", ""}) {
        QString failure;
        EXPECT_FALSE(store.GENPTS(6, QString::fromLatin1(rejected), &failure)) << rejected;
        EXPECT_FALSE(failure.isEmpty()) << rejected;
        EXPECT_EQ(allFields(), before) << rejected << ": no deviation was zeroed";
    }
    EXPECT_FALSE(store.GENPTS(6, QStringLiteral("X*"))) << "the reason is optional";

    store.InitPSeq();
    EXPECT_TRUE(store.GENPTS(0, QStringLiteral("X+1")));
    EXPECT_EQ(store.CountLines(), 0);
}

TEST_F(GenPtsTest, FillFlexGridWritesHeaderAndOneRowPerPoint)
{
    storetest::loadPoints(store, {{1.5, -0.25, 0, 0, 0, 1, 0.00004, 0.1, -0.1}, {2, 3, 4, 0.6, 0.8, 0, -0.00005, 0.2, -0.2}});
    FakeGrid grid(3, 10);
    store.FillFlexGrid(grid);
    EXPECT_EQ(grid.rowTexts(0), QStringList({"N", "X", "Y", "Z", "I", "J", "K", "Dev.", "UT", "LT"}));
    EXPECT_EQ(grid.rowTexts(1), QStringList({"0001", "1.5000", "-0.2500", "0.0000", "0.0000", "0.0000", "1.0000",
                                             "0.0000", "0.1000", "-0.1000"}));
    EXPECT_EQ(grid.rowTexts(2), QStringList({"0002", "2.0000", "3.0000", "4.0000", "0.6000", "0.8000", "0.0000",
                                             "-0.0001", "0.2000", "-0.2000"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(GenPtsTest, FillFlexGridFollowsTheControlsNumberFormatAndTheLocale)
{
    useLocale(QStringLiteral("de_DE"));
    plotwerk::Draw2D draw;
    draw.SetDecimalsFormat(1);
    storetest::loadPoints(draw, {{1.25, 12345.5, 0}});
    FakeGrid grid(2, 10);
    draw.FillFlexGrid(grid);
    EXPECT_EQ(grid.rowTexts(1).mid(0, 4), QStringList({"0001", "1,25", "12345,50", "0,00"}));
}

TEST_F(GenPtsTest, FillFlexGridOfAnEmptyElementOrIntoATooSmallGrid)
{
    FakeGrid grid(1, 10);
    store.InitPSeq();
    store.FillFlexGrid(grid);
    EXPECT_EQ(grid.rowTexts(0).join(QLatin1Char('|')), QStringLiteral("N|X|Y|Z|I|J|K|Dev.|UT|LT"));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 9);

    storetest::loadPoints(store, {{1, 0, 0}, {2, 0, 0}});
    FakeGrid small(2, 10);
    EXPECT_THROW(store.FillFlexGrid(small), std::out_of_range);
    EXPECT_EQ(small.TextMatrix(1, 1), QStringLiteral("1.0000")) << "rows written before stay";
}

TEST_F(GenPtsTest, PointNumbersGoPastSixteenBits)
{
    store.InitPSeq();
    for (int i = 0; i < 40000; ++i)
        store.LoadLine(0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(store.GENPTS(0, QStringLiteral("N")));
    EXPECT_EQ(store.GetValueFromLine(40000, QStringLiteral("x")), 40000.0);
    FakeGrid grid(40001, 10);
    store.FillFlexGrid(grid);
    EXPECT_EQ(grid.TextMatrix(40000, 0), QStringLiteral("40000"));
    EXPECT_EQ(grid.TextMatrix(9999, 0), QStringLiteral("9999"));
}

} // namespace
