// The dimension table on a recording sheet in millimetres: which elements and rows use a
// line, the kind table's labels, absolute values and formats, the band test with outside
// amounts and gauges, the compact style and the end of the table.
#include "PrintSheetFixture.h"

#include "LimitReadings.h"
#include "SignedReadings.h"
#include "reports/DimensionTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using TableRecord = plotwerk::DeviceRecord;

struct DimTableRow {
    double show, nominal, actual, ut, lt;
};

// A sheet whose device unit is the millimetre; the table frame is 72 x 100 mm at (10, 10), so
// a window unit across is 1 mm and the row pitch is exactly 1.5 units.
class DimensionTableTest : public PrintSheetTest {
protected:
    static constexpr double kSheetH = 297;
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        // 0.6 mm per character at the rows' 6 pt.
        sheet.setTextMetrics(1.0, 2.0);
        s.text = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    }

    void addElement(const QString& name, const QString& type, double kind, double family,
                    const std::vector<DimTableRow>& rows)
    {
        d.InitPSeq();
        for (const DimTableRow& r : rows)
            d.LoadLine(r.show, r.nominal, 0, 0, 0, r.actual, 0, r.ut, r.lt);
        d.SetStringProp(QStringLiteral("EleType"), type);
        d.SetDoubleProp(QStringLiteral("A"), kind);
        d.SetDoubleProp(QStringLiteral("C"), family);
        d.SavePseq(name);
    }
    void draw(int labelStyle = 0, const QString& heading = QString(), double family = 1)
    {
        sheet.clear();
        fontSize = 0;
        reports::DrawTable(d, family, 10, 10, 72, 100, heading, labelStyle, fontSize, s);
    }
    // The table of one dimension "D1" alone in the store: `rows` rows, all blank but `row`
    // (from 1); its D set to -1 where `radiusFactors`.
    void drawOnly(double kind, int rows, int row, const DimTableRow& values, bool radiusFactors)
    {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        std::vector<DimTableRow> all(static_cast<size_t>(rows), DimTableRow{0, 0, 0, 0, 0});
        all[static_cast<size_t>(row - 1)] = values;
        addElement(QStringLiteral("D1"), QStringLiteral("DIM"), kind, 1, all);
        if (radiusFactors) {
            ASSERT_TRUE(d.LoadPseqName(QStringLiteral("D1")));
            d.SetDoubleProp(QStringLiteral("D"), -1);
            d.SavePseq(QStringLiteral("D1"));
        }
        draw();
    }
    double windowY(double devY) const { return (kSheetH - 10 - devY) * 51 / 100; }

    // The texts of the table by their line (window y, rounded to 0.001), left to right.
    std::map<double, std::vector<QString>, std::greater<>> lines() const
    {
        std::map<double, std::vector<std::pair<double, QString>>, std::greater<>> byLine;
        for (const auto& r : sheet.records())
            if (r.kind == TableRecord::Kind::Text)
                byLine[std::round(windowY(r.y1) * 1000) / 1000].push_back({r.x1, r.text});
        std::map<double, std::vector<QString>, std::greater<>> out;
        for (auto& [y, texts] : byLine) {
            std::sort(texts.begin(), texts.end());
            for (const auto& t : texts)
                out[y].push_back(t.second);
        }
        return out;
    }
    std::vector<QString> lineAt(double y) const
    {
        const auto all = lines();
        const auto it = all.find(std::round(y * 1000) / 1000);
        return it == all.end() ? std::vector<QString>{} : it->second;
    }
    int greenLines() const
    {
        return static_cast<int>(std::count_if(sheet.records().begin(), sheet.records().end(), [](const auto& r) {
            return r.kind == TableRecord::Kind::Line && r.color == 65280;
        }));
    }

    reports::DimTableSettings s;
    double fontSize = 0;
};

using Texts = std::vector<QString>;

