// Part data and point data tables on a recording sheet in millimetres: arrangements and the
// common fitted size, the block layout of long point lists, deviation colours, element
// tolerances and what a missing or empty element leaves.
#include "PrintSheetFixture.h"

#include "reports/DataTables.h"

#include <cmath>
#include <vector>

namespace {

using TablesRecord = plotwerk::DeviceRecord;

class DataTablesTest : public PrintSheetTest {
protected:
    static constexpr double kSheetH = 297;
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        // 0.2 mm per character and point of size.
        sheet.setTextMetrics(2.0, 3.5);
    }
    std::vector<TablesRecord> texts() const { return ofKind(TablesRecord::Kind::Text); }
    void addCurve(const QString& name, int n, bool general = false)
    {
        d.InitPSeq();
        for (int i = 1; i <= n; ++i)
            d.LoadLine(i, 2 * i, 0.5, 0, 0, 1, 0.001 * i, 0.05, -0.05);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("UseGenTols"), general);
        d.SetDoubleProp(QStringLiteral("UT"), 0.2);
        d.SetDoubleProp(QStringLiteral("LT"), -0.1);
        d.SavePseq(name);
    }
};

TEST_F(DataTablesTest, PartTableArrangementByArgumentOrShape)
{
    struct Row {
        const char* what;
        QString att;
        double w, h;
        QChar code;
    } rows[] = {
        {"40 x 100: r 2.5", QStringLiteral("Error"), 40, 100, u'6'},
        {"r exactly 2", QStringLiteral("Error"), 50, 100, u'6'},
        {"r exactly 0.25", QStringLiteral("Error"), 100, 25, u'3'},
        {"r 0.1", QStringLiteral("Error"), 100, 10, u'2'},
        {"180 x 10: r 0.0556", QStringLiteral("Error"), 180, 10, u'1'},
        {"only the first character counts", QStringLiteral("3abc"), 40, 100, u'3'},
    };
    for (const Row& r : rows)
        EXPECT_EQ(reports::PartTableArrangement(r.att, r.w, r.h), r.code) << r.what;
}

TEST_F(DataTablesTest, PartTableTextsShareTheSmallestFittedSize)
{
    core::PartDataTexts part;
    part.PartName = QStringLiteral("Shaft");
    part.Drawing = QStringLiteral("D-2");
    part.Order = QStringLiteral("Order 12345678");
    part.PartNumber = QStringLiteral("4");
    part.Operator = QStringLiteral("Op");
    part.Note = QStringLiteral("n");
    const auto label = [](const QString& key) { return key.right(2); };

    struct Row {
        const char* what;
        double w, h;
        double startSize, width;
        double x3, y3; // place of the third text in the window
        double windowH;
    } rows[] = {
        // Each text reaches from its place to 1 unit before the next column or the border.
        {"six rows from 100 / 6 pt in 97 % of 40 mm", 40, 100, 100.0 / 6, 0.97 * 40, 2, 3.5, 6},
        {"one row of six from 10 pt, the third from x 33.33 to 49", 180, 10, 10, (49 - 33.33) * 1.8, 33.33, 0.5, 1},
    };
    for (const Row& r : rows) {
        sheet.clear();
        reports::DrawPTable(d, QStringLiteral("Error"), 10, 20, r.w, r.h, part, label);
        const auto ts = texts();
        ASSERT_EQ(ts.size(), 6u) << r.what;
        // The longest text, "03 : Order 12345678" (19 characters), decides: the first quarter
        // step below the start at which 19 x 0.2 x s is narrower than the width.
        double expected = r.startSize;
        if (19 * 0.2 * expected > r.width)
            for (int k = 1; 19 * 0.2 * (expected = r.startSize - 0.25 * k) >= r.width; ++k) {
            }
        for (const auto& t : ts) {
            EXPECT_NEAR(t.fontSize, expected, 1e-5) << r.what << ": sizes are single precision";
            EXPECT_TRUE(t.fontBold);
            EXPECT_FALSE(t.fontItalic);
        }
        EXPECT_EQ(ts[2].text, QStringLiteral("03 : Order 12345678"));
        EXPECT_NEAR(ts[2].x1, 10 + r.x3 * r.w / 100, 1e-9) << r.what;
        EXPECT_NEAR(ts[2].y1 + 3.5 * ts[2].fontSize / 10, kSheetH - 20 - r.y3 * r.h / r.windowH, 1e-9) << r.what;
    }
    // labels of the language table end in ":": one colon, "Part name: Shaft"
    sheet.clear();
    reports::DrawPTable(d, QStringLiteral("Error"), 10, 20, 40, 100, part, [](const QString&) { return QStringLiteral("Part name:"); });
    ASSERT_EQ(texts().size(), 6u);
    EXPECT_EQ(texts()[0].text, QStringLiteral("Part name: Shaft"));
    sheet.clear();
    reports::DrawPTable(d, QStringLiteral("x"), 10, 20, 40, 100, part, label);
    EXPECT_TRUE(texts().empty()) << "an unknown arrangement draws the border alone";
    EXPECT_EQ(sheet.count(TablesRecord::Kind::Box), 1);
}

