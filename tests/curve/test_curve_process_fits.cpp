// Functions 4 to 19 through the engine program, with the parameter lines the main program
// writes and element blocks as it writes them.
#include "ProcessTest.h"

#include <functional>

namespace {

PointList ring(int n, double radius, double cx = 0, double cy = 0)
{
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n;
        Point2D p;
        p.x = cx + radius * std::cos(a);
        p.y = cy + radius * std::sin(a);
        p.a = std::cos(3 * a) + 0.25 * std::sin(40 * a); // values for the filter
        l.push_back(p);
    }
    return l;
}

} // namespace

TEST_F(ProcessTest, EachFittingFunctionWritesItsResultAndOk)
{
    PointList straight, shifted;
    for (int i = 0; i <= 20; ++i) {
        Point2D p;
        p.x = i;
        p.y = 0.05 * i * i;
        straight.push_back(p);
        p.x += 0.5;
        p.y -= 0.25;
        shifted.push_back(p);
    }
    struct Case {
        const char* name;
        QByteArray parameters;
        QByteArray input;
        std::function<void(const ElementList&)> check;
    } cases[] = {
        {"compare", "function=4\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nnomtol=0\r\n"
                    "EvaluationPlace=1\r\nEvaluationDirection=1\r\n",
         block("MEAS", ring(120, 10.01)) + block("NOM", ring(90, 10)),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 1u);
             ASSERT_EQ(e[0].rows.size(), 120u);
             for (const Row& r : e[0].rows)
                 EXPECT_NEAR(r.a, 0.01, 3e-5); // the file holds five decimals
         }},
        {"best fit", "function=6\r\nplane=XY\r\nminimize=Y\r\nmethod=point\r\nclosed=N\r\nxshift=Y\r\nyshift=Y\r\n"
                     "rotation=N\r\n",
         block("MEAS", straight) + block("NOM", shifted),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[1].nam, "B$FIT");
             ASSERT_EQ(e[1].rows.size(), 1u);
             EXPECT_NEAR(e[1].rows[0].x, 0.5, 1e-4);
             EXPECT_NEAR(e[1].rows[0].y, -0.25, 1e-4);
             EXPECT_EQ(e[1].rows[0].z, 0);
         }},
        {"line crossing", "function=7\r\nplane=XY\r\nclosed=Y\r\nxline=0.00000\r\nyline=0.50000\r\nzline=0.00000\r\n"
                          "angle=0.00000\r\n",
         block("C", ring(60, 4)),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 1u);
             ASSERT_EQ(e[0].rows.size(), 2u);
             EXPECT_NEAR(std::fabs(e[0].rows[0].x), std::sqrt(16 - 0.25), 1e-3);
         }},
        {"circle crossing", "function=8\r\nplane=XY\r\nclosed=N\r\nxcircle=5.00000\r\nycircle=0.00000\r\n"
                            "zcircle=0.00000\r\ndiameter=3.30000\r\n",
         block("C", line({{0, 0}, {5, 0}, {10, 0}})),
         [](const ElementList& e) {
             ASSERT_EQ(e[0].rows.size(), 2u);
             EXPECT_NEAR(e[0].rows[1].x, 6.65, 1e-5);
         }},
        {"resting circle", "function=10\r\nplane=XY\r\nxstart=0.20000\r\nystart=8.00000\r\nzstart=0.00000\r\n"
                           "diameter=2.00000\r\nangle=270.00000\r\ncentertype=0\r\n",
         [] {
             PointList v;
             for (int i = -300; i <= 300; ++i)
                 v.push_back(pt(0.01 * i, std::fabs(0.01 * i)));
             return block("V", v);
         }(),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 1u);
             EXPECT_EQ(e[0].nam, "RES");
             ASSERT_EQ(e[0].rows.size(), 3u);
             EXPECT_NEAR(e[0].rows[2].y, std::sqrt(2.0), 2e-3);
         }},
        {"line fit", "function=11\r\nplane=XY\r\nmaterial=R\r\n", block("L", line({{0, 0}, {1, 0}, {2, 0}, {3, 0}})),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[1].nam, "LINE$FIT");
             EXPECT_NEAR(e[1].rows[0].x, 1.5, 1e-9);
             EXPECT_NEAR(e[1].rows[0].u, 1, 1e-9);
         }},
        {"circle fit", "function=12\r\nplane=XY\r\nalgorithm=Gauss\r\nradius=6.00000\r\nexternal=N\r\n",
         block("C", ring(24, 5, 1, 2)),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[1].nam, "CIRCLE$FIT");
             EXPECT_NEAR(e[1].rows[0].x, 1, 1e-4);
             EXPECT_EQ(e[1].rows[0].a, 6);
             EXPECT_NEAR(e[0].rows[0].a, 1, 1e-4);
         }},
        {"filter", "function=13\r\nplane=XY\r\nclosed=Y\r\nfilter=polar\r\nfilter_type=low_pass\r\nfilter_factor=5\r\n",
         block("C", ring(101, 5)),
         [](const ElementList& e) {
             ASSERT_EQ(e[0].rows.size(), 101u);
             for (size_t i = 0; i < 101; ++i) // the 40th harmonic is gone, the 3rd stays
                 EXPECT_NEAR(e[0].rows[i].a, std::cos(3 * 2 * 3.141592653589793 * i / 101), 3e-5);
         }},
        {"curve crossings", "function=14\r\nplane=XY\r\nclosed1=Y\r\nclosed2=N\r\n",
         block("C", ring(80, 3)) + block("L", line({{-10, 0.5}, {10, 0.5}})),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 1u);
             ASSERT_EQ(e[0].rows.size(), 2u);
             EXPECT_LT(e[0].rows[0].x, 0);
             EXPECT_NEAR(e[0].rows[1].x, std::sqrt(9 - 0.25), 1e-3);
         }},
        {"resampling", "function=19\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nmode=number\r\n"
                       "value=50.00000\r\n",
         block("C", ring(200, 10)),
         [](const ElementList& e) {
             ASSERT_EQ(e.size(), 1u);
             EXPECT_EQ(e[0].nam, "C");
             EXPECT_NEAR(static_cast<double>(e[0].rows.size()), 50, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(runWith(c.parameters, c.input)) << programLog();
        EXPECT_TRUE(exchange("2dout.dat").endsWith("$END\r\n\r\n"));
        c.check(result());
    }
}

TEST_F(ProcessTest, FittingFunctionsFailWithErrorAndNoResult)
{
    struct Case {
        const char* name;
        QByteArray parameters;
        QByteArray input;
        const char* logLine;
    } cases[] = {
        {"no rest position", "function=10\r\nplane=XY\r\nxstart=0\r\nystart=20\r\nzstart=0\r\ndiameter=2\r\nangle=270\r\n",
         block("V", line({{-10, 10}, {0, 0}, {10, 10}})), "ERROR: The circle found no rest position on the profile"},
        {"unequal point pairs", "function=6\r\nplane=XY\r\nminimize=Y\r\nmethod=point\r\n",
         block("A", ring(10, 1)) + block("B", ring(12, 1)), "ERROR: The point method needs curves of equal point counts"},
        {"unknown filter", "function=13\r\nplane=XY\r\nfilter=polar\r\nfilter_type=notch\r\nfilter_factor=2\r\n",
         block("C", ring(10, 1)), "ERROR: Unknown filter_type: notch"},
        {"missing mode", "function=19\r\nplane=XY\r\nvalue=3\r\n", block("C", ring(10, 1)),
         "ERROR: Missing mandatory parameter mode"},
        {"a number with more than a decimal comma", "function=19\r\nplane=XY\r\nmode=number\r\nvalue=1,2,3\r\n",
         block("C", ring(10, 1)), "ERROR: Invalid number for parameter value: 1,2,3"},
        {"a circle through two points", "function=12\r\nplane=XY\r\nalgorithm=Gauss\r\n",
         block("D", line({{0, 0}, {1, 1}})), "ERROR: A circle fit needs at least 3 points, the curve has 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(runWith(c.parameters, c.input));
        EXPECT_TRUE(exchange("2dend.dat").startsWith("ERROR\r\n"));
        EXPECT_FALSE(exists("2dout.dat"));
        EXPECT_NE(programLog().find(c.logLine), std::string::npos);
    }
}