TEST_F(DimensionTableTest, RowsByKindBandAndFormat)
{
    struct Row {
        const char* what;
        double kind;
        DimTableRow row;
        Texts expected; // left to right
        int gauges;
    } rows[] = {
        {"radius: |W| against the band, outside above", 2, {1, 5, -5.2, 0.1, -0.1},
         {"Rad", "5.000", "0.100", "-0.100", "5.200", "0.200", "0.100"}, 0},
        {"diameter: a stored -0.5 is inside +-0.01 of 0.5", 3, {1, 0.5, -0.5, 0.01, -0.01},
         {"Dia", "0.500", "0.010", "-0.010", "0.500", "0.000"}, 1},
        {"a value on the upper limit is inside", 6, {1, 10, 10.25, 0.25, -0.25},
         {"Dist", "10.000", "0.250", "-0.250", "10.250", "0.250"}, 1},
        {"below the lower limit: a negative amount", 13, {1, 0, -0.08, 0.05, -0.03},
         {"Min", "0.000", "0.050", "-0.030", "-0.080", "-0.080", "-0.050"}, 0},
        {"no tolerances, nominal 0: label and value only", 14, {1, 0, 0.0126, 0, 0}, {"Max", "0.013"}, 0},
        {"no tolerances, nominal set: nominal and deviation", 17, {1, 2, 2.5, 0, 0},
         {"Average", "2.000", "2.500", "0.500"}, 0},
        {"angle kind in degrees, minutes, seconds", 4, {1, 12, 12.5, 1, -1},
         {"Ang", "12°00'00''", "01°00'00''", "-01°00'00''", "12°30'00''", "00°30'00''"}, 1},
        {"unknown kind: no label, no value, linear columns", 9, {1, 1, 1.2, 0.1, -0.1},
         {"1.000", "0.100", "-0.100", "0.200", "0.100"}, 0},
        {"kind 1.5 is no kind of the table", 1.5, {1, 0, 3, 0, 0}, {}, 0},
    };
    for (const Row& r : rows) {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addElement(QStringLiteral("D1"), QStringLiteral("DIM"), r.kind, 1, {r.row});
        draw();
        // Heading row at 49.5, column heads, then the name at 49.5 - 2.25 and the row below.
        const double nameY = 51 - 1.5 - 1.5 * 1.5;
        EXPECT_EQ(lineAt(nameY), Texts{QStringLiteral("D1")}) << r.what;
        Texts expected;
        for (const QString& t : r.expected)
            expected.push_back(t);
        EXPECT_EQ(lineAt(nameY - 1.5), expected) << r.what;
        EXPECT_EQ(greenLines(), 3 * r.gauges) << r.what;
    }
}

TEST_F(DimensionTableTest, ReadingsWithoutSignTakeTheSignOfTheirNominal)
{
    // Every kind that counts without its sign, stored with either sign, against nominals of
    // either sign: a reading on its nominal is inside its band and printed as the nominal is.
    const double kinds[] = {2, 3, 6, 7, 10, 11, 12, 15, 16, 18};
    for (double kind : kinds) {
        const bool angle = kind == 8 || kind == 11;
        for (double nominal : {-60.0, -5.0, 0.5, 60.0}) {
            for (double stored : {std::abs(nominal) - 1e-5, -(std::abs(nominal) - 1e-5)}) {
                const DimTableRow row{1, nominal, stored, 0.5, -0.5};
                for (int style : {0, 1}) {
                    d.InitPSeq();
                    while (d.CountPSeq() > 0)
                        d.DeletePseq(1);
                    addElement(QStringLiteral("D1"), QStringLiteral("DIM"), kind, 1, {row});
                    draw(style);
                    const double rowY = style == 0 ? 51 - 1.5 - 1.5 * 1.5 - 1.5 : 51 - 1.5 - 1.5;
                    const Texts got = lineAt(rowY);
                    const QString nominalText = reports::DimTableNumber(nominal, angle, s);
                    SCOPED_TRACE(QStringLiteral("kind %1 nominal %2 stored %3 style %4")
                                     .arg(kind).arg(nominal).arg(stored).arg(style).toStdString());
                    ASSERT_GE(got.size(), 2u);
                    if (style == 1) {
                        EXPECT_EQ(got[1], nominalText) << "the compact list prints the same reading";
                        continue;
                    }
                    ASSERT_EQ(got.size(), 6u) << "no amount outside the band";
                    EXPECT_EQ(got[1], nominalText);
                    EXPECT_EQ(got[4], nominalText) << "the reading as its nominal is written";
                    EXPECT_EQ(greenLines(), 3) << "the gauge, inside the band";
                }
            }
        }
    }
    // A real deviation keeps its size and direction: 5.02 along Y against -5 +-0.01 lies 0.01
    // beyond the lower limit.
    d.InitPSeq();
    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    addElement(QStringLiteral("D1"), QStringLiteral("DIM"), 7, 1, {{1, -5, 5.02, 0.01, -0.01}});
    draw();
    EXPECT_EQ(lineAt(51 - 1.5 - 1.5 * 1.5 - 1.5),
              (Texts{"Dist", "-5.000", "0.010", "-0.010", "-5.020", "-0.020", "-0.010"}));
}

