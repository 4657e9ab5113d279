// The parameter file: key and value lines, the keys of each function number and the plane.
#include "CurveTest.h"

#include "curve/Dat2dPar.h"
#include "curve/ParamFile.h"

using namespace curve;

class ParamsTest : public CurveTest {
protected:
    // Loads the text as a parameter file; false when the run must not go on.
    bool load(const std::string& text, Dat2dPar& par)
    {
        ParamFile f;
        EXPECT_TRUE(f.parseText(text));
        return par.loadFrom(f);
    }
    static ParamFile file(const std::string& text)
    {
        ParamFile f;
        f.parseText(text);
        return f;
    }
};

TEST_F(ParamsTest, KeyValueLines)
{
    const ParamFile f = file("#function=2\r\nFunction=1\r\nfunction=3\r\nName=Left=Right\r\n"
                             " plane = XY\r\nflag\r\n=lead\r\nempty=\r\n");
    int n = 0;
    EXPECT_TRUE(f.getInt("FUNCTION", n));
    EXPECT_EQ(n, 3); // the comment is skipped, the later line wins, keys match without case
    std::string s;
    EXPECT_TRUE(f.getString("name", s));
    EXPECT_EQ(s, "Left=Right");
    EXPECT_FALSE(f.getString("plane", s)); // the key is " plane "
    EXPECT_TRUE(f.getString(" plane ", s));
    EXPECT_EQ(s, " XY");
    EXPECT_TRUE(f.getString("flag", s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(f.getString("lead", s));
    char c = 'x';
    EXPECT_TRUE(f.getChar("empty", c));
    EXPECT_EQ(c, '\0');
    double d = 5;
    EXPECT_FALSE(f.getDouble("missing", d));
    EXPECT_EQ(d, 5);
}

TEST_F(ParamsTest, TypedValues)
{
    // A "," is read only as the single decimal sign of a number with no "."; any other "," makes
    // the value malformed, never a number cut at it.
    struct Case {
        const char* value;
        bool flag;
        int whole;
        double number;
        bool badWhole, badNumber;
    } cases[] = {
        {"yes", true, 0, 0, true, true},
        {"Y", true, 0, 0, true, true},
        {"1", false, 1, 1, false, false},
        {"", false, 0, 0, true, true},
        {" -12abc", false, -12, -12, true, true},
        {"2.5e2", false, 2, 250, true, false},
        {"0,02", false, 0, 0.02, true, false},
        {"-1,5", false, -1, -1.5, true, false},
        {"1,2,3", false, 1, 1, true, true},
        {"1.234,5", false, 1, 1.234, true, true},
        {"1,", false, 1, 1, true, true},
        {"99999999999", false, 2147483647, 99999999999.0, true, false},
    };
    for (const Case& c : cases) {
        const ParamFile f = file(std::string("k=") + c.value + "\r\n");
        bool b = !c.flag;
        int i = -7;
        double d = -7;
        bool badWhole = !c.badWhole, badNumber = !c.badNumber;
        EXPECT_TRUE(f.getBool("k", b));
        EXPECT_TRUE(f.getInt("k", i, &badWhole));
        EXPECT_TRUE(f.getDouble("k", d, &badNumber));
        EXPECT_EQ(b, c.flag) << c.value;
        EXPECT_EQ(i, c.whole) << c.value;
        EXPECT_DOUBLE_EQ(d, c.number) << c.value;
        EXPECT_EQ(badWhole, c.badWhole) << c.value;
        EXPECT_EQ(badNumber, c.badNumber) << c.value;
    }
}

TEST_F(ParamsTest, AValueWithACommaThatIsNoNumberFailsTheRunWithItsKey)
{
    struct Case {
        const char* parameters;
        const char* logLine;
    } cases[] = {
        {"function=4\nplane=XY\nnomtol=1,2,3\n", "ERROR: Invalid number for parameter nomtol: 1,2,3"},
        {"function=4\nplane=XY\nnomtol=1.234,5\n", "ERROR: Invalid number for parameter nomtol: 1.234,5"},
        {"function=1\nplane=XY\nintermediate=1,5\n", "ERROR: Invalid number for parameter intermediate: 1,5"},
        {"function=7\nplane=XY\nxline=1,2,3\nyline=0\nzline=0\nangle=0\n", "parameter xline: 1,2,3"},
        {"function=12\nplane=XY\nradius=5,0,1\n", "parameter radius: 5,0,1"},
        {"function=1,2\nplane=XY\n", "parameter function: 1,2"},
        // A decimal key is no more read by its beginning than a whole one.
        {"function=4\nplane=XY\nnomtol=abc\n", "ERROR: Invalid number for parameter nomtol: abc"},
        {"function=12\nplane=XY\nradius=1.5abc\n", "parameter radius: 1.5abc"},
        {"function=4\nplane=XY\nnomtol=\n", "parameter nomtol: \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        Dat2dPar par;
        EXPECT_FALSE(load(c.parameters, par));
        EXPECT_EQ(logCount(c.logLine), 1);
    }
    Dat2dPar par;
    ASSERT_TRUE(load("function=16\nplane=XY\nMaxFormError=0,5\nMaxCircleRadius=1000\n", par));
    EXPECT_EQ(par.maxFormError, 0.5); // the single decimal comma of an older writer
}

// A whole-number key read by the beginning of its value once ran on a number nobody wrote
// ("intermediate=1e300" as 1, "nan" as 0). Only one whole number within 32 bits is taken,
// blanks around it allowed; anything else fails the run with the key and the value.
TEST_F(ParamsTest, AWholeNumberKeyTakesOnlyAWholeNumberInRange)
{
    struct Refused {
        const char* parameters;
        const char* logLine;
    } refused[] = {
        {"function=1\nplane=XY\nintermediate=1e300\n", "ERROR: Invalid number for parameter intermediate: 1e300"},
        {"function=1\nplane=XY\nintermediate=nan\n", "ERROR: Invalid number for parameter intermediate: nan"},
        {"function=1\nplane=XY\nintermediate=2.5\n", "parameter intermediate: 2.5"},
        {"function=1\nplane=XY\nintermediate=2.0\n", "parameter intermediate: 2.0"},
        {"function=1\nplane=XY\nintermediate=\n", "parameter intermediate: \r\n"},
        {"function=1\nplane=XY\nintermediate=3 points\n", "parameter intermediate: 3 points"},
        {"function=1\nplane=XY\nintermediate=2147483648\n", "parameter intermediate: 2147483648"},
        {"function=1\nplane=XY\nintermediate=-99999999999\n", "parameter intermediate: -99999999999"},
        {"function=1\nplane=XY\nintermediate=0x10\n", "parameter intermediate: 0x10"},
        {"function=1\nplane=XY\nintermediate=+-1\n", "parameter intermediate: +-1"},
        {"function=4\nplane=XY\nEvaluationPlace=1e0\n", "parameter EvaluationPlace: 1e0"},
        {"function=4\nplane=XY\nEvaluationDirection=inf\n", "parameter EvaluationDirection: inf"},
        {"function=10\nplane=XY\ncentertype=1.5\n", "parameter centertype: 1.5"},
        {"function=16\nplane=XY\nAlgorithm=-\n", "parameter Algorithm: -"},
        {"function=18\nplane=XY\nle_dir=1x\n", "parameter le_dir: 1x"},
        {"function=1e300\nplane=XY\n", "ERROR: Invalid number for parameter function: 1e300"},
        {"function=19.9\nplane=XY\n", "parameter function: 19.9"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.parameters);
        Dat2dPar par;
        EXPECT_FALSE(load(c.parameters, par));
        EXPECT_EQ(logCount(c.logLine), 1);
    }

    struct Taken {
        const char* value;
        int whole;
    } taken[] = {{"0", 0}, {"7", 7}, {"+7", 7}, {"-0", 0}, {" 7", 7}, {"7 ", 7}, {"\t7\t", 7}, {"0007", 7},
                 {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Taken& c : taken)
        for (const char* lineEnd : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(c.value) + (lineEnd[0] == '\r' ? " CRLF" : " LF"));
            Dat2dPar par;
            ASSERT_TRUE(load(std::string("function=4") + lineEnd + "plane=XY" + lineEnd + "EvaluationPlace=" + c.value
                                 + lineEnd,
                             par));
            EXPECT_EQ(par.evaluationPlace, c.whole);
        }
}

TEST_F(ParamsTest, ValuesOfAnyLength)
{
    const std::string longValue(20000, 'a');
    const ParamFile f = file("function=19\nplane=XY\nmode=" + longValue + "\nvalue=3\n");
    std::string s;
    ASSERT_TRUE(f.getString("mode", s));
    EXPECT_EQ(s, longValue);
    Dat2dPar par;
    ASSERT_TRUE(par.loadFrom(f));
    EXPECT_EQ(par.mode, longValue);
}

TEST_F(ParamsTest, PlaneCodes)
{
    struct Case {
        const char* text;
        bool ok;
        int code;
    } cases[] = {{"XY", true, 12}, {"YZ", true, 23}, {"ZX", true, 31}, {"XYZ", true, 12},
                 {"xy", false, 0}, {"YX", false, 0}, {"X", false, 0},   {"", false, 0}};
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_EQ(Dat2dPar::parsePlane(c.text, code), c.ok) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
    EXPECT_EQ(logCount("error in import file, unrecognized *plane: xy"), 1);
}

TEST_F(ParamsTest, FunctionOneDefaultsAndValues)
{
    Dat2dPar par;
    ASSERT_TRUE(load("function=1\nplane=ZX\n", par));
    EXPECT_EQ(par.result, "INPUTNAME");
    EXPECT_EQ(par.plane, 31);
    EXPECT_FALSE(par.closed);
    EXPECT_TRUE(par.external);
    EXPECT_EQ(par.material, 'L');
    EXPECT_FALSE(par.sort);
    EXPECT_EQ(par.intermediate, 0);
    EXPECT_EQ(par.minline, 0);
    EXPECT_EQ(par.threshold, 0);

    Dat2dPar full;
    ASSERT_TRUE(load("function=1\r\nplane=XY\r\nclosed=Y\r\nexternal=N\r\nmaterial=R\r\nthreshold=0.001\r\n"
                     "intermediate=3\r\nminline=0.5\r\nsort=Y\r\nresult=OUT\r\n",
                     full));
    EXPECT_EQ(full.result, "OUT");
    EXPECT_TRUE(full.closed);
    EXPECT_FALSE(full.external);
    EXPECT_EQ(full.material, 'R');
    EXPECT_EQ(full.threshold, 0.001);
    EXPECT_EQ(full.intermediate, 3);
    EXPECT_EQ(full.minline, 0.5);
    EXPECT_TRUE(full.sort);
}

TEST_F(ParamsTest, KeysOfOtherFunctions)
{
    Dat2dPar p3;
    ASSERT_TRUE(load("function=3\nplane=YZ\n", p3));
    EXPECT_EQ(p3.radiusCorr, 0);
    Dat2dPar p4;
    ASSERT_TRUE(load("function=4\nplane=XY\nnomtol=0,02\n", p4));
    EXPECT_DOUBLE_EQ(p4.nomtol, 0.02); // an older writer's "," is not cut to the whole part
    EXPECT_EQ(p4.evaluationPlace, 1);
    EXPECT_EQ(p4.evaluationDirection, 1);
    Dat2dPar p6;
    ASSERT_TRUE(load("function=6\nplane=XY\nxshift=N\n", p6));
    EXPECT_FALSE(p6.xshift);
    EXPECT_TRUE(p6.yshift);
    EXPECT_EQ(p6.method, "curve");
    Dat2dPar p12;
    ASSERT_TRUE(load("function=12\nplane=XY\nycenter=2.5\n", p12));
    EXPECT_FALSE(p12.xcenterGiven);
    EXPECT_EQ(p12.xcenter, 0);
    EXPECT_TRUE(p12.ycenterGiven);
    EXPECT_EQ(p12.ycenter, 2.5);
    EXPECT_EQ(p12.algorithm, "Gauss");
    EXPECT_FALSE(p12.external);
    Dat2dPar p16;
    ASSERT_TRUE(load("function=16\nplane=XY\nmaxformerror=0,05\nMAXCIRCLERADIUS=10\n", p16));
    EXPECT_DOUBLE_EQ(p16.maxFormError, 0.05);
    EXPECT_EQ(p16.splitAlgorithm, 1);
    Dat2dPar p17;
    ASSERT_TRUE(load("function=17\nDiameter=40\n", p17));
    EXPECT_EQ(p17.plane, 0);
    EXPECT_EQ(p17.sortz, 'N');
    EXPECT_EQ(p17.shiftDiameter, 40);
    Dat2dPar p18;
    ASSERT_TRUE(load("function=18\nplane=XY\n", p18));
    EXPECT_EQ(p18.tePerc, 5.0);
    Dat2dPar p10;
    ASSERT_TRUE(load("function=10\nplane=XY\nxstart=1\nystart=2\nzstart=3\ndiameter=4\nangle=45\n", p10));
    EXPECT_EQ(p10.startDiameter, 4);
    EXPECT_EQ(p10.startAngle, 45);
    EXPECT_EQ(p10.circleDiameter, 0); // function 8's field stays apart
}

TEST_F(ParamsTest, RefusedLoads)
{
    struct Case {
        const char* text;
        const char* logLine;
    } cases[] = {
        {"plane=XY\n", "DEBUG: Unknown Function: 0"},
        {"function=9\nplane=XY\n", "DEBUG: Unknown Function: 9"},
        {"function=20\nplane=XY\n", "DEBUG: Unknown Function: 20"},
        {"function=1\nclosed=N\n", "ERROR: Error, missing plane."},
        {"function=1\nplane = XY\n", "ERROR: Error, missing plane."},
        {"function=2\nplane=xy\n", "ERROR: error in import file, unrecognized *plane: xy"},
        {"function=7\nplane=XY\nxline=1\nyline=1\nangle=0\n", "ERROR: Missing mandatory parameter zline"},
        {"function=8\nplane=XY\nxcircle=1\nycircle=1\ndiameter=2\n",
         "ERROR: Missing mandatory parameter xcizcirclercle"},
        {"function=5\nplane=XY\nscale=1\n", "DEBUG: Error, missing magnification."},
        {"function=13\nplane=XY\nfilter=a\nfilter_type=low_pass\n", "ERROR: Error, missing filter_factor."},
        {"function=19\nplane=XY\nmode=number\n", "ERROR: Missing mandatory parameter value"},
    };
    for (const Case& c : cases) {
        Dat2dPar par;
        const int before = logCount(c.logLine);
        EXPECT_FALSE(load(c.text, par)) << c.text;
        EXPECT_EQ(logCount(c.logLine), before + 1) << c.text;
    }
}

TEST_F(ParamsTest, UnreadableFile)
{
    Dat2dPar par;
    EXPECT_FALSE(par.load((workDir() + "/absent.dat").toStdString()));
    EXPECT_EQ(logCount("DEBUG: cannot open input data file: "), 1);
    EXPECT_EQ(logCount("DEBUG: cannot load Dat2dPar data file: "), 1);
}

TEST_F(ParamsTest, AnyLineEndAndAByteOrderMarkReadAlikeOtherEncodingsAreNamed)
{
    const std::string lf = "function=4\nplane=ZX\nclosed=Y\nnomtol=0.25\nresult=R\n";
    const auto ends = [&lf](const std::string& end) {
        std::string text;
        for (const char c : lf)
            text += c == '\n' ? end : std::string(1, c);
        return text;
    };
    for (const std::string& text : {lf, ends("\r\n"), ends("\r"), "\xEF\xBB\xBF" + ends("\r"), "\xEF\xBB\xBF" + lf,
                                    ends("\r").substr(0, lf.size() - 1)}) {
        Dat2dPar par;
        ASSERT_TRUE(load(text, par)) << text;
        EXPECT_EQ(par.functionNumber, 4);
        EXPECT_EQ(par.plane, 31);
        EXPECT_TRUE(par.closed);
        EXPECT_EQ(par.nomtol, 0.25);
        EXPECT_EQ(par.result, "R");
    }
    std::string utf16;
    for (const char c : lf)
        utf16 += std::string {c, '\0'};
    for (const std::string& text : {"\xFF\xFE" + utf16, utf16, "\xFF\xFE" + lf}) {
        ParamFile f;
        EXPECT_FALSE(f.parseText(text));
        int n = 0;
        EXPECT_FALSE(f.getInt("function", n));
    }
    EXPECT_EQ(logCount("it is written in UTF-16"), 3);
}
