// The six line layouts of the element file writer, byte for byte.
#include "EngineTest.h"

#include "core/AppSettings.h"
#include "engine/modCurveIFC_elementfile.h"

#include <cmath>
#include <vector>

using namespace modCurveIFC;

namespace {

const QByteArray kRow0 = "   12.50000,    -3.00000,     0.00000,     1.00000,     0.00000,     0.00000,     0.00400,"
                         "     0.02000,    -0.02000\r\n";
const QByteArray kRow1 = "   12.50000,    -3.00000,     0.00000,     0.02000,     1.00000,     0.00000,     0.00000,"
                         "     0.00400,    -0.02000\r\n";

class ElementFileTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings.Decimals = 3;
        d.InitPSeq();
        d.LoadLine(12.5, -3, 0, 1, 0, 0, 0.004, 0.02, -0.02);
        d.SavePseq(QStringLiteral("MEAS"));
        d.LoadPseqName(QStringLiteral("MEAS"));
    }
    QByteArray written(int layout, bool overwrite = true)
    {
        const QString path = exchangeDir() + QStringLiteral("out.txt");
        QString why;
        EXPECT_TRUE(WriteElementFile(path, layout, QStringLiteral("MEAS"), overwrite, &why)) << why.toStdString();
        return readFile(path);
    }
    void checkLayouts(const QByteArray& tableRow)
    {
        EXPECT_EQ(written(LayoutDocumentRows), kRow0);
        EXPECT_EQ(written(LayoutEngineBlock), "$ELE (NAM=MEAS,TYP=APT, FLD=(X,Y,Z))\r\n" + kRow1 + "$END\r\n");
        EXPECT_EQ(written(LayoutTravexApt), "$ELE (NAM=MEAS,TYP=APT, FLD=(X,Y,Z,U,V,W,A))\r\n"
                                            "12.500, -3.000, 0.000, 1.000, 0.000, 0.000, 0.004\r\n$END\r\n");
        EXPECT_EQ(written(LayoutTravexNpt), "$ELE (NAM=MEAS,TYP=NPT, FLD=(X,Y,Z,U,V,W,T))\r\n"
                                            "12.500, -3.000, 0.000, 1.000, 0.000, 0.000, PRB\r\n$END\r\n");
        EXPECT_EQ(written(LayoutTable), "Name:;MEAS;Points:;1\r\n"
                                        "X Value;Y Value;Z Value;I Value;J Value;K Value;Deviation;UT;LT\r\n"
                                            + tableRow);
        EXPECT_EQ(written(LayoutEngineRows), kRow1);
    }
};

TEST_F(ElementFileTest, SixLayoutsAsTheEngineAndTheExportsReadThem)
{
    checkLayouts("12.500;-3.000;0.000;1.000;0.000;0.000;0.004;0.020;-0.020\r\n");
}

TEST_F(ElementFileTest, OnlyTheSpreadsheetTableTakesTheCommaOfTheLocale)
{
    useLocale(QStringLiteral("de_DE"));
    checkLayouts("12,500;-3,000;0,000;1,000;0,000;0,000;0,004;0,020;-0,020\r\n");
}

