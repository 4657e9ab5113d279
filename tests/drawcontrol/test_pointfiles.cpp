// Point text files: separators, definitions, the written layout and failures.
#include "ZolvaneTest.h"

#include "ElementStore.h"
#include "StoreTestHelpers.h"

#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <locale.h>

using plotwerk::ElementStore;
using plotwerk::Point;

namespace {

class PointFileTest : public ZolvaneTest {
protected:
    ElementStore store;
    platform::MsgBoxRecorder boxes;

    QString path(const QString& name) const { return workDir() + QLatin1Char('/') + name; }

    const Point& point(const QString& element, int i)
    {
        EXPECT_TRUE(store.LoadPseqName(element));
        return store.GetPSeq()->Item(i);
    }
    QStringList names()
    {
        QStringList out;
        for (int i = 1; i <= store.CountPSeq(); ++i) {
            store.LoadPseq(i);
            out << store.GetPSeqName();
        }
        return out;
    }
    void makeElement(const QString& name, const std::vector<Point>& points)
    {
        storetest::loadPoints(store, points);
        store.SavePseq(name);
    }
    void checkTableAndRoundTrip(const QString& file, const QString& cds);
};

// printf("%13.7f") in the C locale: the reference of the written numbers.
QByteArray cFixed(double v)
{
    // printf's text with the C locale's ".", whatever locale the test runs under.
    static const locale_t cNumeric = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cNumeric);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%13.7f", v);
    uselocale(previous);
    return QByteArray(buf);
}

