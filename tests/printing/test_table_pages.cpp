// The curve-table pages and the inspection page on a recording sheet in millimetres: which
// elements give rows, the cells and their formats, the fitted single curve, the guards, and the
// font the frame's fitting leaves for the rows.
#include "tests/reports/PrintSheetFixture.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "printing/InspectionTable.h"
#include "tests/core/MainWindowStub.h"
#include "LimitReadings.h"
#include "SignedReadings.h"
#include "reports/DimensionTable.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

using TablePageRecord = plotwerk::DeviceRecord;

QString tablePageUtf8(const char* s) { return QString::fromUtf8(s); }

struct TablePageLine {
    double show, nominal, actual, ut, lt;
};

class TablePagesTest : public PrintSheetTest {
protected:
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        sheet.setTextMetrics(2.0, 3.5);
        main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, &sheet);
        main.draw.SetDev(QStringLiteral("TT"));
        for (const char* key : {"MERRM08", "MERRM09"})
            main.texts.insert(QLatin1String(key), QLatin1String(key));
        savedSettings = core::AppSettings;
        savedPart = core::PartData;
        core::AppSettings.Decimals = 3;
        main.draw.InitPSeq(); // the tests build their documents
    }
    void TearDown() override
    {
        core::AppSettings = savedSettings;
        core::PartData = savedPart;
        main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, nullptr);
        PrintSheetTest::TearDown();
    }
    // A curve of points (x, y) with deviations d.
    void addTableCurve(const QString& name, std::initializer_list<std::array<double, 3>> points, bool genTols = true,
                       double amp = 20, bool visible = true)
    {
        main.draw.InitPSeq();
        for (const auto& p : points)
            main.draw.LoadLine(p[0], p[1], 0, 0, 1, 0, p[2], 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SetBoolProp(QStringLiteral("UseGenTols"), genTols);
        main.draw.SetDoubleProp(QStringLiteral("UT"), 0.05);
        main.draw.SetDoubleProp(QStringLiteral("LT"), -0.03);
        main.draw.SetDoubleProp(QStringLiteral("Amp"), amp);
        main.draw.SetBoolProp(QStringLiteral("Visible"), visible);
        main.draw.SavePseq(name);
    }
    void addTableElement(const QString& name, const QString& type, double x = 0, double y = 0)
    {
        main.draw.InitPSeq();
        main.draw.LoadLine(x, y, 0, 0, 0, 1, 0, 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), type);
        main.draw.SavePseq(name);
    }
    // A dimension of kind `kind` whose label lies at (x, y, 0).
    void addTableDim(const QString& name, double kind, double x, double y, const std::vector<TablePageLine>& lines,
                     bool visible = true)
    {
        main.draw.InitPSeq();
        for (const TablePageLine& l : lines)
            main.draw.LoadLine(l.show, l.nominal, 0, 0, 0, l.actual, 0, l.ut, l.lt);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
        main.draw.SetDoubleProp(QStringLiteral("A"), kind);
        main.draw.SetDoubleProp(QStringLiteral("X"), x);
        main.draw.SetDoubleProp(QStringLiteral("Y"), y);
        main.draw.SetBoolProp(QStringLiteral("Visible"), visible);
        main.draw.SavePseq(name);
    }
    // A dimension of `rows` rows, all blank but `row` (from 1); its D set to -1 where
    // `radiusFactors`.
    void addOneRowDim(const QString& name, double kind, int rows, int row, const TablePageLine& values,
                      bool radiusFactors)
    {
        std::vector<TablePageLine> lines(static_cast<size_t>(rows), TablePageLine{0, 0, 0, 0, 0});
        lines[static_cast<size_t>(row - 1)] = values;
        addTableDim(name, kind, 0, 0, lines);
        if (radiusFactors) {
            main.draw.LoadPseqName(name);
            main.draw.SetDoubleProp(QStringLiteral("D"), -1);
            main.draw.SavePseq(name);
        }
    }
    // The texts whose baseline lies at sheet height `bottom` (mm from the sheet's top), left to
    // right; only those starting in [xFrom, xTo) when given.
    QStringList textsOnLine(double bottom, double xFrom = -1e9, double xTo = 1e9) const
    {
        std::vector<TablePageRecord> on;
        for (const auto& r : sheet.records())
            if (r.kind == TablePageRecord::Kind::Text && std::abs(r.y1 + 0.35 * r.fontSize - bottom) < 1e-6
                && r.x1 >= xFrom && r.x1 < xTo)
                on.push_back(r);
        std::sort(on.begin(), on.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
        QStringList out;
        for (const auto& r : on)
            out << r.text;
        return out;
    }
    // Row r of the curve table's first sheet (portrait "MainPDF" at 15, 20), its heads for 0;
    // row r of a further sheet.
    QStringList curveRow(int r) const { return textsOnLine(297 - 20 - (r == 0 ? 60 : 54 - 5.25 * (r - 1))); }
    QStringList furtherCurveRow(int r) const { return textsOnLine(297 - 20 - (236 - 6.0 * (r - 1))); }
    // Row r of the inspection table ("ReportPDF" at 180, 55 on the landscape sheet, 51 units in
    // 135 mm); of the block at sheet x `blockX` when given (every block when 0).
    QStringList inspectionRow(int r, double blockX = 0) const
    {
        return blockX == 0 ? textsOnLine(210 - 55 - r * 135.0 / 51)
                           : textsOnLine(210 - 55 - r * 135.0 / 51, blockX, blockX + 100);
    }
    bool printedText(const QString& t) const
    {
        return std::any_of(sheet.records().begin(), sheet.records().end(),
                           [&t](const auto& r) { return r.kind == TablePageRecord::Kind::Text && r.text == t; });
    }

    MainWindowStub main;
    core::AppSettingsRecord savedSettings;
    core::PartDataTexts savedPart;
    platform::MsgBoxRecorder boxes; // missing logos
};

