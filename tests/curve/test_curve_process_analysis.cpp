// Functions 15 to 18 and the viewer (function 5) through the engine program on real exchange files.
#include "ProcessTest.h"
#include "NacaSection.h"

#include <QThread>

using AnalysisProcessTest = ProcessTest;

TEST_F(AnalysisProcessTest, PerimeterAndArea)
{
    ASSERT_TRUE(runWith("function=15\r\nplane=XY\r\nclosed=Y\r\n", block("C", circle(90, 10))));
    const QByteArray out = exchange("2dout.dat");
    EXPECT_TRUE(out.startsWith("$ELE (NAM=PERIMETER_AREA, TYP=ACT, FLD=(L,S))\r\n62.83"));
    const ElementList e = result();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].rows.at(0).y, 3.141592653589793 * 100, 1e-3);
}

TEST_F(AnalysisProcessTest, SplitIntoLinesAndArcs)
{
    PointList profile;
    for (int i = 0; i <= 20; ++i)
        profile.push_back(pt(0.5 * i, 0));
    for (int i = 1; i <= 16; ++i) {
        const double a = -3.141592653589793 / 2 + 3.141592653589793 / 2 * i / 16;
        profile.push_back(pt(10 + 5 * std::cos(a), 5 + 5 * std::sin(a)));
    }
    ASSERT_TRUE(runWith("function=16\r\nAlgorithm=1\r\nplane=XY\r\nMaxFormError=0.01000\r\nMaxCircleRadius=50.00000\r\n",
                          block("PROFILE", profile)));
    const QByteArray out = exchange("2dout.dat");
    EXPECT_TRUE(out.startsWith("$ELE (NAM=LINE1, TYP=ACT, FLD=())\r\n"));
    EXPECT_NE(out.indexOf("$ELE (NAM=CIRCLE$FIT2, TYP=ACT, FLD=(X,Y,Z,R))\r\n"), -1);
    const ElementList e = result();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NEAR(e[3].rows.at(0).x, 10, 1e-4);
    EXPECT_NEAR(e[3].rows.at(0).a, 5, 1e-4);
    EXPECT_EQ(e[0].rows.size() + e[2].rows.size(), profile.size());
}

TEST_F(AnalysisProcessTest, ProfileShift)
{
    PointList reference;
    for (int i = 0; i < 100; ++i)
        reference.push_back(pt(20 + 5 * std::cos(3.141592653589793 * i / 99), 5 * std::sin(3.141592653589793 * i / 99)));
    const QByteArray input = block("REF", reference) + block("PTS", line({{0, 18}, {-19, 0}, {0, -21}}));
    ASSERT_TRUE(runWith("function=17\r\nDiameter=44.00000\r\nSortZ=N\r\n", input));
    const ElementList e = result();
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(e[0].rows.size(), 3u);
    for (const Row& r : e[0].rows) {
        EXPECT_NEAR(std::hypot(r.x, r.y), 22, 1e-6);
        EXPECT_EQ(r.z, 1.5);
    }
}

TEST_F(AnalysisProcessTest, BladeSectionWritesItsTenElementsInOrder)
{
    const NacaSection naca = NacaSection::fromDigits(6409, 50);
    ASSERT_TRUE(runWith("function=18\r\nplane=XY\r\nle_dir=0\r\nle_perc=5.00000\r\nte_perc=5.00000\r\n",
                          block("BLADE", naca.points(150))));
    const QByteArray out = exchange("2dout.dat");
    const char* headers[] = {"$ELE (NAM=MCL, TYP=PTS, FLD=())",
                             "$ELE (NAM=TE_LE, TYP=PTS, FLD=())",
                             "$ELE (NAM=CIRCLE$MAX, TYP=ACT, FLD=(X,Y,Z,R))",
                             "$ELE (NAM=LINE$FIT, TYP=ACT, FLD=(X,Y,Z,U,V,W))",
                             "$ELE (NAM=CONTACT$TE_LE, TYP=PTS, FLD=())",
                             "$ELE (NAM=PART$CURVE_TE, TYP=ACT, FLD=())",
                             "$ELE (NAM=PART$CURVE_LE, TYP=ACT, FLD=())",
                             "$ELE (NAM=PART$CURVE_LO, TYP=ACT, FLD=())",
                             "$ELE (NAM=PART$CURVE_HI, TYP=ACT, FLD=())",
                             "$ELE (NAM=CONTACT$ENDPOINTS, TYP=PTS, FLD=())"};
    qsizetype at = -1;
    for (const char* h : headers) {
        const qsizetype next = out.indexOf(QByteArray(h) + "\r\n");
        EXPECT_GT(next, at) << h;
        at = next;
    }
    EXPECT_TRUE(out.startsWith(headers[0]));
    const ElementList e = result();
    ASSERT_EQ(e.size(), 10u);
    EXPECT_NEAR(2 * e[2].rows.at(0).a, 4.5, 0.01); // the largest thickness, 9 % of 50
    EXPECT_EQ(e[5].rows.at(0).z, 1.5); // the section's level
    EXPECT_EQ(e[9].rows.size(), 3u);
}

TEST_F(AnalysisProcessTest, ViewerStaysOpenAndWritesNothing)
{
    writeExchange("2dpar.dat", "function=5\r\nplane=XY\r\nclosed=Y\r\nscale=20\r\nmagnification=1\r\n");
    writeExchange("2dinp.dat", block("C", circle(50, 5)) + block("D", circle(50, 6)));
    QProcess p;
    p.start(program_, {});
    ASSERT_TRUE(p.waitForStarted());
    bool shown = false;
    for (int i = 0; i < 200 && !shown && p.state() == QProcess::Running; ++i) {
        QThread::msleep(50);
        shown = programLog().find("DEBUG: m_pMainWnd->ShowWindow") != std::string::npos;
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(p.state(), QProcess::Running); // until the window is closed
    EXPECT_FALSE(exists("2dout.dat"));
    EXPECT_FALSE(exists("2dend.dat"));
    EXPECT_NE(programLog().find("DEBUG: in calculate F5"), std::string::npos);
    p.kill();
    p.waitForFinished();
}