// The value that text stands for.
double cFixedValue(double v)
{
    const QByteArray text = cFixed(v).trimmed();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

TEST_F(PointFileTest, SeparatorComesFromTheFirstLineAndEveryColumnIsGiven)
{
    const QString f = writeFile(QStringLiteral("semi.txt"), "1;2;3;4;5;6;7\r\n");
    ASSERT_TRUE(store.LoadFile(f, QStringLiteral("S")));
    const Point& p = point(QStringLiteral("S"), 1);
    EXPECT_EQ(store.CountLines(), 1);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.z, 3);
    EXPECT_EQ(p.d, 7);
    EXPECT_EQ(p.UT, 0);
    EXPECT_EQ(p.LT, 0);
    EXPECT_EQ(store.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
    EXPECT_TRUE(store.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_TRUE(store.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_FALSE(store.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_EQ(store.GetDoubleProp(QStringLiteral("Amp")), 0);

    // A header that begins with its only ";" keeps the comma; LF line ends read as well.
    const QString h = writeFile(QStringLiteral("header.txt"), ";x y\n1.5,-2\n 3 , 4e1 \n");
    ASSERT_TRUE(store.LoadFile(h, QStringLiteral("H"), QStringLiteral("XY"), 1));
    ASSERT_EQ(store.CountLines(), 0);
    EXPECT_EQ(point(QStringLiteral("H"), 1).y, -2);
    EXPECT_EQ(point(QStringLiteral("H"), 2).x, 3);
    EXPECT_EQ(point(QStringLiteral("H"), 2).y, 40);
    EXPECT_EQ(point(QStringLiteral("H"), 2).z, 0);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A column missing is refused, not taken from its neighbour.
    const QString few = writeFile(QStringLiteral("few.txt"), "1;2;3\r\n");
    EXPECT_FALSE(store.LoadFile(few, QStringLiteral("F")));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Problems opening and reading ") + few +
                                      QStringLiteral(" (line 1 holds 3 values; \"XYZIJKD\" takes 7 (or the nine of a point "
                                                     "file this program writes, those past the first 7 being 0)). Please check "
                                                     "the file!"));
}

TEST_F(PointFileTest, DiscardDefinitionAndReplacement)
{
    // Header lines and no data line: no element, as from a file without lines.
    const QString two = writeFile(QStringLiteral("two.txt"), "1,2\r\n3,4\r\n");
    EXPECT_FALSE(store.LoadFile(two, QStringLiteral("C1"), QStringLiteral("XY"), 2));
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("the file holds no data line after its 2 header lines")))
        << boxes.lastPrompt().toStdString();
    EXPECT_FALSE(store.LoadPseqName(QStringLiteral("C1")));

    ASSERT_TRUE(store.LoadFile(two, QStringLiteral("C2"), QStringLiteral("xy")));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("C2")));
    EXPECT_EQ(store.CountLines(), 0) << "an unknown definition saves an empty curve";
    EXPECT_EQ(store.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));

    const QString three = writeFile(QStringLiteral("three.txt"), "1,2,3\r\n3,4,5\r\n");
    ASSERT_TRUE(store.LoadFile(three, QStringLiteral("C1"), QStringLiteral("XYZ")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    EXPECT_EQ(point(QStringLiteral("C1"), 2).z, 5);
    EXPECT_EQ(store.CountLines(), 2);
}

TEST_F(PointFileTest, FailuresSayWhichFileAndSaveNothing)
{
    makeElement(QStringLiteral("KEEP"), {Point{}});
    struct Case {
        const char* name;
        QByteArray content; // empty name part: the file is not written
        const char* where;  // the line, the value as shown and why; or why the file gives none
    } cases[] = {
        {"blank-inside.txt", "1,2\r\n\r\n3,4\r\n", " (line 2: \"\" is not a number)"},
        {"not-a-number.txt", "1,2\r\n3,abc\r\n", " (line 2: \"abc\" is not a number)"},
        {"inf.txt", "1,inf\r\n", " (line 1: \"inf\" is not a number)"},
        {"beyond.txt", "1,2\r\n-3e200,4\r\n", " (line 2: \"-3e200\" is out of range)"},
        {"empty.txt", "", " (the file holds no line)"},
        {"only-blank.txt", "\r\n \r\n", " (the file holds no line)"},
    };
    for (const Case& c : cases) {
        const QString f = writeFile(QLatin1String(c.name), c.content);
        boxes.clear();
        EXPECT_FALSE(store.LoadFile(f, QStringLiteral("KEEP"), QStringLiteral("XY"))) << c.name;
        ASSERT_EQ(boxes.shown().size(), 1) << c.name;
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Problems opening and reading ") + f + QLatin1String(c.where)
                                          + QStringLiteral(". Please check the file!"));
        EXPECT_EQ(boxes.shown().front().style & 0x70, platform::vbCritical);
        EXPECT_EQ(names(), QStringList{QStringLiteral("KEEP")}) << c.name;
        EXPECT_EQ(point(QStringLiteral("KEEP"), 1).x, 0) << c.name;
    }
    boxes.clear();
    EXPECT_FALSE(store.LoadFile(path(QStringLiteral("missing.txt")), QStringLiteral("M")));
    EXPECT_EQ(boxes.shown().size(), 1);
}

// Each line read as its fields split at the separator would read: signs, blanks, bare
// decimal points and exponents; a field more or less than the definition, and anything else,
// fails the file.
TEST_F(PointFileTest, FieldsOfEveryShapeReadAsSplitFieldsRead)
{
    const struct {
        const char* line;
        std::vector<double> xyz; // empty: the file fails
    } cases[] = {
        {"+1.5,\t-2 ,3", {1.5, -2, 3}},
        {"+-3,4,5", {}},                              // two signs: no number
        {".5, -.25 ,1e-3", {0.5, -0.25, 0.001}},
        {"1,2,2E2", {1, 2, 200}},
        {"1e-400, -2e-324,1e-310", {0, 0, 1e-310}}, // too small for a double: 0
        {"1,2,2E2,9,x", {}},
        {"7, 8", {}},
        {"1,2,3,0,0,0,0,0,0", {1, 2, 3}},            // the nine values the program writes
        {"1,2,3,0,0,0,0,0,1", {}},
        {"1,2,", {}},
        {"1 2,3,4", {}},
        {"1,--2,3", {}},
        {"1,2x,3", {}},
        {"1,2,1e999", {}},
        {"1,2,3\r4", {}},
        {"1;2,3", {}}, // the first line chose ","
    };
    for (const auto& c : cases) {
        const QString f = writeFile(QStringLiteral("shape.txt"), QByteArray("0,0,0\r\n") + c.line + "\r\n");
        boxes.clear();
        const bool read = store.LoadFile(f, QStringLiteral("SH"), QStringLiteral("XYZ"));
        ASSERT_EQ(read, !c.xyz.empty()) << c.line;
        if (!read)
            continue;
        const Point& p = point(QStringLiteral("SH"), 2);
        EXPECT_EQ(p.x, c.xyz[0]) << c.line;
        EXPECT_EQ(p.y, c.xyz[1]) << c.line;
        EXPECT_EQ(p.z, c.xyz[2]) << c.line;
    }
}