TEST_F(DimensionTableTest, EveryKindShowsAndJudgesItsSignedReading)
{
    // Each kind with a reading below or above 0, against nominal 0 and nonzero, in the three
    // bands: the value printed is the reading (signed where the quantity can be negative), and
    // the amount outside or the gauge follows the verdict on that signed reading.
    for (const signedreadings::Case& c : signedreadings::Cases()) {
        for (const signedreadings::Band& b : signedreadings::kBands) {
            SCOPED_TRACE(QStringLiteral("%1, band %2 / %3").arg(QLatin1String(c.what)).arg(b.upper).arg(b.lower).toStdString());
            drawOnly(c.kind, c.rows, c.row, {1, c.nominal, c.stored, b.upper, b.lower}, c.radiusFactors);
            const Texts got = lineAt(51 - 1.5 - 1.5 * 1.5 - 1.5);
            const bool inside = signedreadings::Inside(c, b);
            ASSERT_EQ(got.size(), inside ? 6u : 7u);
            EXPECT_EQ(got[4], reports::DimTableNumber(c.reading, c.angle, s)) << "the reading";
            EXPECT_EQ(greenLines(), inside ? 3 : 0) << "the gauge only inside the band";
        }
    }
}

TEST_F(DimensionTableTest, AReadingWrittenAsItsLimitIsInsideAndAPlaceBeyondIsOut)
{
    // Readings from decimals landing a hair above or below their limits (LimitReadings.h): the
    // gauge where the reading is written as the limit, else the amount outside as written,
    // never 0.000.
    for (const limitreadings::Case& c : limitreadings::Cases()) {
        SCOPED_TRACE(c.what);
        drawOnly(c.kind, c.rows, c.row, {1, c.nominal, c.stored, c.upper, c.lower}, c.radiusFactors);
        const Texts got = lineAt(51 - 1.5 - 1.5 * 1.5 - 1.5);
        const bool inside = *c.outside == 0;
        ASSERT_EQ(got.size(), inside ? 6u : 7u);
        EXPECT_EQ(got[4], reports::DimTableNumber(c.reading, false, s));
        EXPECT_EQ(got[5], QLatin1String(c.deviation));
        if (!inside) {
            EXPECT_EQ(got[6], QLatin1String(c.outside));
        }
        EXPECT_EQ(greenLines(), inside ? 3 : 0);
    }
}

