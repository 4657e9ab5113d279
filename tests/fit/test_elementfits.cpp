// Lines and circles fitted through chosen points and circle centres, against the real engine:
// known lines and circles, the angular order of the fitted-points curve in each work plane,
// missing names and failing runs leaving the document as it was.
#include "FitTest.h"

#include "core/AppSettings.h"
#include "engine/EngineReport.h"
#include "fit/ElementFit.h"

namespace {

using ElementFitTest = FitTest;

TEST_F(ElementFitTest, LineThroughPointsAndACircleCentre)
{
    // y = 2x + 1: direction (1, 2) / sqrt(5), the centroid (2, 5) lies on it.
    addPointElementAt(QStringLiteral("P1"), 0, 1, 0);
    addPointElementAt(QStringLiteral("P2"), 2, 5, 0);
    addCircleElementAt(QStringLiteral("C3"), 4, 9, 0, 3);
    core::AppSettings.DefColorLIN = 777;
    ASSERT_TRUE(fit::LineThroughElements({"P1", "P2", "C3"}, QStringLiteral("LIN_1"), QStringLiteral("XY")))
        << boxes.lastPrompt().toStdString();
    EXPECT_EQ(names(), (QStringList{"P1", "P2", "C3", "LIN_1_CRV", "LIN_1"}));
    EXPECT_EQ(main.active, QStringLiteral("LIN_1"));

    d.LoadPseqName(QStringLiteral("LIN_1"));
    EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("LIN"));
    EXPECT_EQ(d.GetLongProp("Color"), 777);
    const double ux = d.GetDoubleProp("U"), uy = d.GetDoubleProp("V");
    const double sign = ux < 0 ? -1 : 1; // the engine chooses the sense
    EXPECT_NEAR(sign * ux, 1 / std::sqrt(5.0), 1e-6); // the result file holds six decimals
    EXPECT_NEAR(sign * uy, 2 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(d.GetDoubleProp("X"), 2, 1e-7);
    EXPECT_NEAR(d.GetDoubleProp("Y"), 5, 1e-7);

    const auto pts = points(QStringLiteral("LIN_1_CRV"));
    ASSERT_EQ(pts.size(), 3u);
    const double expected[3][2] = {{0, 1}, {2, 5}, {4, 9}}; // list order
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pts[i].x, expected[i][0], 1e-7) << i;
        EXPECT_NEAR(pts[i].y, expected[i][1], 1e-7) << i;
        EXPECT_NEAR(pts[i].d, 0, 1e-7) << i;
    }
}

TEST_F(ElementFitTest, CircleThroughPointsIsSortedByAngleInEachPlane)
{
    struct PlaneCase {
        const char* plane;
        const char* circleName;
        double normal[3];
    };
    const PlaneCase cases[] = {
        {"XY", "CIR_1", {0, 0, 1}},
        {"YZ", "CIR_1", {1, 0, 0}},
        {"ZX", "C-1", {0, 1, 0}}, // a name the expression reader would take as a subtraction
    };
    // (6, 2), (1, 7), (-4, 2), (1, -3) in the plane's coordinates: centre (1, 2), radius 5, at
    // 0, 90, 180 and 270 degrees. Chosen in the order 3, 1, 4, 2.
    const double onCircle[4][2] = {{6, 2}, {1, 7}, {-4, 2}, {1, -3}};
    const int chosenOrder[4] = {3, 1, 4, 2};
    for (const PlaneCase& c : cases) {
        clearStore();
        const QString plane = QLatin1String(c.plane);
        const plotwerk::PlaneAxes& axes = *plotwerk::planeAxes(plane);
        QStringList chosen;
        for (int k : chosenOrder) {
            plotwerk::Point p;
            p.*(axes.p) = onCircle[k - 1][0];
            p.*(axes.q) = onCircle[k - 1][1];
            p.*(axes.c) = 0.5;
            const QString name = QStringLiteral("Q%1").arg(k);
            addPointElementAt(name, p.x, p.y, p.z);
            chosen << name;
        }
        const QString circle = QLatin1String(c.circleName);
        ASSERT_TRUE(fit::CircleThroughElements(chosen, circle, plane)) << c.plane << boxes.lastPrompt().toStdString();
        EXPECT_EQ(main.active, circle);

        d.LoadPseqName(circle);
        plotwerk::Point centre;
        centre.x = d.GetDoubleProp("X"), centre.y = d.GetDoubleProp("Y"), centre.z = d.GetDoubleProp("Z");
        EXPECT_NEAR(centre.*(axes.p), 1, 1e-7) << c.plane;
        EXPECT_NEAR(centre.*(axes.q), 2, 1e-7) << c.plane;
        EXPECT_NEAR(d.GetDoubleProp("A"), 10, 1e-7) << c.plane;
        const char* uvw[3] = {"U", "V", "W"};
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(d.GetDoubleProp(QLatin1String(uvw[i])), c.normal[i]) << c.plane << uvw[i];

        const auto pts = points(fit::PointsCurveName(circle));
        ASSERT_EQ(pts.size(), 4u) << c.plane;
        for (size_t i = 0; i < 4; ++i) { // from (6, 2) by increasing angle
            EXPECT_NEAR(pts[i].*(axes.p), onCircle[i][0], 1e-7) << c.plane << " point " << i;
            EXPECT_NEAR(pts[i].*(axes.q), onCircle[i][1], 1e-7) << c.plane << " point " << i;
            EXPECT_NEAR(pts[i].d, 0, 1e-7) << c.plane;
        }
    }
}

