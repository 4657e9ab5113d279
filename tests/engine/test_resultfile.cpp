// Reading the engine's result file: rows into points, the range and point readers, failures.
#include "EngineTest.h"

#include "engine/modCurveIFC_readers.h"

#include <functional>

using namespace modCurveIFC;

namespace {

class ResultFileTest : public EngineTest {
protected:
    QString out(const QByteArray& text) { return writeFile(QStringLiteral("2dout.dat"), text); }
};

const QByteArray kLineFit = "$ELE (NAM=INPUTNAME, TYP=APT, FLD=(X,Y,Z))\r\n"
                            "0.000000,0.000000,0.000000,0.020000,0.000000,1.000000,0.000000,0.004000,-0.020000\r\n"
                            "1.000000,0.000000,0.000000,0.020000,0.000000,1.000000,0.000000,-0.003000,-0.020000\r\n"
                            "$END\r\n\r\n"
                            "$ELE (NAM=LINE$FIT, TYP=ACT, FLD=(X,Y,Z,U,V,W))\r\n"
                            "0.500000,0.100000,0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000\r\n"
                            "$END\r\n\r\n";

TEST_F(ResultFileTest, RowsBecomePointsWhateverTheLocale)
{
    useLocale(QStringLiteral("de_DE"));
    ASSERT_TRUE(ReadCurveResult(out("$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\r\n"
                                    "1.500000,2.000000,0.000000,0.020000,0.000000,1.000000,0.000000,0.003000,-0.020000\r\n"
                                    "4,5,6\n"
                                    "$END\r\n\r\n")));
    ASSERT_EQ(d.CountLines(), 2);
    double v[9];
    d.GetLine(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(std::vector<double>(v, v + 9), (std::vector<double>{1.5, 2, 0, 0, 1, 0, 0.003, 0.02, -0.02}));
    d.GetLine(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(std::vector<double>(v, v + 9), (std::vector<double>{4, 5, 6, 6, 6, 6, 6, 6, 6}))
        << "a short row repeats its last value";
    EXPECT_TRUE(d.GetPSeqName().isEmpty()) << "the new element is neither named nor saved";
    EXPECT_EQ(d.CountPSeq(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The forms a row may take: numbers cut at ",", blanks around each, one optional sign; nine at
// most are read and anything after the ninth "," is left; any other character refuses the row.
TEST_F(ResultFileTest, RowFormsReadOrRefused)
{
    const struct {
        const char* row;
        std::vector<double> values; // empty: refused
    } cases[] = {
        {" +1.5 ,\t-2 , 3 ", {1.5, -2, 3, 3, 3, 3, 3, 3, 3}},
        {"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1,2,3,4,5,6,7,8,9,anything, left", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1e3,-0.25E-1,7", {1000, -0.025, 7, 7, 7, 7, 7, 7, 7}},
        {"+-1", {}},                      // two signs: no number
        {"1,--2,3", {}},
        {"1,2-3", {}},
        {"1,,3", {}},
        {"1,2,", {}},
        {"1 2,3", {}},
        {"1,2,3 x", {}},
        {"1;2;3", {}},
        {"0x1,2", {}},
        {"1,2,3,4,5,6,7,8,9 x", {}},
        {" ", {}},
        {"+ 1", {}},
    };
    for (const auto& c : cases) {
        engine::ResultFile file;
        const bool read = file.parse(QByteArray("$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\r\n") + c.row + "\r\n$END\r\n");
        ASSERT_EQ(read, !c.values.empty()) << c.row;
        if (read) {
            const engine::ResultRow& r = file.blocks.at(0).rows.at(0);
            EXPECT_EQ(std::vector<double>(r.begin(), r.end()), c.values) << c.row;
        }
    }
}

// A block of more rows than one batch: every row lands in its place, and a refused row is named
// by its own line wherever it falls, with progress reports or without.
TEST_F(ResultFileTest, ALargeBlockReadsEveryRowAndNamesTheLineOfARefusedOne)
{
    constexpr int kRows = 70000;
    QByteArrayList rows;
    for (int k = 0; k < kRows; ++k)
        rows << QByteArray::number(k) + ",-" + QByteArray::number(k) + ",0.5";
    const auto text = [&rows](int badRow) {
        QByteArrayList lines = rows;
        if (badRow >= 0)
            lines[badRow] = "1,2,x";
        return "$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\r\n" + lines.join("\r\n") + "\r\n$END\r\n";
    };
    const std::function<bool(double)> withReports = [](double) { return true; };
    for (const auto* progress : {&withReports, static_cast<const std::function<bool(double)>*>(nullptr)}) {
        engine::ResultFile file;
        QString why;
        ASSERT_TRUE(file.parse(text(-1), &why, progress ? *progress : std::function<bool(double)>())) << why.toStdString();
        ASSERT_EQ(file.blocks.at(0).rows.size(), size_t(kRows));
        for (const int k : {0, 8191, 65534, 65535, 65536, kRows - 1}) {
            const engine::ResultRow& r = file.blocks[0].rows[size_t(k)];
            EXPECT_EQ(r[0], k);
            EXPECT_EQ(r[1], -k);
            EXPECT_EQ(r[8], 0.5);
        }
        for (const int bad : {3, 20000, 65534, 65535, kRows - 1}) {
            EXPECT_FALSE(file.parse(text(bad), &why, progress ? *progress : std::function<bool(double)>()));
            EXPECT_TRUE(why.startsWith(QStringLiteral("line %1 is not a row").arg(bad + 2))) << why.toStdString();
        }
    }
}

// Reports come at every 65536th line that is a row, with the share of the text read up to the
// end of that line, never at "$END"; a cancel at a report wins over a refused row at or after
// that line, a refused row before it wins over the cancel.
TEST_F(ResultFileTest, ReportsCancelsAndRefusalsKeepTheOrderOfTheLines)
{
    const QByteArray head = "$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\r\n";
    const QByteArray good = "1,2,3\r\n"; // 7 bytes a row
    const auto textOf = [&](int rows, int badLine) {
        QByteArray t = head;
        for (int line = 2; line < rows + 2; ++line)
            t += line == badLine ? QByteArray("1,x,3\r\n") : good;
        return t + "$END\r\n";
    };
    const auto afterLine = [&](int line) { return double(head.size() + good.size() * (line - 1)); };
    const struct {
        int rows, badLine, cancelAt; // cancelAt: the report that answers Cancel, 0 none
        std::vector<int> reportLines;
        const char* outcome; // "" read whole
    } cases[] = {
        {65534, -1, 0, {}, ""},                          // "$END" is line 65536
        {65535, -1, 0, {65536}, ""},                     // the last row is line 65536
        {131072, -1, 0, {65536, 131072}, ""},
        {70000, 65536, 1, {65536}, "cancelled"},         // cancel before the bad line is read
        {70000, 65535, 1, {}, "line 65535 "},            // the bad line comes first
        {70000, 65537, 0, {65536}, "line 65537 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const QByteArray text = textOf(c.rows, c.badLine);
        std::vector<double> shares;
        engine::ResultFile file;
        QString why;
        const bool read = file.parse(text, &why, [&](double s) {
            shares.push_back(s);
            return static_cast<int>(shares.size()) != c.cancelAt;
        });
        std::vector<double> expected;
        for (const int line : c.reportLines)
            expected.push_back(afterLine(line) / text.size());
        EXPECT_EQ(shares, expected);
        if (QByteArray(c.outcome).isEmpty()) {
            ASSERT_TRUE(read) << why.toStdString();
            EXPECT_EQ(file.blocks.at(0).rows.size(), size_t(c.rows));
        } else {
            EXPECT_FALSE(read);
            EXPECT_TRUE(why.contains(QLatin1String(c.outcome))) << why.toStdString();
            EXPECT_TRUE(file.blocks.empty());
        }
    }
}

TEST_F(ResultFileTest, RangeAndPointReadersNeverHandOutAStartValue)
{
    engine::ResultFile file;
    ASSERT_TRUE(file.parse(kLineFit));
    double x = 7, y = 7, z = 7, u = 7, v = 7, w = 7, hi = 7, lo = 7;
    ASSERT_TRUE(ReadDeviationRangeAndResult(file, x, y, z, u, v, w, hi, lo));
    EXPECT_EQ(hi, 0.004);
    EXPECT_EQ(lo, -0.003);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(u, 1);

    // Every value above the old start value: the smallest is still the smallest row's.
    ASSERT_TRUE(file.parse("$ELE (NAM=A, TYP=APT, FLD=(X,Y,Z))\n0,0,0,0,0,0,0,12000,0\n0,0,0,0,0,0,0,15000,0\n$END\n\n"
                           "$ELE (NAM=B, TYP=ACT, FLD=(X))\n1,2,3\n$END\n"));
    ASSERT_TRUE(ReadDeviationRangeAndResult(file, x, y, z, u, v, w, hi, lo));
    EXPECT_EQ(lo, 12000);
    EXPECT_EQ(hi, 15000);

    // A first block without rows has no range: the outputs stay.
    ASSERT_TRUE(file.parse("$ELE (NAM=A, TYP=APT, FLD=(X,Y,Z))\n$END\n\n$ELE (NAM=B, TYP=ACT, FLD=(X))\n1,2,3\n$END\n"));
    hi = lo = 7;
    EXPECT_FALSE(ReadDeviationRangeAndResult(file, x, y, z, u, v, w, hi, lo));
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, 7);

    // A second header found whatever lies before it.
    QByteArray extra = kLineFit;
    extra.replace("$END\r\n\r\n$ELE", "$END\r\n\r\n\r\n$ELE");
    ASSERT_TRUE(ReadResultPoint(out(extra), x, y, z));
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(y, 0.1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ResultFileTest, FailuresSayWhyAndLeaveTheStoreAlone)
{
    addCircle(QStringLiteral("SRC"), 8, 1);
    d.LoadPseqName(QStringLiteral("SRC"));
    const struct {
        const char* name;
        QByteArray text; // empty: no file
        const char* reason;
    } cases[] = {
        {"missing file", "", "cannot be read"},
        {"not a number", "$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\n1.0,abc,3\n$END\n", "line 2"},
        {"no end", "$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\n1,2,3\n", "no \"$END\""},
        {"no header", "1,2,3\n$END\n", "line 1"},
        {"empty line in a block", "$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\n1,2,3\n\n$END\n", "line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const QString path = c.text.isEmpty() ? workDir() + QStringLiteral("/none.dat") : out(c.text);
        EXPECT_FALSE(ReadCurveResult(path));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("Some error reading the 2dout.dat!")));
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.reason))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(boxes.shown().front().style & 0x70, platform::vbCritical);
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("SRC")) << "the source stays current";
        EXPECT_EQ(d.CountLines(), 8);
    }
    double x = 0, y = 0, z = 0;
    boxes.clear();
    EXPECT_FALSE(ReadResultPoint(out("$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\n1,2,3\n$END\n"), x, y, z));
    EXPECT_EQ(boxes.shown().size(), 1) << "no second block";

    // While a macro runs nothing blocks: the macro stops instead.
    core::MacroRunningFlag = true;
    boxes.clear();
    EXPECT_FALSE(ReadCurveResult(workDir() + QStringLiteral("/none.dat")));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag);
}

} // namespace

// The engine writes no "nan" or "inf"; a result file that holds one is refused at its line, not
// read into the document as a point at NaN.
TEST_F(ResultFileTest, ARowThatHoldsAValueThatIsNotFiniteIsRefused)
{
    for (const char* row : {"nan,1,2", "1,inf,2", "1,2,-Infinity", "1,2,3,4,5,6,7,8,NaN", "+inf", "1,2,1e400"}) {
        engine::ResultFile file;
        QString why;
        EXPECT_FALSE(file.parse(QByteArray("$ELE (NAM=R, TYP=APT, FLD=(X,Y,Z))\r\n1,2,3\r\n") + row + "\r\n$END\r\n", &why))
            << row;
        EXPECT_TRUE(why.startsWith("line 3 ")) << row << ": " << why.toStdString();
        EXPECT_TRUE(file.blocks.empty()) << row;
    }
}
