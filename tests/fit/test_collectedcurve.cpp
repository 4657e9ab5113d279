// The collected curve: the rows each element type gives, the appearance taken, deleting the
// chosen elements without losing the new curve, and ordering through the engine that cannot
// run.
#include "FitTest.h"

#include "engine/EngineReport.h"
#include "fit/CollectedCurve.h"

namespace {

class CollectedCurveTest : public FitTest {
protected:
    // Curve A of three points with their own vectors, deviations and tolerances, its look set
    // apart from the defaults; point P with A = 0.01; circle C with an axis and a diameter.
    void addCollectFixture()
    {
        d.InitPSeq();
        d.LoadLine(1.25, 2.5, 0.125, 0.6, 0.8, 0, 0.003, 0.05, -0.04);
        d.LoadLine(2.000001, 3.1234567891, 0, 0, 1, 0, -0.002, 0.06, -0.03);
        d.LoadLine(-3, 4, 5, 1, 0, 0, 0, 0.07, -0.02);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("ShowPoints"), true);
        d.SetBoolProp(QStringLiteral("Closed"), true);
        d.SetDoubleProp(QStringLiteral("Amp"), 7);
        d.SavePseq(QStringLiteral("A"));
        addPointElementAt(QStringLiteral("P"), 10, 11, 12, 0, 1, 0, 0.01);
        addCircleElementAt(QStringLiteral("C"), -5, 6, 7, 20);
    }
    static fit::CollectRequest collectRequest(const QStringList& names, const QString& result, bool deleteSegments,
                                              bool orderPoints)
    {
        fit::CollectRequest r;
        r.names = names;
        r.resultName = result;
        r.deleteSegments = deleteSegments;
        r.orderPoints = orderPoints;
        return r;
    }
};

TEST_F(CollectedCurveTest, RowsOfCurvePointAndCircleInListOrder)
{
    addCollectFixture();
    ASSERT_TRUE(fit::CollectCurve(collectRequest({"A", "P", "C"}, QStringLiteral("CRV_1"), false, false)));
    EXPECT_EQ(names(), (QStringList{"A", "P", "C", "CRV_1"}));
    EXPECT_EQ(main.active, QStringLiteral("CRV_1"));
    const auto pts = points(QStringLiteral("CRV_1"));
    ASSERT_EQ(pts.size(), 5u);
    struct Row {
        double x, y, z, u, v, w, d, ut, lt;
    };
    const Row expected[5] = {
        {1.25, 2.5, 0.125, 0.6, 0.8, 0, 0.003, 0.05, -0.04},      // A's points as they are
        {2.000001, 3.1234567891, 0, 0, 1, 0, -0.002, 0.06, -0.03}, // at full precision
        {-3, 4, 5, 1, 0, 0, 0, 0.07, -0.02},
        {10, 11, 12, 0, 1, 0, 0.01, 0, 0}, // P: its vector, A as deviation, tolerances 0
        {-5, 6, 7, 0, 0, 0, 0, 0, 0},      // C: the centre, no axis, no diameter
    };
    for (size_t i = 0; i < 5; ++i) {
        const plotwerk::Point& p = pts[i];
        const Row& e = expected[i];
        EXPECT_EQ((std::vector<double>{p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT}),
                  (std::vector<double>{e.x, e.y, e.z, e.u, e.v, e.w, e.d, e.ut, e.lt}))
            << "row " << i;
    }
    d.LoadPseqName(QStringLiteral("CRV_1"));
    EXPECT_TRUE(d.GetBoolProp("ShowPoints")) << "A's look";
    EXPECT_TRUE(d.GetBoolProp("Closed"));
    EXPECT_EQ(d.GetDoubleProp("Amp"), 7);
    EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("CRV"));
}

TEST_F(CollectedCurveTest, OnlyPointsAndCirclesGiveTheDefaultLook)
{
    addCollectFixture();
    ASSERT_TRUE(fit::CollectCurve(collectRequest({"C", "P"}, QStringLiteral("CRV_1"), false, false)));
    d.LoadPseqName(QStringLiteral("CRV_1"));
    EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("CRV"));
    EXPECT_TRUE(d.GetBoolProp("Visible"));
    EXPECT_TRUE(d.GetBoolProp("ConnectPoints"));
    for (const char* off : {"ShowPoints", "ShowVectors", "ShowTols"})
        EXPECT_FALSE(d.GetBoolProp(QLatin1String(off))) << off;
    EXPECT_EQ(d.CountLines(), 2);
}

TEST_F(CollectedCurveTest, DeleteSegmentsRemovesTheChosenButNeverTheNewCurve)
{
    struct DeleteCase {
        const char* what;
        const char* result;
        QStringList left;
    };
    const DeleteCase cases[] = {
        {"a new name", "CRV_1", {"X", "CRV_1"}},
        {"the name of a chosen point", "P", {"X", "P"}},
        {"the name of the chosen curve", "A", {"X", "A"}},
    };
    for (const DeleteCase& c : cases) {
        clearStore();
        addCollectFixture();
        addPointElementAt(QStringLiteral("X"), 0, 0, 0); // not chosen: stays
        ASSERT_TRUE(fit::CollectCurve(collectRequest({"A", "P", "C"}, QLatin1String(c.result), true, false))) << c.what;
        EXPECT_EQ(names(), c.left) << c.what;
        EXPECT_EQ(points(QLatin1String(c.result)).size(), 5u) << c.what;
        d.LoadPseqName(QLatin1String(c.result));
        EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("CRV")) << c.what;
    }
}

TEST_F(CollectedCurveTest, OrderPointsThatCannotRunKeepsTheCollectedOrder)
{
    addPointElementAt(QStringLiteral("P1"), 5, 0, 0);
    addPointElementAt(QStringLiteral("P2"), 1, 0, 0);
    addPointElementAt(QStringLiteral("P3"), 3, 0, 0);
    struct OrderCase {
        const char* what;
        QStringList chosen;
        QByteArray engineResult; // empty: the real engine
        const char* told;
    };
    const OrderCase cases[] = {
        {"two points", {"P1", "P2"}, {}, "Minimum 3 points are needed for vector calculation!"},
        {"an engine result without rows", {"P1", "P2", "P3"}, "$ELE (NAM=X,TYP=APT, FLD=(X,Y,Z))\r\n$END\r\n",
         "The points stay in the order collected."},
    };
    for (const OrderCase& c : cases) {
        if (!c.engineResult.isEmpty())
            useScriptedEngine(c.engineResult);
        boxes.clear();
        ASSERT_TRUE(fit::CollectCurve(collectRequest(c.chosen, QStringLiteral("CRV_1"), false, true))) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.told))) << c.what << ": " << boxes.lastPrompt().toStdString();
        const auto pts = points(QStringLiteral("CRV_1"));
        ASSERT_EQ(pts.size(), static_cast<size_t>(c.chosen.size())) << c.what;
        for (size_t i = 0; i < pts.size(); ++i)
            EXPECT_EQ(pts[i].x, (std::vector<double>{5, 1, 3})[i]) << c.what;
    }
}

TEST_F(CollectedCurveTest, MissingNameOrEmptyListBuildsNothing)
{
    addCollectFixture();
    const QStringList before = storeSummary();
    EXPECT_FALSE(fit::CollectCurve(collectRequest({"A", "GONE", "C"}, QStringLiteral("CRV_1"), true, false)));
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("GONE")));
    EXPECT_FALSE(fit::CollectCurve(collectRequest({}, QStringLiteral("CRV_1"), true, false)));
    EXPECT_EQ(storeSummary(), before);
}

} // namespace