TEST_F(PointFileTest, BlankLinesAtTheEndAreNoData)
{
    const QString f = writeFile(QStringLiteral("tail.txt"), "1,2\r\n3,4\r\n\r\n  \r\n\n");
    ASSERT_TRUE(store.LoadFile(f, QStringLiteral("T"), QStringLiteral("XY")));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("T")));
    EXPECT_EQ(store.CountLines(), 2);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // An editor's byte-order mark is no part of the first line.
    const QString m = writeFile(QStringLiteral("mark.txt"), "\xEF\xBB\xBF" "1.25;2\r\n3;4\r\n");
    ASSERT_TRUE(store.LoadFile(m, QStringLiteral("M"), QStringLiteral("XY")));
    EXPECT_EQ(point(QStringLiteral("M"), 1).x, 1.25);
    EXPECT_EQ(store.CountLines(), 2);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PointFileTest, WrittenLayout)
{
    Point p;
    p.x = 1;
    p.y = 2;
    p.z = 3;
    p.d = 0.5;
    makeElement(QStringLiteral("P"), {p});
    const struct {
        const char* definition;
        QByteArray line;
    } cases[] = {
        {"XY", "    1.0000000,     2.0000000, 0, 0, 0, 0, 0, 0, 0\r\n"},
        {"XYZ", "    1.0000000,     2.0000000,     3.0000000, 0, 0, 0, 0, 0, 0\r\n"},
        {"XYZIJK", "    1.0000000,     2.0000000,     3.0000000,     0.0000000,     0.0000000,     0.0000000, 0, 0, 0\r\n"},
        {"XYZIJKD", "    1.0000000,     2.0000000,     3.0000000,     0.0000000,     0.0000000,     0.0000000,     0.5000000, 0, 0\r\n"},
        {"xyz", ""},
    };
    for (const auto& c : cases) {
        const QString f = path(QStringLiteral("out.txt"));
        ASSERT_TRUE(store.ExportFile(f, QStringLiteral("P"), QLatin1String(c.definition))) << c.definition;
        EXPECT_EQ(readFile(f), c.line) << c.definition;
        EXPECT_EQ(store.GetPSeqName(), QStringLiteral("P")) << "the exported element stays current";
    }
}

// Written values agree with printf("%13.7f"); read back they are those values, also when the
// user's decimal separator is ",".
void PointFileTest::checkTableAndRoundTrip(const QString& file, const QString& cds)
{
    const double values[] = {0.0, 1.0, -12.5, 123456.5, 3.14159265358979, -0.00000004, 0.00000005,
                             2.675, 1e-8, 0.1 + 0.2, 1234567.12345678, -987654321.55555555, 1e15,
                             -7.00000005, 99999.99999999};
    std::vector<Point> points;
    for (size_t i = 0; i < std::size(values); ++i) {
        const double v = values[i];
        points.push_back(Point{v, -v, v * 2, v / 3, 1, -1, v, 0.02, -0.02, 7});
    }
    makeElement(QStringLiteral("T"), points);
    ASSERT_TRUE(store.ExportFile(file, QStringLiteral("T"), QStringLiteral("XYZIJKDUL")));

    const QList<QByteArray> lines = readFile(file).split('\n');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(points.size()) + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const double v[9] = {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT};
        QByteArray expected;
        for (int c = 0; c < 9; ++c)
            expected += (c ? ", " : "") + cFixed(v[c]);
        EXPECT_EQ(lines[static_cast<qsizetype>(i)], expected + "\r") << "value " << values[i];
    }

    ASSERT_TRUE(store.LoadFile(file, QStringLiteral("R"), QStringLiteral("XYZIJKDUL"), 0, cds));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("R")));
    ASSERT_EQ(store.CountLines(), static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const Point& r = store.GetPSeq()->Item(static_cast<int>(i) + 1);
        const double want[9] = {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT};
        const double got[9] = {r.x, r.y, r.z, r.U, r.V, r.w, r.d, r.UT, r.LT};
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(got[c], cFixedValue(want[c])) << i << "/" << c;
        EXPECT_EQ(r.a, 0);
    }
}