TEST_F(DataTablesTest, PointTableLayoutFollowsTheRowHeight)
{
    struct Row {
        int n;
        double h;
        int c, R;
    } rows[] = {{100, 100, 2, 51}, {20, 100, 1, 21}, {300, 100, 5, 61}, {1, 0.5, 4, 1}};
    for (const Row& r : rows) {
        const reports::PointTableLayout l = reports::PointTableLayoutFor(r.n, r.h);
        EXPECT_EQ(l.c, r.c) << r.n << " in " << r.h;
        EXPECT_EQ(l.R, r.R) << r.n << " in " << r.h;
    }
}

TEST_F(DataTablesTest, HundredPointsInTwoBlocks)
{
    addCurve(QStringLiteral("C1"), 100);
    addCurve(QStringLiteral("Other"), 3);
    d.LoadPseqName(QStringLiteral("Other"));
    reports::DrawXYTable(d, QStringLiteral("C1"), 0, 0, 122, 100, 3);
    const auto ts = texts();
    ASSERT_EQ(ts.size(), 700u);
    EXPECT_EQ(ts[0].fontSize, 4) << "3 x 1 mm is below 4";
    // 51 rows on 122 x 100 mm, 0.4 mm clear of the border above and below: point 1 stands at
    // row 50, point 51 at row 0, point 52 at row 50 of the block from x 60.
    const double rowH = (100 - 2 * 0.4) / 51;
    const auto rowOf = [&](const TablesRecord& t) { return (kSheetH - t.y1 - 3.5 * 0.4 - 0.4) / rowH; };
    EXPECT_EQ(ts[0].text, QStringLiteral("1"));
    EXPECT_NEAR(rowOf(ts[0]), 50, 1e-9);
    EXPECT_EQ(ts[50 * 7].text, QStringLiteral("51"));
    EXPECT_NEAR(rowOf(ts[50 * 7]), 0, 1e-9);
    EXPECT_EQ(ts[51 * 7].text, QStringLiteral("52"));
    EXPECT_NEAR(rowOf(ts[51 * 7]), 50, 1e-9);
    EXPECT_NEAR(ts[51 * 7].x1, 61, 1e-9);
    int separators = 0;
    for (const auto& r : sheet.records())
        if (r.kind == TablesRecord::Kind::Line) {
            ++separators;
            EXPECT_NEAR(r.x1, 60, 1e-9);
            EXPECT_NEAR(std::abs(r.y2 - r.y1), 100, 1e-9) << "the separator runs the frame's height";
        }
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("Other")) << "the current element is the same again";
    EXPECT_EQ(d.frame().FontSize, 10);
}

// The rows once took three row heights as points, whatever the field's width: five points at
// five decimals in a wide, low field ran their numbers into each other and above the frame.
// Over fields of many shapes and point counts: one size for all, no text over another or out of
// the field, 4 pt at least, and every point either listed or counted in the note at the foot.
TEST_F(DataTablesTest, PointTablesKeepEveryTextInItsCell)
{
    const auto textBox = [](const TablesRecord& t) {
        return QRectF(t.x1, t.y1, t.text.size() * 0.2 * t.fontSize, 0.35 * t.fontSize);
    };
    for (int n : {1, 5, 20, 100, 300}) {
        for (double w : {30.0, 61.0, 150.0}) {
            for (double h : {6.0, 30.0, 100.0}) {
                for (int decimals : {3, 5}) {
                    SCOPED_TRACE(QStringLiteral("%1 points in %2 x %3 mm, %4 decimals").arg(n).arg(w).arg(h).arg(decimals).toStdString());
                    addCurve(QStringLiteral("C"), n);
                    sheet.clear();
                    const int left = reports::DrawXYTable(d, QStringLiteral("C"), 10, 20, w, h, decimals);
                    const QRectF field(10, kSheetH - 20 - h, w, h);
                    std::vector<QRectF> boxes;
                    int listed = 0;
                    double size = 0;
                    QString note;
                    for (const auto& t : texts()) {
                        const QRectF box = textBox(t);
                        EXPECT_TRUE(field.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box)) << t.text.toStdString();
                        for (const QRectF& other : boxes)
                            EXPECT_FALSE(box.intersected(other).width() > 1e-6 && box.intersected(other).height() > 1e-6)
                                << t.text.toStdString();
                        boxes.push_back(box);
                        if (t.text.startsWith(QLatin1Char('+')) || t.text.contains(QStringLiteral("not shown"))) {
                            note = t.text;
                            continue;
                        }
                        EXPECT_GE(t.fontSize, 4 - 1e-9) << t.text.toStdString();
                        if (size == 0)
                            size = t.fontSize;
                        EXPECT_EQ(t.fontSize, size) << t.text.toStdString();
                        listed += t.x1 < 10 + w && !t.text.contains(QLatin1Char('.'));
                    }
                    EXPECT_EQ(listed + left, n);
                    if (left > 0)
                        EXPECT_TRUE(note.startsWith(QStringLiteral("%1 more point(s)").arg(left))
                                    || note.startsWith(QStringLiteral("+%1").arg(left)))
                            << note.toStdString();
                    else
                        EXPECT_TRUE(note.isEmpty());
                }
            }
        }
    }
}