TEST_F(TablePagesTest, CurveTableListsEveryVisibleCurve)
{
    addTableCurve(QStringLiteral("H0"), {{0, 0, 0.5}, {1, 1, 0.5}}, true, 20, false);
    addTableCurve(QStringLiteral("C1"), {{0, 0, 0.0126}, {5, 2, -0.02}, {9, 3, 0.005}});
    addTableCurve(QStringLiteral("C2"), {{0, 0, 0.01}, {1, 1, 0.03}, {2, 2, 0.02}}, false, 1);
    addTableElement(QStringLiteral("K1"), QStringLiteral("CIR"));
    for (const char* name : {"C3", "C4", "C5", "C6"})
        addTableCurve(QLatin1String(name), {{0, 0, -0.01}, {3, 1, -0.04}});
    turnSheet(true);
    ASSERT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q")));
    struct Row {
        int row;
        QStringList cells;
        const char* what;
    } rows[] = {
        {1, {"C1", "0.050", "-0.030", "0.013", "-0.020", "0.033", "20"}, "rounded by the decimals pattern"},
        {2, {"C2", "0.030", "0.010", "0.020", "1"}, "no constant tolerances: their cells empty; all positive"},
        {3, {"C3", "0.050", "-0.030", "-0.010", "-0.040", "0.030", "20"}, "the circle takes no row"},
        {4, {"C4", "0.050", "-0.030", "-0.010", "-0.040", "0.030", "20"}, "the fourth curve"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(curveRow(r.row), r.cells) << r.what;
    // The fifth and sixth on the further sheet (the recorder takes both sheets as one).
    EXPECT_EQ(furtherCurveRow(1), (QStringList{"C5", "0.050", "-0.030", "-0.010", "-0.040", "0.030", "20"}));
    EXPECT_EQ(furtherCurveRow(2).value(0), QStringLiteral("C6"));
    EXPECT_FALSE(printedText(QStringLiteral("H0")));
    EXPECT_EQ(curveRow(0).size(), 7) << "the column heads";
    // Logo boxes 19 and 20 high, the drawing frame moved up 20 mm.
    EXPECT_NEAR(main.drawFactor, 170.0 / 180.0, 1e-9);
}

// The rows once took the font the part-data note was fitted to: long part data shrank them to
// an unreadable size. They and the caption keep their own 8 pt.
TEST_F(TablePagesTest, RowsAndCaptionKeepTheirOwnFontWhateverTheNote)
{
    core::PartData.Note = QString(40, QLatin1Char('N')); // 40 x 2 mm x 8/10 > 42 mm: fitted smaller
    addTableCurve(QStringLiteral("C1"), {{0, 0, 0.01}, {4, 2, 0.02}});
    main.active = QStringLiteral("C1");
    for (const QString& layout : {QStringLiteral("A4Q"), QStringLiteral("A4Q_S")}) {
        sheet.clear();
        ASSERT_TRUE(printing::PrintFixedPage(main, layout));
        float noteSize = 0, rowSize = 0, captionSize = 0;
        for (const auto& r : sheet.records()) {
            if (r.kind != TablePageRecord::Kind::Text)
                continue;
            if (r.text == core::PartData.Note)
                noteSize = float(r.fontSize);
            if (r.text == QLatin1String("C1"))
                rowSize = float(r.fontSize);
            if (r.text.contains(QLatin1String("XY (")))
                captionSize = float(r.fontSize);
        }
        // 40 characters of 2 mm per 10 pt are narrower than 42 mm at 5 pt.
        EXPECT_FLOAT_EQ(noteSize, 5) << layout.toStdString();
        EXPECT_FLOAT_EQ(rowSize, 8) << layout.toStdString();
        EXPECT_FLOAT_EQ(captionSize, 8) << layout.toStdString();
    }
}

TEST_F(TablePagesTest, SingleCurveIsFittedAndDrawnWithItsOwnWidth)
{
    addTableCurve(QStringLiteral("C1"), {{0, 0, 0.0}, {100, 100, 0.0}});
    addTableCurve(QStringLiteral("C2"), {{0, 0, 0.01}, {40, 10, 0.02}, {20, 20, -0.01}}, false);
    main.draw.LoadPseqName(QStringLiteral("C2"));
    main.draw.SetDoubleProp(QStringLiteral("D"), 2);
    main.draw.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    main.active = QStringLiteral("C2");
    main.screenFactor = 1.6;
    main.scaleFac = 7; // the screen's zoom and pan play no part
    main.dMovX = 30;
    ASSERT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q_S")));
    EXPECT_EQ(curveRow(1), (QStringList{"C2", "0.020", "-0.010", "0.030", "20"}));
    EXPECT_TRUE(curveRow(2).isEmpty());
    EXPECT_FALSE(printedText(QStringLiteral("C1")));
    // The box 40 x 20 on a frame of 170 x 180: the width 40 stays, zoomed by 1.6 / (170/180).
    main.draw.USEPDF(QStringLiteral("DrawPDF"));
    EXPECT_NEAR(main.draw.GetXScale(), 40 * 1.6 / (170.0 / 180.0), 1e-9);
    EXPECT_NEAR((main.draw.GetXmin().toDouble() + main.draw.GetXmax().toDouble()) / 2, 20, 1e-9);
    const auto lines = ofKind(TablePageRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u) << "only the one curve is drawn";
    EXPECT_EQ(lines.front().points.size(), 3u);
    EXPECT_EQ(lines.front().width, 2) << "width D, not 3 x D";
    EXPECT_EQ(main.draw.GetPSeqName(), QStringLiteral("C2"));
}

TEST_F(TablePagesTest, GuardsPrintNothing)
{
    struct Row {
        const char* what;
        bool document;
        QString layout, active, message;
    } rows[] = {
        {"empty document, all curves", false, "A4Q", "", "MERRM08"},
        {"empty document, one curve", false, "A4Q_S", "C1", "MERRM09"},
        {"a point is no curve", true, "A4Q_S", "P1", "MERRM09"},
        {"a name not in the store never prints another curve", true, "A4Q_S", "C1$COMP", "MERRM09"},
        {"empty document, inspection", false, "A4L_INSP", "", "MERRM08"},
    };
    for (const Row& r : rows) {
        main.draw.InitPSeq();
        while (main.draw.CountPSeq() > 0)
            main.draw.DeletePseq(1);
        if (r.document) {
            addTableCurve(QStringLiteral("C1"), {{0, 0, 0}, {1, 1, 0}});
            addTableElement(QStringLiteral("P1"), QStringLiteral("PNT"));
        }
        main.active = r.active;
        main.drawFactor = 1;
        sheet.clear();
        boxes.clear();
        EXPECT_FALSE(printing::PrintFixedPage(main, r.layout)) << r.what;
        ASSERT_EQ(boxes.shown().size(), 1) << r.what;
        EXPECT_EQ(boxes.lastPrompt(), r.message) << r.what;
        EXPECT_TRUE(sheet.records().empty()) << r.what;
        EXPECT_TRUE(main.draw.onScreen()) << r.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << r.what;
        EXPECT_EQ(main.drawFactor, 1.0) << r.what;
    }
}

class InspectionPageTest : public TablePagesTest {
protected:
    void SetUp() override
    {
        TablePagesTest::SetUp();
        turnSheet(false);
        // The landscape drawing frame is 150 x 125: with ScreenFactor 1.2 and zoom 1 the window
        // runs from -60 to 60 across and -50 to 50 up.
        main.screenFactor = 1.2;
        addTableCurve(QStringLiteral("C1"), {{-10, -10, 0}, {10, 10, 0}});
    }
    bool print()
    {
        sheet.clear();
        return printing::PrintFixedPage(main, QStringLiteral("A4L_INSP"));
    }
};

TEST_F(InspectionPageTest, ListsVisibleDimensionsInsideTheDrawing)
{
    addTableDim(QStringLiteral("OUT"), 2, 60.001, 0, {{1, 5, 5, 0, 0}});
    addTableDim(QStringLiteral("EDGE"), 2, 60, -50, {{1, 0, -5.2, 0, 0}, {0, 0, 9, 0, 0}});
    addTableDim(QStringLiteral("HID"), 2, 0, 0, {{1, 5, 5, 0, 0}}, false);
    addTableElement(QStringLiteral("T1"), QStringLiteral("TXT"));
    addTableDim(QStringLiteral("RAD"), 2, 0, 0, {{1, 5, -5.2, 0, 0}, {1, 5, 5.02, 0.01, -0.01}, {1, 5, 4.995, 0.01, -0.01}});
    addTableDim(QStringLiteral("NONE"), 2, 0, 0, {{0, 5, 5, 0, 0}});
    ASSERT_TRUE(print());
    EXPECT_NEAR(main.drawFactor, 1.2, 1e-9);
    struct Row {
        int row;
        QStringList cells;
        const char* what;
    } rows[] = {
        {48, {"EDGE"}, "a label on the window's edge is listed; the outside one and the hidden one are not"},
        {47, {"Rad", "5.200"}, "no nominal, no tolerances: label and value only; the hidden row takes no line"},
        {46, {"RAD"}, "the text element gives no row"},
        {45, {"Rad", "5.000", "5.200", "0.200"}, "kind 2: |W| against the nominal"},
        {44, {"Rad", "5.000", "0.010", "-0.010", "5.020", "0.020", "0.010"}, "above the band: the amount outside"},
        {43, {"Rad", "5.000", "0.010", "-0.010", "4.995", "-0.005"}, "inside the band: the gauge instead"},
        {42, {"NONE"}, "a dimension without shown rows keeps its name row"},
        {41, {}, "nothing below"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(inspectionRow(r.row), r.cells) << r.what;
    EXPECT_FALSE(printedText(QStringLiteral("OUT")));
    EXPECT_FALSE(printedText(QStringLiteral("HID")));
    // One gauge: its green marker, three lines.
    int green = 0;
    for (const auto& l : ofKind(TablePageRecord::Kind::Line))
        green += l.color == 65280;
    EXPECT_EQ(green, 3);
}

TEST_F(InspectionPageTest, SignedNominalsOfReadingsWithoutSign)
{
    // An angle of -60 +-0.5 read as -59.99999 and a distance along Y of -5 +-0.01 read as -5 are
    // on nominal; a stored -0.5 against 0.5 counts without its sign.
    addTableDim(QStringLiteral("ANG"), 8, 0, 0, {{1, -60, -59.99999, 0.5, -0.5}});
    addTableDim(QStringLiteral("DY"), 7, 0, 0, {{1, -5, -5.0, 0.01, -0.01}, {1, 0.5, -0.5, 0.01, -0.01}});
    ASSERT_TRUE(print());
    EXPECT_EQ(inspectionRow(47), (QStringList{"Ang", tablePageUtf8("-60°00'00''"), tablePageUtf8("00°30'00''"),
                                              tablePageUtf8("-00°30'00''"), tablePageUtf8("-60°00'00''"),
                                              tablePageUtf8("00°00'00''")}));
    EXPECT_EQ(inspectionRow(45), (QStringList{"Dist", "-5.000", "0.010", "-0.010", "-5.000", "0.000"}));
    EXPECT_EQ(inspectionRow(44), (QStringList{"Dist", "0.500", "0.010", "-0.010", "0.500", "0.000"}));
}

TEST_F(InspectionPageTest, EveryKindShowsAndJudgesItsSignedReading)
{
    // The table of readings (SignedReadings.h) in the three bands, a dozen dimensions a page:
    // each row prints the reading, signed where the quantity can be negative, with the amount
    // outside the band exactly where the signed reading lies outside it.
    const auto& cases = signedreadings::Cases();
    const reports::DimTableSettings s = reports::DimTableSettingsFromProgram(main);
    for (const signedreadings::Band& b : signedreadings::kBands) {
        for (size_t first = 0; first < cases.size(); first += 12) {
            while (main.draw.CountPSeq() > 1)
                main.draw.DeletePseq(2);
            const size_t last = std::min(cases.size(), first + 12);
            for (size_t k = first; k < last; ++k) {
                const signedreadings::Case& c = cases[k];
                addOneRowDim(QStringLiteral("D%1").arg(k), c.kind, c.rows, c.row,
                             {1, c.nominal, c.stored, b.upper, b.lower}, c.radiusFactors);
            }
            ASSERT_TRUE(print());
            for (size_t k = first; k < last; ++k) {
                const signedreadings::Case& c = cases[k];
                SCOPED_TRACE(QStringLiteral("%1, band %2 / %3").arg(QLatin1String(c.what)).arg(b.upper).arg(b.lower).toStdString());
                const QStringList row = inspectionRow(47 - 2 * static_cast<int>(k - first));
                const bool inside = signedreadings::Inside(c, b);
                ASSERT_EQ(row.size(), inside ? 6 : 7) << row.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(row[4], reports::DimTableNumber(c.reading, c.angle, s));
            }
        }
    }
}

TEST_F(InspectionPageTest, AReadingWrittenAsItsLimitIsInsideAndAPlaceBeyondIsOut)
{
    // Readings from decimals a hair off their limits (LimitReadings.h), one dimension each: the
    // gauge where the value prints as its limit, else the amount outside, never 0.000.
    const auto& cases = limitreadings::Cases();
    const reports::DimTableSettings s = reports::DimTableSettingsFromProgram(main);
    for (size_t k = 0; k < cases.size(); ++k) {
        const limitreadings::Case& c = cases[k];
        addOneRowDim(QStringLiteral("D%1").arg(k), c.kind, c.rows, c.row, {1, c.nominal, c.stored, c.upper, c.lower},
                     c.radiusFactors);
    }
    ASSERT_TRUE(print());
    int gauges = 0;
    for (size_t k = 0; k < cases.size(); ++k) {
        const limitreadings::Case& c = cases[k];
        SCOPED_TRACE(c.what);
        const QStringList row = inspectionRow(47 - 2 * static_cast<int>(k));
        const bool inside = *c.outside == 0;
        gauges += inside;
        ASSERT_EQ(row.size(), inside ? 6 : 7) << row.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(row[4], reports::DimTableNumber(c.reading, false, s));
        EXPECT_EQ(row[5], QLatin1String(c.deviation));
        if (!inside) {
            EXPECT_EQ(row[6], QLatin1String(c.outside));
        }
    }
    int green = 0;
    for (const auto& l : ofKind(TablePageRecord::Kind::Line))
        green += l.color == 65280;
    EXPECT_EQ(green, 3 * gauges);
}

TEST_F(InspectionPageTest, AnAngleIsJudgedAndShownOnItsNominalsSideOfTheWrap)
{
    // The polar angle 0.01 deg below the first axis against 0 +-0.02, and a line turned
    // past 180 against 180; out by a little in decimals: the amount written like the value.
    addTableDim(QStringLiteral("PA"), 1, 0, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                                                 {1, 0, 359.99, 0.02, -0.02}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    addTableDim(QStringLiteral("AM"), 4, 0, 0, {{1, 180, -179.99, 0.02, -0.02}});
    addTableDim(QStringLiteral("AMOUT"), 4, 0, 0, {{1, 180, -179.9796, 0.02, -0.02}});
    core::AppSettings.DegMinSec = 0;
    ASSERT_TRUE(print());
    EXPECT_EQ(inspectionRow(47), (QStringList{"PA", "0.000", "0.020", "-0.020", "-0.010", "-0.010"}));
    EXPECT_EQ(inspectionRow(45), (QStringList{"Ang", "180.000", "0.020", "-0.020", "180.0100", "0.010"}));
    EXPECT_EQ(inspectionRow(43), (QStringList{"Ang", "180.000", "0.020", "-0.020", "180.0204", "0.020", "0.0004"}));
}

TEST_F(InspectionPageTest, AnglesInDegreesMinutesSecondsOrOneDecimalMore)
{
    addTableDim(QStringLiteral("ANG"), 4, 0, 0, {{1, 30, 30.5, 1, -1}});
    struct Row {
        int degMinSec;
        QStringList cells;
    } rows[] = {
        {1, {"Ang", tablePageUtf8("30°00'00''"), tablePageUtf8("01°00'00''"), tablePageUtf8("-01°00'00''"), tablePageUtf8("30°30'00''"), tablePageUtf8("00°30'00''")}},
        {0, {"Ang", "30.000", "1.000", "-1.000", "30.5000", "0.500"}},
    };
    for (const Row& r : rows) {
        core::AppSettings.DegMinSec = r.degMinSec;
        ASSERT_TRUE(print());
        EXPECT_EQ(inspectionRow(47), r.cells) << r.degMinSec;
    }
}

// The page once ended its listing after 48 rows and said nothing of the rest.
TEST_F(InspectionPageTest, RowsBeyondTheFirstBlockGoOnOverAFurtherSheet)
{
    std::vector<TablePageLine> many(47, TablePageLine{1, 0, 2, 0, 0});
    many.back().actual = 7;
    addTableDim(QStringLiteral("FULL"), 3, 0, 0, many);
    addTableDim(QStringLiteral("NEXT"), 3, 0, 0, {{1, 0, 1, 0, 0}});
    ASSERT_TRUE(print());
    // The first block right of the drawing; the second sheet's left block at x 45 (the
    // recorder takes both sheets as one).
    EXPECT_EQ(inspectionRow(48, 180), QStringList{"FULL"});
    EXPECT_EQ(inspectionRow(1, 180), (QStringList{"Dia", "7.000"}));
    EXPECT_EQ(inspectionRow(48, 45), QStringList{"NEXT"});
    EXPECT_EQ(inspectionRow(47, 45), (QStringList{"Dia", "1.000"}));
    EXPECT_TRUE(inspectionRow(46, 45).isEmpty());
    EXPECT_TRUE(printedText(QStringLiteral("Page 2 of 2")));
}

TEST(InspectionBlocksTest, BlocksNeverEndOnANameAndRepeatTheNameTheyOpenIn)
{
    using printing::InspectionLine;
    // Dimension 1 with 2 rows, dimension 2 with 4, dimension 3 with none, in blocks of 4.
    const std::vector<InspectionLine> lines = {{1, 0, false, {}}, {1, 1, false, {}}, {1, 2, false, {}},
                                               {2, 0, false, {}}, {2, 1, false, {}},
                                               {2, 2, false, {}}, {2, 3, false, {}}, {2, 4, false, {}},
                                               {3, 0, false, {}}};
    const auto blocks = printing::SplitInspectionBlocks(lines, 4);
    const auto text = [](const std::vector<InspectionLine>& b) {
        QStringList t;
        for (const InspectionLine& l : b)
            t << QStringLiteral("%1%2%3").arg(l.element).arg(l.row == 0 ? QStringLiteral("n") : QString::number(l.row))
                     .arg(l.continued ? QStringLiteral("+") : QString());
        return t.join(QLatin1Char(' '));
    };
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(text(blocks[0]), QStringLiteral("1n 11 12"));
    EXPECT_EQ(text(blocks[1]), QStringLiteral("2n 21 22 23")) << "a name never ends a block above its first row";
    EXPECT_EQ(text(blocks[2]), QStringLiteral("2n+ 24 3n")) << "the name again, continued";
}

// At the sheet limit the last sheet once ended with a characteristic's name and none of its
// rows, and the note counted printed lines ("3 more line(s)"). The blocks kept end with the
// note, never with a name whose rows are left out, and the note counts characteristics and the
// dimensions they belong to.
TEST(InspectionBlocksTest, TheLastBlockAtTheLimitCountsCharacteristicsAndEndsOnNoName)
{
    using printing::InspectionLine;
    const auto text = [](const std::vector<InspectionLine>& b) {
        QStringList t;
        for (const InspectionLine& l : b)
            t << (l.note.isEmpty() ? QStringLiteral("%1%2%3").arg(l.element).arg(l.row == 0 ? QStringLiteral("n") : QString::number(l.row))
                                         .arg(l.continued ? QStringLiteral("+") : QString())
                                   : QStringLiteral("note"));
        return t.join(QLatin1Char(' '));
    };
    // Dimensions by their shown rows, listed in blocks of 4 (2) rows and cut to the first two blocks.
    const struct {
        const char* what;
        std::vector<int> rows;
        int blockRows;
        const char* kept;  // the second block
        const char* note;  // its counts
    } cases[] = {
        {"the note takes the last row, the name above it goes with its rows", {2, 1, 3, 2}, 4, "2n 21 note",
         "5 more characteristic(s) of 2 dimension(s)"},
        {"a block not full keeps its rows", {2, 2, 2}, 4, "2n 21 22 note",
         "2 more characteristic(s) of 1 dimension(s)"},
        {"a dimension without rows counts as a dimension", {2, 2, 0, 1, 1}, 4, "2n 21 22 note",
         "2 more characteristic(s) of 3 dimension(s)"},
        {"a continued block gives its last row", {1, 7}, 4, "2n+ 22 23 note",
         "4 more characteristic(s) of 1 dimension(s)"},
        {"a name left alone goes too", {1, 7}, 2, "note", "7 more characteristic(s) of 1 dimension(s)"},
    };
    for (const auto& c : cases) {
        std::vector<InspectionLine> lines;
        for (size_t e = 0; e < c.rows.size(); ++e) {
            lines.push_back({static_cast<int>(e + 1), 0, false, {}});
            for (int r = 1; r <= c.rows[e]; ++r)
                lines.push_back({static_cast<int>(e + 1), r, false, {}});
        }
        auto blocks = printing::SplitInspectionBlocks(lines, c.blockRows);
        ASSERT_GT(blocks.size(), 2u) << c.what;
        const QString note = printing::CutInspectionBlocks(blocks, 2, 50, c.blockRows);
        ASSERT_EQ(blocks.size(), 2u) << c.what;
        EXPECT_EQ(text(blocks[1]), QLatin1String(c.kept)) << c.what << " (" << text(blocks[0]).toStdString() << ")";
        EXPECT_EQ(note, QStringLiteral("%1 not printed: the table is longer than 50 sheets").arg(QLatin1String(c.note)))
            << c.what;
        EXPECT_EQ(blocks[1].back().note, note);
    }
    auto few = printing::SplitInspectionBlocks({{1, 0, false, {}}, {1, 1, false, {}}}, 4);
    EXPECT_TRUE(printing::CutInspectionBlocks(few, 2, 50, 4).isEmpty()) << "nothing cut, nothing said";
    EXPECT_EQ(few.size(), 1u);
}

} // namespace

namespace {

TEST(InspectionWindowTest, TheWorkPlaneChoosesTheLabelsCoordinates)
{
    const printing::DrawingWindowBounds b{-60, 60, -50, 50};
    struct Row {
        const char* plane;
        double X, Y, Z;
        bool inside;
    } rows[] = {
        {"XY", 60, -50, 999, true},   {"XY", 60.001, 0, 0, false}, {"YZ", 999, 60, 50, true},
        {"YZ", 0, 0, 50.001, false},  {"ZX", -50, 999, -60, true}, {"ZX", 51, 0, 0, false},
        {"xy", 999, 999, 999, true}, // another word lets every label pass
    };
    for (const Row& r : rows)
        EXPECT_EQ(printing::InsideDrawingWindow(b, QLatin1String(r.plane), r.X, r.Y, r.Z), r.inside)
            << r.plane << " " << r.X << " " << r.Y << " " << r.Z;
}

} // namespace