TEST_F(ElementFileTest, BlocksAppendedLongValuesAndOddLayouts)
{
    const QString path = exchangeDir() + QStringLiteral("2dinp.dat");
    ASSERT_TRUE(WriteElementFile(path, LayoutEngineBlock, QStringLiteral("MEAS"), true));
    d.InitPSeq();
    d.LoadLine(123456.123456, 1, 2, 0, 0, 1, 0, 0, 0);
    d.LoadLine(-0.000004, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(WriteElementFile(path, LayoutEngineBlock, QStringLiteral("NOM"), false));
    const QByteArray text = readFile(path);
    EXPECT_EQ(text, "$ELE (NAM=MEAS,TYP=APT, FLD=(X,Y,Z))\r\n" + kRow1
                        + "$END\r\n$ELE (NAM=NOM,TYP=APT, FLD=(X,Y,Z))\r\n"
                          "123456.12346,     1.00000,     2.00000,     0.00000,     0.00000,     0.00000,     1.00000,"
                          "     0.00000,     0.00000\r\n"
                          "    0.00000,     0.00000,     0.00000,     0.00000,     0.00000,     0.00000,     0.00000,"
                          "     0.00000,     0.00000\r\n$END\r\n");

    // Decimals from the setting; none shows the point alone.
    core::AppSettings.Decimals = 0;
    d.InitPSeq();
    d.LoadLine(1, 2, 3, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(written(LayoutTravexNpt), "$ELE (NAM=MEAS,TYP=NPT, FLD=(X,Y,Z,U,V,W,T))\r\n1., 2., 3., 0., 0., 1., PRB\r\n$END\r\n");

    EXPECT_EQ(written(6), QByteArray()) << "an unknown layout leaves an empty file";
    d.InitPSeq();
    EXPECT_EQ(written(LayoutTable), "Name:;MEAS;Points:;0\r\n"
                                    "X Value;Y Value;Z Value;I Value;J Value;K Value;Deviation;UT;LT\r\n");
    EXPECT_EQ(written(LayoutEngineBlock), "$ELE (NAM=MEAS,TYP=APT, FLD=(X,Y,Z))\r\n$END\r\n");

    QString why;
    EXPECT_FALSE(WriteElementFile(exchangeDir() + QStringLiteral("none.txt"), LayoutEngineBlock, QStringLiteral("A"),
                                  false, &why));
    EXPECT_FALSE(QFile::exists(exchangeDir() + QStringLiteral("none.txt")));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(ElementFileTest, ElementsBeyondSixteenBitsAreWrittenWhole)
{
    d.InitPSeq();
    for (int i = 0; i < 40000; ++i)
        d.LoadLine(i, 0, 0, 0, 1, 0, 0, 0, 0);
    const QByteArray text = written(LayoutEngineRows);
    EXPECT_EQ(text.count('\n'), 40000);
    EXPECT_TRUE(text.endsWith("39999.00000,     0.00000,     0.00000,     0.00000,     0.00000,     1.00000,"
                              "     0.00000,     0.00000,     0.00000\r\n"));
}

TEST_F(ElementFileTest, AFileOfManyMegabytesHoldsTheSameLinesAsOneBuffer)
{
    // Files of several megabytes, new and appended: written a piece at a time by one thread, and
    // (from 2^16 rows of the fixed form on) put together on several threads.
    const struct {
        int rows;
        std::vector<int> layouts;
    } cases[] = {
        {60000, {LayoutDocumentRows, LayoutEngineBlock, LayoutTravexApt, LayoutTravexNpt, LayoutTable, LayoutEngineRows}},
        {100000, {LayoutDocumentRows, LayoutEngineBlock, LayoutEngineRows}},
    };
    const QString path = exchangeDir() + QStringLiteral("big.txt");
    for (const auto& c : cases) {
        d.InitPSeq();
        for (int i = 0; i < c.rows; ++i)
            d.LoadLine(i * 0.001, std::sin(i * 0.001), -i, 0, 1, 0, 0.001 * (i % 7), 0.02, -0.02);
        d.SavePseq(QStringLiteral("BIG"));
        for (const int layout : c.layouts) {
            ASSERT_TRUE(d.LoadPseqName(QStringLiteral("BIG")));
            QByteArray lines;
            ASSERT_TRUE(AppendElementLines(lines, d, layout, QStringLiteral("BIG")));
            ASSERT_GT(lines.size(), 3 << 20) << layout;
            QString why;
            ASSERT_TRUE(WriteElementFile(d, path, layout, QStringLiteral("BIG"), true, &why)) << why.toStdString();
            EXPECT_TRUE(readFile(path) == lines) << c.rows << " rows, layout " << layout;
            ASSERT_TRUE(WriteElementFile(d, path, layout, QStringLiteral("BIG"), false, &why)) << why.toStdString();
            EXPECT_TRUE(readFile(path) == lines + lines) << c.rows << " rows, layout " << layout << " appended";
        }
    }
}

} // namespace
