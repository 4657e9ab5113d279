// Input the engine cannot use ends in "ERROR" and a non-zero exit, never in a crash, an
// unbounded allocation or an "OK" over a meaningless result. Each row is a reproducer of a
// fault found by feeding the engine generated and mutated exchange files.
#include "ProcessTest.h"

#include "common/memory/MemoryRoom.h"
#include "curve/geometry/Spline.h"

#include <sys/resource.h>

#include <limits>

namespace {

const QByteArray kBadInputF1 = "function=1\r\nplane=XY\r\nclosed=N\r\nexternal=Y\r\nmaterial=L\r\nsort=N\r\n";

QByteArray badInputRows(const char* name, const QByteArray& rows)
{
    return "$ELE (NAM=" + QByteArray(name) + ",TYP=APT, FLD=(X,Y,Z))\r\n" + rows + "$END\r\n";
}

} // namespace

TEST_F(ProcessTest, UnusableInputEndsInErrorWithItsReason)
{
    const PointList small = line({{0, 0}, {1, 0.2}, {2, 0.1}, {3, 0.4}, {4, 0.0}});
    const QByteArray twoCurves = block("CRV1", small) + block("CRV2", small);
    struct Case {
        const char* name;
        QByteArray parameters;
        QByteArray input;
        const char* logged;
    } cases[] = {
        {"function 19 asked for 10^9 points",
         "function=19\r\nplane=XY\r\nmode=number\r\nvalue=1e9\r\n", block("CRV1", small), "more than the limit"},
        {"function 19 density far beyond any part",
         "function=19\r\nplane=XY\r\nmode=density\r\nvalue=1e12\r\n", block("CRV1", small), "more than the limit"},
        {"function 1 with a tiny minline on a long curve", kBadInputF1 + "minline=1e-6\r\n",
         block("CRV1", line({{0, 0}, {5000, 0}, {10000, 1}})), "more than the limit"},
        {"function 1 intermediate beyond a lowered limit", kBadInputF1 + "intermediate=5000000\r\nmaxpoints=1000000\r\n",
         block("CRV1", line({{0, 0}, {1, 1}, {2, 0}})), "more than the limit of 1000000"},
        {"function 1 with a minline that is no number", kBadInputF1 + "minline=nan\r\n", block("CRV1", small),
         "Invalid number for parameter minline"},
        {"function 6 with an empty curve", "function=6\r\nplane=XY\r\n", block("CRV1", {}) + block("CRV2", small),
         "input element 1, which holds 0"},
        {"function 6 with an empty reference", "function=6\r\nplane=XY\r\nminimize=Y\r\n",
         block("CRV1", small) + block("CRV2", {}), "input element 2, which holds 0"},
        {"function 14 with an empty second curve", "function=14\r\nplane=XY\r\n", block("CRV1", small) + block("CRV2", {}),
         "input element 2, which holds 0"},
        {"function 17 with an empty second curve", "function=17\r\nDiameter=10\r\n",
         block("CRV1", small) + block("CRV2", {}), "input element 2, which holds 0"},
        {"function 16 with three points", "function=16\r\nplane=XY\r\nMaxFormError=0.01\r\nMaxCircleRadius=100\r\n",
         block("CRV1", line({{0, 0}, {1, 1}, {2, 0}})), "needs 4 points"},
        {"function 2 on no point", "function=2\r\nplane=XY\r\n", block("CRV1", {}), "input element 1, which holds 0"},
        {"a last row cut to two numbers", "function=2\r\nplane=XY\r\n",
         badInputRows("CRV1", "1.0, 2.0, 3.0, 0, 0, 1, 0, 0, 0\r\n4.0, 5.0\r\n"), "Line 3 of"},
        {"a field that holds no number", "function=2\r\nplane=XY\r\n", badInputRows("CRV1", "1.0, x, 3.0\r\n"),
         "Line 2 of"},
        {"nan as a coordinate", "function=2\r\nplane=XY\r\n", badInputRows("CRV1", "nan, 1, 2\r\n"), "Line 2 of"},
        {"inf as a coordinate", "function=2\r\nplane=XY\r\n", badInputRows("CRV1", "1, -inf, 2\r\n"), "Line 2 of"},
        {"a value that overflows", "function=2\r\nplane=XY\r\n", badInputRows("CRV1", "1, 2, 1e999\r\n"), "Line 2 of"},
        {"function 12 with a point at 1e308",
         "function=12\r\nplane=XY\r\n",
         badInputRows("CRV1", "10, 0, 0\r\n0, 10, 0\r\n-10, 0, 0\r\n0, -10, 0\r\n1e308, 0, 0\r\n"), "Line 6 of"},
        {"function 6 on a pair of small curves far out", "function=6\r\nplane=XY\r\nminimize=Y\r\n",
         badInputRows("CRV1", "0, 0, 0\r\n1, 0, 0\r\n2, 1, 0\r\n")
             + badInputRows("CRV2", "1e200, 0, 0\r\n1e200, 1, 0\r\n-1e200, 2, 0\r\n"),
         "Line 7 of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(runWith(c.parameters, c.input));
        EXPECT_TRUE(exchange("2dend.dat").startsWith("ERROR"));
        EXPECT_FALSE(exists("2dout.dat"));
        EXPECT_NE(programLog().find(c.logged), std::string::npos) << programLog();
        QFile::remove(programLogPath());
    }
    // The same curves in range still compute.
    EXPECT_TRUE(runWith("function=6\r\nplane=XY\r\nminimize=Y\r\n", twoCurves));
}

TEST_F(ProcessTest, ARunWhoseResultWouldNotFitInMemoryIsRefusedBeforeItAllocates)
{
    // Function 1 with "intermediate" 20000000 on 3 points would make 4 * 10^7 points, some 7.5 GB
    // at their peak: under an address space of 3 GB the run ends at once with the reason, not
    // with an allocation that fails part way (or, without a limit, the machine's memory gone).
    // A run that fits still computes under the same limit.
    struct Case {
        const char* intermediate;
        bool fits;
    } cases[] = {{"20000000", false}, {"1000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intermediate);
        QFile::remove(exchangeDir() + "2dout.dat");
        QFile::remove(exchangeDir() + "2dend.dat");
        QFile::remove(binDir_ + "/Log.log");
        writeExchange("2dpar.dat", kBadInputF1 + "intermediate=" + c.intermediate + "\r\n");
        writeExchange("2dinp.dat", block("CRV1", line({{0, 0}, {1, 1}, {2, 0}})));
        QProcess p;
        p.setChildProcessModifier([] {
            const rlimit limit {rlim_t {3} << 30, rlim_t {3} << 30};
            setrlimit(RLIMIT_AS, &limit);
        });
        p.start(program_, {});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode() == 0, c.fits);
        EXPECT_EQ(exchange("2dend.dat").startsWith("OK\r\n"), c.fits);
        EXPECT_EQ(exists("2dout.dat"), c.fits);
        if (!c.fits) {
            EXPECT_TRUE(exchange("2dend.dat").startsWith("ERROR"));
            EXPECT_NE(programLog().find("ERROR: Function 1 would make 40000003 points of one element, which need about "
                                        "7629 MB of memory, more than the "),
                      std::string::npos)
                << programLog();
        }
    }
}

// A whole-number key that holds no whole number ends the run: "ERROR", a non-zero exit and the
// key with its value in the log, never "OK" over the number its beginning reads as. The same
// file with a whole number runs, with either line end and under a locale that writes ",".
TEST_F(ProcessTest, AWholeNumberKeyThatHoldsNoneEndsTheRun)
{
    const QByteArray threePoints = block("CRV1", line({{0, 0}, {1, 1}, {2, 0}}));
    const auto runOn = [&](const QByteArray& parameters, const QProcessEnvironment& env) {
        QFile::remove(exchangeDir() + "2dout.dat");
        QFile::remove(exchangeDir() + "2dend.dat");
        writeExchange("2dpar.dat", parameters);
        writeExchange("2dinp.dat", threePoints);
        return runEngine({}, env);
    };
    const QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    for (const char* value : {"1e300", "nan", "2.5"}) {
        SCOPED_TRACE(value);
        EXPECT_NE(runOn(kBadInputF1 + "intermediate=" + value + "\r\n", plain), 0);
        EXPECT_TRUE(exchange("2dend.dat").startsWith("ERROR\r\n"));
        EXPECT_FALSE(exists("2dout.dat"));
        EXPECT_NE(programLog().find(std::string("ERROR: Invalid number for parameter intermediate: ") + value + "\r\n"),
                  std::string::npos)
            << programLog();
    }
    QProcessEnvironment german = plain;
    german.insert("LC_ALL", "de_DE.UTF-8");
    for (const char* lineEnd : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CRLF" : "LF");
        QByteArray parameters = kBadInputF1 + "intermediate=2\r\n";
        parameters.replace("\r\n", lineEnd);
        ASSERT_EQ(runOn(parameters, german), 0) << programLog();
        ASSERT_TRUE(exchange("2dend.dat").startsWith("OK\r\n"));
        EXPECT_EQ(result().front().rows.size(), 7u); // two points in each of the two gaps
    }
}

TEST(MemoryRoom, TheLeastOfWhatTheSystemTheLimitsAndTheControlGroupsLeave)
{
    const std::string meminfo = "MemTotal:       24000000 kB\nMemFree:        1000 kB\nMemAvailable:   8000000 kB\n";
    const std::string status = "Name:\tcurve\nVmPeak:\t  300000 kB\nVmSize:\t  200000 kB\nVmData:\t  100000 kB\n";
    constexpr double kb = 1024, none = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::string meminfo;
        std::vector<sysmem::GroupMemory> groups;
        double addressLimit, dataLimit, room;
    } cases[] = {
        {"the system's available memory", meminfo, {}, none, none, 8000000 * kb},
        {"nothing known", "", {}, none, none, none},
        {"an address space limit less the mappings there are", meminfo, {}, 1000000 * kb, none, 800000 * kb},
        {"a data limit less the data there is", meminfo, {}, none, 500000 * kb, 400000 * kb},
        {"a control group's limit less its use", meminfo, {{"3000000000\n", "1000000000\n"}}, none, none, 2e9},
        {"no limit in a control group", meminfo, {{"max\n", "1000\n"}, {"9223372036854771712\n", "5\n"}}, none,
         none, 8000000 * kb},
        {"a limit already used up", meminfo, {{"1000\n", "5000\n"}}, none, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sysmem::memoryRoomFrom(c.meminfo, status, c.groups, c.addressLimit, c.dataLimit), c.room);
    }
    EXPECT_GT(sysmem::memoryRoomBytes(), 0); // this machine has some
}

TEST_F(CurveTest, NearestKnotFindsNothingWhereSquaredDistancesOverflow)
{
    // Knots close to one another far out: the squared distance from the query overflows.
    curve::Spline s;
    ASSERT_TRUE(s.init({1e154, 1e154 + 1e140, 1e154 + 2e140, 1e154 + 3e140}, {0, 1e140, 0, 1e140}, false));
    double d2 = 0;
    EXPECT_EQ(s.nearestKnot(-1e154, 0, d2), -1);
    EXPECT_TRUE(std::isinf(d2));
    double distance = 0;
    EXPECT_FALSE(s.nearestParameter(-1e154, 0, 0, 0, distance, nullptr));
    // Near the knots the nearest one is found.
    EXPECT_EQ(s.nearestKnot(1e154 + 1e140, 0.9e140, d2), 1);
}
