// The readers of the fit row (the first row of the second block) of the engine's result.
#include "ZolvaneTest.h"

#include "engine/ResultFile.h"
#include "engine/modCurveIFC_readers.h"

#include <array>

namespace {

using FitResultReaderTest = ZolvaneTest;

struct ReaderCase {
    const char* what;
    const char* text;
    bool found;
    std::array<double, 6> line; // x, y, z, u, v, w
    double radius;
};

const ReaderCase kReaderCases[] = {
    {"a line fit's result",
     "$ELE (NAM=L, TYP=APT, FLD=(X,Y,Z))\r\n0,1,0,0,0,0,1,0,0\r\n$END\r\n\r\n"
     "$ELE (NAM=LINE$FIT, TYP=ACT, FLD=(X,Y,Z,U,V,W))\r\n12.345000,-0.707107,0.000000,0,0.447214,0.894427,0.000000,0,0\r\n"
     "$END\r\n\r\n",
     true, {12.345, -0.707107, 0, 0.447214, 0.894427, 0}, 0},
    {"a first block without rows",
     "$ELE (NAM=C, TYP=APT, FLD=(X,Y,Z))\n$END\n\n$ELE (NAM=CIRCLE$FIT, TYP=ACT, FLD=(X,Y,Z,R))\n"
     "3.000000,-2.000000,0.000000,0,0,0,0,5.000000,0\n$END\n",
     true, {3, -2, 0, 0, 0, 0}, 5},
    {"a row of three fields repeats its last",
     "$ELE (NAM=C, TYP=APT, FLD=(X,Y,Z))\n1,1,1\n$END\n\n$ELE (NAM=CIRCLE$FIT, TYP=ACT, FLD=(X,Y,Z,R))\n1.5,2.5,3.5\n$END\n",
     true, {1.5, 2.5, 3.5, 3.5, 3.5, 3.5}, 3.5},
    {"a second header in lower case is no block",
     "$ELE (NAM=C, TYP=APT, FLD=(X,Y,Z))\n1,1,1\n$END\n\n$ele (NAM=CIRCLE$FIT, TYP=ACT, FLD=(X,Y,Z,R))\n1,2,3,0,0,0,0,4,0\n$END\n",
     false, {}, 0},
    {"a fit block without a row",
     "$ELE (NAM=C, TYP=APT, FLD=(X,Y,Z))\n1,1,1\n$END\n\n$ELE (NAM=CIRCLE$FIT, TYP=ACT, FLD=(X,Y,Z,R))\n$END\n",
     false, {}, 0},
    {"no second block",
     "$ELE (NAM=C, TYP=APT, FLD=(X,Y,Z))\n1,1,1\n$END\n", false, {}, 0},
};

TEST_F(FitResultReaderTest, FitRowOfTheSecondBlock)
{
    useLocale(QStringLiteral("de_DE")); // "," as the user's decimal sign changes nothing
    for (const ReaderCase& c : kReaderCases) {
        engine::ResultFile file;
        ASSERT_TRUE(file.parse(QByteArray(c.text))) << c.what;
        double l[6] = {-7, -7, -7, -7, -7, -7};
        double x = -7, y = -7, z = -7, r = -7;
        EXPECT_EQ(modCurveIFC::LineFitResult(file, l[0], l[1], l[2], l[3], l[4], l[5]), c.found) << c.what;
        EXPECT_EQ(modCurveIFC::CircleFitResult(file, x, y, z, r), c.found) << c.what;
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(l[i], c.found ? c.line[static_cast<size_t>(i)] : -7) << c.what << ", line value " << i;
        EXPECT_DOUBLE_EQ(x, c.found ? c.line[0] : -7) << c.what;
        EXPECT_DOUBLE_EQ(y, c.found ? c.line[1] : -7) << c.what;
        EXPECT_DOUBLE_EQ(z, c.found ? c.line[2] : -7) << c.what;
        EXPECT_DOUBLE_EQ(r, c.found ? c.radius : -7) << c.what;
    }
}

} // namespace
