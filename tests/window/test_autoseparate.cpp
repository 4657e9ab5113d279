// Separation of a curve at its gaps: the runs of the case table, the pieces stored with their
// flags, and the menu command's guard, question and macro block.
#include "WindowTest.h"

#include "window/AutoSeparate.h"

#include <QTreeWidget>

#include <vector>

namespace {

using mainwindow::PointRun;
using Runs = std::vector<PointRun>;

// Points along X at the given steps from 0.
std::vector<plotwerk::Point> along(const std::vector<double>& steps)
{
    std::vector<plotwerk::Point> p(1);
    for (double s : steps) {
        plotwerk::Point q = p.back();
        q.x += s;
        p.push_back(q);
    }
    return p;
}

// n - 1 steps of 1 with a jump between points `at` and `at + 1` for each `at`.
std::vector<plotwerk::Point> withJumps(int n, std::initializer_list<int> at, double jump)
{
    std::vector<double> steps(static_cast<size_t>(n - 1), 1.0);
    for (int a : at)
        steps[static_cast<size_t>(a - 1)] = jump;
    return along(steps);
}
std::vector<plotwerk::Point> withJump(int n, int at, double jump) { return withJumps(n, {at}, jump); }

} // namespace

TEST(SeparationRuns, CaseTable)
{
    struct Case {
        const char* what;
        std::vector<plotwerk::Point> points;
        Runs runs;
    };
    std::vector<double> fine{0.1, 0.1, 0.1};
    for (int i = 0; i < 9; ++i)
        fine.push_back(1.0);
    const Case cases[] = {
        {"jump of 10 after point 20: the point before the cut ends piece 1", withJump(40, 20, 10), {{1, 20}, {21, 40}}},
        {"a jump of exactly 5 times the spacing cuts", withJump(40, 20, 5), {{1, 20}, {21, 40}}},
        {"4.99 does not", withJump(40, 20, 4.99), {{1, 40}}},
        {"a jump after the first point of a piece is no cut", withJumps(40, {20, 21}, 10), {{1, 20}, {21, 40}}},
        {"nor one after its second point", withJumps(40, {20, 22}, 10), {{1, 20}, {21, 40}}},
        {"but one after its third point is", withJumps(40, {20, 23}, 10), {{1, 20}, {21, 23}, {24, 40}}},
        {"threshold from the first three steps only", along(fine), {{1, 4}, {5, 7}, {8, 10}, {11, 13}}},
        {"three points", along({1, 1}), {{1, 3}}},
        {"four points never cut", along({1, 1, 100}), {{1, 4}}},
        {"the step from the last point back to the first (6 long) is never examined", along({1, 1, 1, 1, 1, 1}),
         {{1, 7}}},
        {"one spot: no gap measured", std::vector<plotwerk::Point>(6), {{1, 6}}},
        {"no points", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainwindow::SeparationRuns(c.points), c.runs) << c.what;
    EXPECT_DOUBLE_EQ(mainwindow::SeparationThreshold(along(fine)), 0.5);
    // steps missing for fewer than four points count 0 with the divisor 3
    EXPECT_DOUBLE_EQ(mainwindow::SeparationThreshold(along({3})), 5.0);
}

TEST(SeparationRuns, DistancesInSpace)
{
    std::vector<plotwerk::Point> p = withJump(10, 5, 1);
    for (size_t i = 5; i < p.size(); ++i)
        p[i].z = 10; // the step from point 5 to 6 is a jump only in Z
    EXPECT_EQ(mainwindow::SeparationRuns(p), (Runs{{1, 5}, {6, 10}}));
}

class AutoSeparateTest : public WindowTest {
protected:
    void addPoints(const QString& name, const std::vector<plotwerk::Point>& pts)
    {
        d().InitPSeq();
        for (const auto& p : pts)
            d().LoadLine(p.x, p.y, p.z, 0.5, 0.25, 0, 0.01, 0.02, -0.03);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SetBoolProp("ShowTols", true);
        d().SetDoubleProp("Amp", 20);
        d().SetLongProp("Color", 255);
        d().SavePseq(name);
    }
};

TEST_F(AutoSeparateTest, PiecesHoldEveryPointWithTheirOwnFlagsAndTheSourceIsHidden)
{
    addPoints("C7", withJump(40, 20, 10));
    w->AutoSeparate("C7");
    EXPECT_EQ(names(), (QStringList{"C7", "C71", "C72"}));
    EXPECT_EQ(w->ActiveName(), "C72");
    EXPECT_EQ(d().GetPSeqName(), "C72");
    EXPECT_FALSE(d().PeekPseq(1)->Visible);
    EXPECT_EQ(d().PeekPseq(1)->Count(), 40);
    const auto& first = *d().PeekPseq(2);
    const auto& second = *d().PeekPseq(3);
    EXPECT_EQ(first.Count(), 20);
    EXPECT_EQ(second.Count(), 20);
    EXPECT_EQ(first.Item(20).x, 19);
    EXPECT_EQ(second.Item(1).x, 29);
    const plotwerk::Point& p = second.Item(1);
    EXPECT_EQ(std::vector<double>({p.U, p.V, p.w, p.d, p.UT, p.LT}), (std::vector<double>{0.5, 0.25, 0, 0.01, 0.02, -0.03}));
    // nothing is taken over from the source but the points
    EXPECT_TRUE(first.Visible);
    EXPECT_EQ(first.EleType, "CRV");
    EXPECT_TRUE(first.ConnectPoints);
    EXPECT_FALSE(first.ShowTols);
    EXPECT_FALSE(first.ShowPoints);
    EXPECT_EQ(first.Amp, 0);
    EXPECT_EQ(first.Color, 0);
    // in the tree under CRV
    EXPECT_EQ(w->TreeView1->findItems("C72", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

TEST_F(AutoSeparateTest, AgainReplacesThePiecesAndEdgeSources)
{
    addPoints("C7", withJump(40, 20, 10));
    w->AutoSeparate("C7");
    w->AutoSeparate("C7");
    EXPECT_EQ(names(), (QStringList{"C7", "C71", "C72"}));

    addPoints("E", {});
    w->ActiveName() = "C72";
    w->AutoSeparate("E");
    EXPECT_FALSE(d().PeekPseq(4)->Visible);
    EXPECT_EQ(d().CountPSeq(), 4);
    EXPECT_EQ(w->ActiveName(), "C72");

    // a name the store lacks is told and touches nothing
    recorder->clear();
    w->AutoSeparate("nothing");
    EXPECT_EQ(d().CountPSeq(), 4);
    EXPECT_TRUE(recorder->lastPrompt().contains("nothing"));
}

TEST_F(AutoSeparateTest, MenuGuardsAsksBeforeReplacingAndRecords)
{
    addElement("L1", "LIN", 0, 0);
    d().LoadPseqName("L1");
    w->RunEntry("mnuCurveAutoSep");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM01"));
    EXPECT_EQ(d().CountPSeq(), 1);

    addPoints("C", withJump(30, 10, 10));
    addElement("C1", "PNT", 5, 5);
    record();
    d().LoadPseqName("C");
    recorder->clear();
    recorder->queueButton(platform::vbNo);
    w->RunEntry("mnuCurveAutoSep");
    EXPECT_TRUE(recorder->lastPrompt().contains("C1"));
    EXPECT_EQ(d().PeekPseq(3)->EleType, "PNT");
    EXPECT_TRUE(recorded().isEmpty());

    d().LoadPseqName("C");
    recorder->queueButton(platform::vbYes);
    w->RunEntry("mnuCurveAutoSep");
    EXPECT_EQ(names(), (QStringList{"L1", "C", "C1", "C2"}));
    EXPECT_EQ(d().PeekPseq(3)->EleType, "CRV");
    EXPECT_EQ(recorded(), (QStringList{"AutoSeparate,Start,C", "AutoSeparate,End"}));
}