TEST_F(PointFileTest, WrittenValuesMatchPrintfAndReadBack)
{
    checkTableAndRoundTrip(path(QStringLiteral("table.txt")), QStringLiteral("."));
    EXPECT_TRUE(readFile(path(QStringLiteral("table.txt"))).split('\n')[3].startsWith("123456.5000000, "))
        << "a longer text is not cut to the width";
}

TEST_F(PointFileTest, CommaLocaleWritesAndReadsThePoint)
{
    useLocale(QStringLiteral("de_DE"));
    ASSERT_EQ(QLocale().toString(1.1), QStringLiteral("1,1"));
    checkTableAndRoundTrip(path(QStringLiteral("de-default.txt")), QStringLiteral("."));
    checkTableAndRoundTrip(path(QStringLiteral("de-comma.txt")), QStringLiteral(","));
    // A file written in the user's own format reads with the user's separator.
    const QString f = writeFile(QStringLiteral("user.txt"), "1,5;-2,25\r\n");
    ASSERT_TRUE(store.LoadFile(f, QStringLiteral("U"), QStringLiteral("XY"), 0, QStringLiteral(",")));
    EXPECT_EQ(point(QStringLiteral("U"), 1).x, 1.5);
    EXPECT_EQ(point(QStringLiteral("U"), 1).y, -2.25);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PointFileTest, ExportOfAMissingNameWritesNothing)
{
    makeElement(QStringLiteral("A"), {Point{1, 2, 3}});
    const QString f = writeFile(QStringLiteral("old.txt"), "old\r\n");
    EXPECT_FALSE(store.ExportFile(f, QStringLiteral("B")));
    EXPECT_EQ(readFile(f), QByteArray("old\r\n"));
    EXPECT_EQ(store.GetPSeqName(), QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Problems saving ") + f
                                      + QStringLiteral(". There is no element named B."));

    boxes.clear();
    const QString bad = path(QStringLiteral("no/such/folder/out.txt"));
    EXPECT_FALSE(store.ExportFile(bad, QStringLiteral("A")));
    // With the system's reason.
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Problems saving ") + bad + QStringLiteral(". Please check! (")
                                      + QString::fromLocal8Bit(std::strerror(ENOENT)) + QLatin1Char(')'));
    EXPECT_FALSE(QFile::exists(bad));
}

TEST_F(PointFileTest, LargeRoundTrip)
{
    constexpr int kPoints = 50000;
    store.InitPSeq();
    for (int i = 0; i < kPoints; ++i)
        store.LoadLine(i * 0.001, -i * 0.5, 0, 0, 1, 0, 0.001 * (i % 7), 0.02, -0.02);
    store.SavePseq(QStringLiteral("L"));
    const QString f = path(QStringLiteral("large.txt"));
    ASSERT_TRUE(store.ExportFile(f, QStringLiteral("L"), QStringLiteral("XYZIJKDUL")));
    ASSERT_TRUE(store.LoadFile(f, QStringLiteral("L2"), QStringLiteral("XYZIJKDUL")));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("L2")));
    ASSERT_EQ(store.CountLines(), kPoints);
    EXPECT_EQ(store.GetValueFromLine(40000, QStringLiteral("y")), -39999 * 0.5);
    EXPECT_EQ(store.GetValueFromLine(kPoints, QStringLiteral("d")), 0.001 * ((kPoints - 1) % 7));
}

} // namespace