TEST_F(DimensionTableTest, AnAngleIsJudgedAndShownOnItsNominalsSideOfTheWrap)
{
    // The polar angle of a point 0.01 deg below the first axis against 0 +-0.02; a line turned
    // 180.01 deg against 180 +-0.02, in degrees, minutes, seconds and in decimals; without a
    // nominal or tolerance the polar angle keeps its range.
    struct Row {
        const char* what;
        double kind;
        int row, rows;
        DimTableRow line;
        int degMinSec;
        Texts expected;
    } rows[] = {
        {"polar angle below 0", 1, 5, 7, {1, 0, 359.99, 0.02, -0.02}, 1,
         {"PA", "0.000", "0.020", "-0.020", "-0.010", "-0.010"}},
        {"axis angle past 180", 4, 1, 1, {1, 180, -179.99, 0.02, -0.02}, 1,
         {"Ang", "180°00'00''", "00°01'12''", "-00°01'12''", "180°00'36''", "00°00'36''"}},
        {"axis angle past 180 in decimals", 4, 1, 1, {1, 180, -179.99, 0.02, -0.02}, 0,
         {"Ang", "180.0000", "0.0200", "-0.0200", "180.0100", "0.0100"}},
        {"axis angle past 180, out", 4, 1, 1, {1, 180, -179.97, 0.02, -0.02}, 0,
         {"Ang", "180.0000", "0.0200", "-0.0200", "180.0300", "0.0300", "0.0100"}},
        {"polar angle without a band", 1, 5, 7, {1, 0, 359.99, 0, 0}, 1, {"PA", "359.990"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        std::vector<DimTableRow> lines(static_cast<size_t>(r.rows), DimTableRow{0, 0, 0, 0, 0});
        lines[static_cast<size_t>(r.row - 1)] = r.line;
        addElement(QStringLiteral("D1"), QStringLiteral("DIM"), r.kind, 1, lines);
        s.degMinSec = r.degMinSec;
        draw();
        Texts expected;
        for (const QString& t : r.expected)
            expected.push_back(t);
        EXPECT_EQ(lineAt(51 - 1.5 - 1.5 * 1.5 - 1.5), expected);
    }
}

TEST_F(DimensionTableTest, LabelsOfPositionsBestFitsAndFormRows)
{
    struct Row {
        double kind;
        int row;
        QString label;
        bool valueIsAngle, angleColumns, absolute;
    } rows[] = {
        {1, 1, QStringLiteral("X"), false, false, false},   {1, 5, QStringLiteral("PA"), false, false, false},
        {1, 8, QString(), false, false, false},             {19, 2, QStringLiteral("BF-Off Y"), false, false, false},
        {19, 3, QStringLiteral("BF-Rot"), true, false, false}, {20, 7, QStringLiteral("InfLT"), false, false, false},
        {8, 1, QStringLiteral("Ang"), true, true, false},   {5, 2, QStringLiteral("Ang"), true, true, false},
        {18, 1, QStringLiteral("6*Sigma"), false, false, true}, {16, 1, QStringLiteral("Perim."), false, false, true},
    };
    for (const Row& r : rows) {
        const reports::DimKindRow k = reports::DimensionKindRow(r.kind, r.row);
        EXPECT_EQ(k.label, r.label) << r.kind << "/" << r.row;
        EXPECT_TRUE(k.hasValue);
        EXPECT_EQ(k.valueIsAngle, r.valueIsAngle) << r.kind << "/" << r.row;
        EXPECT_EQ(k.angleColumns, r.angleColumns) << r.kind << "/" << r.row;
        EXPECT_EQ(k.absolute, r.absolute) << r.kind << "/" << r.row;
    }
}

TEST_F(DimensionTableTest, AnglesAsDecimalsAndTheUsersSeparator)
{
    s.degMinSec = 0;
    s.decimals = 2;
    useLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(reports::DimTableNumber(12.5, true, s), QStringLiteral("12,500"));
    EXPECT_EQ(reports::DimTableNumber(-0.02, false, s), QStringLiteral("-0,02"));
}

TEST_F(DimensionTableTest, WhichElementsAndRowsUseALine)
{
    addElement(QStringLiteral("C1"), QStringLiteral("CRV"), 2, 1, {{1, 1, 1, 0, 0}});
    addElement(QStringLiteral("Other"), QStringLiteral("DIM"), 2, 2, {{1, 1, 1, 0, 0}});
    addElement(QStringLiteral("Hidden rows"), QStringLiteral("DIM"), 2, 1, {{0, 1, 1, 0, 0}, {2, 1, 1, 0, 0}});
    addElement(QStringLiteral("D2"), QStringLiteral("DIM"), 3, 1, {{0, 1, 1, 0, 0}, {1, 0, 4, 0, 0}});
    draw(0, QStringLiteral("Family 1"));
    EXPECT_EQ(fontSize, 6) << "a font size of 0 comes back as 6";
    const auto all = lines();
    std::vector<Texts> got;
    for (const auto& [y, texts] : all)
        got.push_back(texts);
    const std::vector<Texts> expected = {
        {QStringLiteral("Family 1")},
        {QStringLiteral("<G28>"), QStringLiteral("<G29>"), QStringLiteral("<G30>"), QStringLiteral("<G31>"),
         QStringLiteral("<G32>"), QStringLiteral("<G33>"), QStringLiteral("<G34>")},
        {QStringLiteral("Hidden rows")},
        {QStringLiteral("D2")},
        {QStringLiteral("Dia"), QStringLiteral("4.000")},
    };
    EXPECT_EQ(got, expected);
    // Heading at 51, heads at 51 - 2.25 - 1.5, the names one pitch apart.
    EXPECT_EQ(all.begin()->first, 51);
    EXPECT_EQ(lineAt(51 - 3.75 - 2.25), Texts{QStringLiteral("Hidden rows")});
    EXPECT_EQ(lineAt(51 - 3.75 - 2.25 - 1.5), Texts{QStringLiteral("D2")});
    EXPECT_EQ(sheet.count(TableRecord::Kind::Box), 1) << "the border";

    draw(1);
    EXPECT_EQ(sheet.count(TableRecord::Kind::Box), 0) << "compact: no border";
    EXPECT_EQ(lines().begin()->first, 49.5) << "compact without heading starts at 49.5";
    EXPECT_EQ(lines().begin()->second, Texts{QStringLiteral("Hidden rows")});
}

TEST_F(DimensionTableTest, CompactStyleAndTheEndOfTheTable)
{
    // 33 shown rows: the name at 49.5, rows from 48 down; the row at 1.5 ends the table.
    std::vector<DimTableRow> many(40, DimTableRow{1, 5, 5.01, 0.02, -0.02});
    addElement(QStringLiteral("Long"), QStringLiteral("DIM"), 2, 1, many);
    addElement(QStringLiteral("After"), QStringLiteral("DIM"), 2, 1, {{1, 0, 1, 0, 0}});
    draw(1);
    const auto all = lines();
    EXPECT_EQ(all.size(), 33u) << "the name line and 32 rows, the last at 1.5";
    EXPECT_EQ(std::prev(all.end())->first, 1.5);
    EXPECT_EQ(lineAt(48), (Texts{QStringLiteral("Rad"), QStringLiteral("5.010")})) << "no nominal nor tolerances";
    EXPECT_EQ(greenLines(), 0) << "no gauge in the compact style";
    for (const auto& r : sheet.records()) {
        if (r.kind == TableRecord::Kind::Text && r.text == QStringLiteral("5.010")) {
            EXPECT_NEAR(r.x1 + 5 * 0.6, 10 + 68, 1e-9) << "values end at x 68";
        }
    }
}

// A name that left no pitch for its first row was printed alone at the foot, its rows not at
// all: the table ends before it, and it counts as not shown in full.
TEST_F(DimensionTableTest, ANameIsPrintedOnlyWithItsFirstRow)
{
    // Compact with a heading: the first name at 47.25, its 29 rows down to 3.75; the next name
    // would stand at 2.25 with its row below the foot.
    std::vector<DimTableRow> many(29, DimTableRow{1, 5, 5.01, 0.02, -0.02});
    addElement(QStringLiteral("Long"), QStringLiteral("DIM"), 2, 1, many);
    addElement(QStringLiteral("After"), QStringLiteral("DIM"), 2, 1, {{1, 0, 1, 0, 0}});
    addElement(QStringLiteral("Bare"), QStringLiteral("DIM"), 2, 1, {{0, 0, 1, 0, 0}});
    draw(1, QStringLiteral("Family 1"));
    const auto all = lines();
    EXPECT_EQ(std::prev(all.end())->first, 3.75) << "the last row of Long ends the table";
    for (const auto& [y, texts] : all)
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), QStringLiteral("After")) == texts.end()) << y;
    EXPECT_EQ(reports::DimTableNotInFull(d, 1, 72, 100, QStringLiteral("Family 1"), 1), 2) << "After and Bare";
}

TEST_F(DimensionTableTest, RowsBelowTheFrameDrawNothing)
{
    // Full style: the name at 47.25, its 34 rows from 45.75 down run past the bottom; the rows
    // below 0 draw neither texts nor their gauge boxes.
    std::vector<DimTableRow> many(34, DimTableRow{1, 5, 5.01, 0.02, -0.02});
    addElement(QStringLiteral("Long"), QStringLiteral("DIM"), 2, 1, many);
    draw(0);
    for (const auto& r : sheet.records()) {
        if (r.kind == TableRecord::Kind::Line) {
            EXPECT_GE(windowY(std::max(r.y1, r.y2)), -1.5) << "no gauge below the frame";
        }
    }
    // Rows at 45.75 - 1.5 k for k = 0..29 have a whole pitch below them inside the frame (the last
    // at 2.25); the one at 0.75 would hang out of it and is not drawn: 30 gauges.
    EXPECT_EQ(greenLines(), 3 * 30);
}

} // namespace