TEST_F(ElementFitTest, MissingNameBuildsNothing)
{
    for (bool running : {false, true}) {
        clearStore();
        core::MacroAbortFlag = false;
        core::MacroRunningFlag = running;
        addPointElementAt(QStringLiteral("P1"), 0, 0, 0);
        addPointElementAt(QStringLiteral("P2"), 1, 0, 0);
        addPointElementAt(QStringLiteral("P3"), 0, 1, 0);
        const QStringList before = storeSummary();
        EXPECT_FALSE(fit::CircleThroughElements({"P1", "GONE", "P3"}, QStringLiteral("CIR_1"), QStringLiteral("XY")));
        EXPECT_FALSE(fit::LineThroughElements({"P1", "GONE"}, QStringLiteral("LIN_1"), QStringLiteral("XY")));
        EXPECT_EQ(storeSummary(), before);
        EXPECT_TRUE(core::MacroAbortFlag);
        const QString told = running ? engine::LastFailure() : boxes.lastPrompt();
        EXPECT_TRUE(told.contains(QStringLiteral("GONE"))) << told.toStdString();
    }
    core::MacroRunningFlag = false;
}

TEST_F(ElementFitTest, FailingEngineRunLeavesTheStoreUnchanged)
{
    addPointElementAt(QStringLiteral("P1"), 6, 2, 0);
    addPointElementAt(QStringLiteral("P2"), 1, 7, 0);
    addPointElementAt(QStringLiteral("P3"), -4, 2, 0);
    addCircleElementAt(QStringLiteral("CIR_1"), 9, 9, 0, 4); // the name the result would take
    const QStringList before = storeSummary();
    // A result with the points but no fit row, and one that is no result at all.
    for (const QByteArray& result : {QByteArray("$ELE (NAM=X,TYP=APT, FLD=(X,Y,Z))\r\n1,2,0\r\n3,4,0\r\n5,6,0\r\n$END\r\n"),
                                     QByteArray("garbage\r\n")}) {
        useScriptedEngine(result);
        EXPECT_FALSE(fit::CircleThroughElements({"P1", "P2", "P3"}, QStringLiteral("CIR_1"), QStringLiteral("XY")));
        EXPECT_FALSE(fit::LineThroughElements({"P1", "P2"}, QStringLiteral("CIR_1"), QStringLiteral("XY")));
        EXPECT_EQ(storeSummary(), before);
        d.LoadPseqName(QStringLiteral("CIR_1"));
        EXPECT_EQ(d.GetDoubleProp("X"), 9);
        EXPECT_EQ(d.GetDoubleProp("A"), 4);
    }
}

} // namespace
