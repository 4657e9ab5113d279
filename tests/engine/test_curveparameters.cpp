// The parameter file of each engine function, written as the engine reads it.
#include "EngineTest.h"

#include "engine/modCurveIFC_parameters.h"

using namespace modCurveIFC;

namespace {

QByteArray text(const engine::CurveParameters& p) { return p.fileText(); }

} // namespace

TEST(CurveParameters, EachFunctionWritesItsLinesInOrder)
{
    const struct {
        const char* name;
        engine::CurveParameters parameters;
        const char* expected;
    } cases[] = {
        {"normals", CurveCalcVectors("XY", "Y", "N", "L", 0.005, 2, "N", 0),
         "function=1\r\nplane=XY\r\nclosed=Y\r\nexternal=N\r\nmaterial=L\r\nthreshold=0.005\r\nintermediate=2\r\n"
         "minline=0\r\nsort=N\r\n"},
        {"invert both false", CurveInvert("YZ", false, false),
         "function=2\r\nplane=YZ\r\ninvertdirection=N\r\ninvertsequence=N\r\n"},
        {"invert", CurveInvert("XY", true, false), "function=2\r\nplane=XY\r\ninvertdirection=Y\r\ninvertsequence=N\r\n"},
        {"radius", CurveRadiusCorrection("ZX", "N", "Y", "R", -0.75, "Y"),
         "function=3\r\nplane=ZX\r\nclosed=N\r\nexternal=Y\r\nmaterial=R\r\nradius_corr=-0.75\r\nsort=Y\r\n"},
        {"compare", CurveCompare("XY", "Y", "Y", "L", 2, 1, 0.5),
         "function=4\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nnomtol=0.5\r\nEvaluationPlace=2\r\n"
         "EvaluationDirection=1\r\n"},
        {"best fit curve", CurveBestFit("XY", "N", "Y", "Y", "N", 0),
         "function=6\r\nplane=XY\r\nminimize=Y\r\nmethod=curve\r\nclosed=N\r\nxshift=Y\r\nyshift=Y\r\nrotation=N\r\n"},
        {"best fit point", CurveBestFit("XY", "N", "Y", "Y", "Y", 1),
         "function=6\r\nplane=XY\r\nminimize=Y\r\nmethod=point\r\nclosed=N\r\nxshift=Y\r\nyshift=Y\r\nrotation=Y\r\n"},
        {"best fit other method", CurveBestFit("XY", "N", "Y", "Y", "Y", 2),
         "function=6\r\nplane=XY\r\nminimize=Y\r\nclosed=N\r\nxshift=Y\r\nyshift=Y\r\nrotation=Y\r\n"},
        {"line crossing", CurveIntersectLine("XY", "Y", 1, 2.5, 0, 45),
         "function=7\r\nplane=XY\r\nclosed=Y\r\nxline=1\r\nyline=2.5\r\nzline=0\r\nangle=45\r\n"},
        {"circle crossing", CurveIntersectCircle("XY", "N", 5, 0, 0, 3.3),
         "function=8\r\nplane=XY\r\nclosed=N\r\nxcircle=5\r\nycircle=0\r\nzcircle=0\r\ndiameter=3.3\r\n"},
        {"circle centre", CurveCircleCenter("XY", 0.2, 8, 0, 2, 270, 1),
         "function=10\r\nplane=XY\r\nxstart=0.2\r\nystart=8\r\nzstart=0\r\ndiameter=2\r\nangle=270\r\ncentertype=1\r\n"},
        {"line fit", CurveLineFit("XY", false), "function=11\r\nplane=XY\r\nmaterial=R\r\n"},
        {"circle fit free", CurveFitCircle("XY", "Gauss", kNotGiven, kNotGiven, kNotGiven, kNotGiven, false),
         "function=12\r\nplane=XY\r\nalgorithm=Gauss\r\nexternal=Y\r\n"},
        {"circle fit radius", CurveFitCircle("XY", "Inscribed", kNotGiven, kNotGiven, kNotGiven, -999999.5, true),
         "function=12\r\nplane=XY\r\nalgorithm=Inscribed\r\nradius=-999999.5\r\nexternal=N\r\n"},
        {"filter", CurveFilter("XY", "Y", "1", "band", "2,50"),
         "function=13\r\nplane=XY\r\nclosed=Y\r\nfilter=1\r\nfilter_type=band\r\nfilter_factor=2,50\r\n"},
        {"curve crossing", CurveIntersectCurve("XY", "Y", "N"), "function=14\r\nplane=XY\r\nclosed1=Y\r\nclosed2=N\r\n"},
        {"segments", CurveAutoSegment("XY", 1, 0.01, 500),
         "function=16\r\nAlgorithm=1\r\nplane=XY\r\nMaxFormError=0.01\r\nMaxCircleRadius=500\r\n"},
        {"profile shift", CurveProfileShiftParameters(120.5, "Y"), "function=17\r\nDiameter=120.5\r\nSortZ=Y\r\n"},
        {"blade", CurveMeanLine("XY", 0, 5, 5), "function=18\r\nplane=XY\r\nle_dir=0\r\nle_perc=5\r\nte_perc=5\r\n"},
        {"uniform", CurveUniformPoints("XY", "N", "Y", "L", "density", 1e-5),
         "function=19\r\nplane=XY\r\nclosed=N\r\nexternal=Y\r\nmaterial=L\r\nmode=density\r\nvalue=1E-05\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.parameters), QByteArray(c.expected)) << c.name;
}

TEST(CurveParameters, DegToRadWritesPiWithTenDecimals)
{
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.1415926536);
    EXPECT_NE(DegToRad(180), M_PI);
}

class CurveParametersFile : public EngineTest {};

TEST_F(CurveParametersFile, RealsCarryThePointUnderACommaLocale)
{
    useLocale(QStringLiteral("de_DE"));
    EXPECT_TRUE(text(CurveCalcVectors("XY", "N", "Y", "L", 0.05, 0, "N", 0)).contains("\r\nthreshold=0.05\r\n"));
    EXPECT_TRUE(text(CurveCompare("XY", "N", "Y", "L", 1, 1, 0.5)).contains("\r\nnomtol=0.5\r\n"));
    EXPECT_TRUE(text(CurveAutoSegment("XY", 1, 0.01, 2)).contains("\r\nMaxFormError=0.01\r\n"));

    const QString path = exchangeDir() + QStringLiteral("2dpar.dat");
    ASSERT_TRUE(CurveRadiusCorrection("XY", "Y", "Y", "L", 1.25, "N").write(path));
    EXPECT_TRUE(readFile(path).contains("radius_corr=1.25\r\n"));
}

TEST_F(CurveParametersFile, AValueWithALineBreakIsRefusedAndNothingWritten)
{
    const QString path = exchangeDir() + QStringLiteral("2dpar.dat");
    for (const char* value : {"XY\r\nfunction=3", "XY\nradius_corr=5", "L\rx"}) {
        engine::CurveParameters p = CurveCalcVectors(value, "N", "Y", "L", 0, 0, "N", 0);
        EXPECT_FALSE(p.problem().isEmpty()) << value;
        QString why;
        EXPECT_FALSE(p.write(path, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("plane"))) << why.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_TRUE(CurveCalcVectors("XY", "N", "Y", "L", 0, 0, "N", 0).problem().isEmpty());
}