TEST_F(DataTablesTest, DeviationColoursAndElementTolerances)
{
    struct Row {
        const char* what;
        double dev, ut, lt;
        bool general;
        qint32 colour;
        QString utCell, ltCell;
    } rows[] = {
        {"above the upper tolerance: red", 0.06, 0.05, -0.05, false, 255, "0.050", "-0.050"},
        {"below the lower: blue", -0.06, 0.05, -0.05, false, 255 * 65536, "0.050", "-0.050"},
        {"on a tolerance: black", 0.05, 0.05, -0.05, false, 0, "0.050", "-0.050"},
        // Judged as the cells write them: a deviation written as its tolerance is black, one
        // written a place beyond it is coloured, whatever hair the doubles leave.
        {"0.1 + 0.2 written as the upper 0.3: black", 0.1 + 0.2, 0.3, -0.3, false, 0, "0.300", "-0.300"},
        {"0.0504 written as the upper 0.050: black", 0.0504, 0.05, -0.05, false, 0, "0.050", "-0.050"},
        {"-0.0504 written as the lower -0.050: black", -0.0504, 0.05, -0.05, false, 0, "0.050", "-0.050"},
        {"0.0005 written a place above 0.000: red", 0.0005, 0, -0.05, false, 255, "0.000", "-0.050"},
        {"-0.0505 written a place below -0.050: blue", -0.0505, 0.05, -0.05, false, 255 * 65536, "0.050", "-0.050"},
        {"both hold: blue wins", 0.0, -0.1, 0.1, false, 255 * 65536, "-0.100", "0.100"},
        {"element tolerances replace the point's", 0.15, 0.05, -0.05, true, 0, "0.200", "-0.100"},
    };
    for (const Row& r : rows) {
        d.InitPSeq();
        d.LoadLine(1.25, 2, 3, 0, 0, 1, r.dev, r.ut, r.lt);
        d.SetBoolProp(QStringLiteral("UseGenTols"), r.general);
        d.SetDoubleProp(QStringLiteral("UT"), 0.2);
        d.SetDoubleProp(QStringLiteral("LT"), -0.1);
        d.SavePseq(QStringLiteral("P"));
        sheet.clear();
        reports::DrawXYTable(d, QStringLiteral("P"), 0, 0, 61, 20, 3);
        const auto ts = texts();
        ASSERT_EQ(ts.size(), 7u) << r.what;
        EXPECT_EQ(ts[1].text, QStringLiteral("1.250")) << r.what;
        EXPECT_EQ(ts[4].text, r.utCell) << r.what;
        EXPECT_EQ(ts[5].text, r.ltCell) << r.what;
        EXPECT_EQ(ts[6].color, r.colour) << r.what;
        EXPECT_EQ(ts[5].color, 0) << r.what;
    }
}

TEST_F(DataTablesTest, MissingOrEmptyElementDrawsTheBorderAlone)
{
    addCurve(QStringLiteral("Current"), 2);
    d.InitPSeq();
    d.SavePseq(QStringLiteral("Empty"));
    d.LoadPseqName(QStringLiteral("Current"));
    for (const QString& name : {QStringLiteral("Error"), QStringLiteral("Empty")}) {
        sheet.clear();
        reports::DrawXYTable(d, name, 0, 0, 61, 20, 3);
        EXPECT_TRUE(texts().empty()) << name.toStdString();
        EXPECT_EQ(sheet.count(TablesRecord::Kind::Box), 1) << name.toStdString();
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("Current")) << name.toStdString();
    }
}

} // namespace
